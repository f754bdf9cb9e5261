/*
 * Makes an image button with a text label under it named "Caption", and finds that label again by
 * its name so that other builders can adjust it or line it up.
 */
#include "scenes/caption_button.h"

namespace {

constexpr engine::Vec2 kRim{50, 30};

}  // namespace

engine::Button& AddCaptionButton(engine::Object& parent, const std::string& name,
                                 std::string_view sprite, std::string_view captionId,
                                 engine::Vec3 pos, std::function<void()> onClick,
                                 engine::Color fallback, engine::Vec2 size) {
  engine::Button& button =
      widgets::AddButton(parent, name, sprite, pos, size, fallback, std::move(onClick));
  // The caption keeps clear of the button's rounded rim.
  const engine::Vec2 face{size.x - kRim.x, size.y - kRim.y};
  // The default 380 by 130 button leaves a face of 330 by 100; a size must exceed kRim both ways.
  engine::Label& caption = widgets::AddTextLabel(button.object(), "Caption", captionId, true, {},
                                                 face, 46, widgets::kTextLight);
  caption.outline = true;
  return button;
}

engine::Label& CaptionOf(engine::Button& button) {
  return *button.object().find("Caption")->get<engine::Label>();
}
