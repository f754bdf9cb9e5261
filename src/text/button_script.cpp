/*
 * Hands the hit threshold to the image on the same object at start, and does nothing if there is
 * none.
 */
#include "text/button_script.h"

#include "engine/components.h"
#include "engine/object.h"

void ButtonScript::start() {
  if (engine::Image* image = object().get<engine::Image>()) image->hitAlpha = kHitAlpha;
}
