#include "scenes/settings_view.h"

Submenu& BuildSettingsWindow(engine::Object& canvas, engine::Engine&) {
  return canvas.addChild("Submenu").add<Submenu>();
}
