#pragma once

namespace engine {
class Image;
class Object;
}  // namespace engine

// The shadow fade of a window: in to half opacity when it opens, out when it closes, hiding
// the window when the fade ends. Opening stops a closing fade still running, so a quick
// reopening is not undone by its end.
void FadeWindowIn(engine::Image& shadow);
void FadeWindowOut(engine::Image& shadow, engine::Object& window);
// Hides the window at once, its shadow cleared and any fade of it stopped: for a window that
// gives way to another that dims the screen itself.
void HideWindowAtOnce(engine::Image& shadow, engine::Object& window);
