#include "scenes/caption_button.h"

engine::Button& AddCaptionButton(engine::Object& parent, const std::string& name,
                                 std::string_view sprite, std::string_view captionId,
                                 engine::Vec3 pos, std::function<void()> onClick,
                                 engine::Color fallback, engine::Vec2 size) {
  engine::Button& button =
      widgets::AddButton(parent, name, sprite, pos, size, fallback, std::move(onClick));
  engine::Label& caption = widgets::AddTextLabel(button.object(), "Caption", captionId, true, {},
                                                 size, 46, widgets::kTextLight);
  caption.outline = true;
  return button;
}
