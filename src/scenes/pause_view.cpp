#include "scenes/pause_view.h"

Pause& BuildPauseWindow(engine::Object& canvas, engine::Engine&) {
  return canvas.addChild("Pause").add<Pause>();
}
