#pragma once
#include <cstdint>

namespace engine {

class Engine;

// A fingerprint of everything the backend draws from the scene tree: which objects are shown,
// their transforms, pictures, colours, texts and fades. Two frames with the same fingerprint
// draw the same picture, so a window can skip drawing the second. Walking the tree costs
// microseconds, far less than drawing it.
uint64_t SceneLook(const Engine& engine);

// A fingerprint with one more word of what is drawn mixed in (the backend's own state).
uint64_t MixIntoLook(uint64_t look, uint64_t word);

}  // namespace engine
