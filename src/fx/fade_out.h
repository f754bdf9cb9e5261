#pragma once
#include <functional>

namespace engine {
class Image;
}  // namespace engine

namespace Defines {
// Fades the image out over 0.1 s, then calls `after`.
void FadeOut(engine::Image& img, std::function<void()> after);
}  // namespace Defines
