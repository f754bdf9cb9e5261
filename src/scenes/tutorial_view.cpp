#include "scenes/tutorial_view.h"

#include "engine/object.h"
#include "menus/tutorial.h"

Tutorial& BuildTutorial(engine::Object& canvas, bool) {
  return canvas.addChild("Tutorial").add<Tutorial>();
}
