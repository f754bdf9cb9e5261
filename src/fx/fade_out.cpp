#include "fx/fade_out.h"
#include "engine/components.h"
#include "engine/engine.h"
#include "engine/object.h"

// Fades the image from its current opacity to 0 over 0.1 s; the image stays shown.
void Defines::FadeOut(engine::Image& img, std::function<void()> after) {
  const engine::Color c = img.color;
  engine::Image* target = &img;
  img.engine()
      .tweens()
      .value(img.object(), c.a, 0, 0.1f)
      .setOnUpdate([target, c](float v) { target->color = c.withAlpha(v); })
      .setOnComplete([after = std::move(after)] {
        if (after) after();
      });
}
