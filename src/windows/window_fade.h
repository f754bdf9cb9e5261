#pragma once

namespace engine {
class Image;
class Object;
}  // namespace engine

// The shadow fade of a window: in to half opacity when it opens, out when it closes, hiding
// the window when the fade ends - unless the window was opened again meanwhile, so a quick
// reopening is not undone by the end of the previous closing.
class WindowFade {
 public:
  void Open(engine::Image& shadow);
  void Close(engine::Image& shadow, engine::Object& window);

 private:
  int openings_ = 0;
};
