/*
 * Supplies the building blocks of the windows, each one layered on a simpler one: a box becomes an
 * image or a label, an image becomes a button, and an amount row is made of buttons and labels.
 * Each helper attaches its objects to the parent it is given and returns a reference for the
 * caller to adjust or store. A window usually starts with AddWindowRoot, then AddShadow, then its
 * panel, because later siblings lie above earlier ones.
 */
#include "scenes/window_widgets.h"

#include "engine/label_row.h"
#include "engine/screen_fill.h"
#include "text/button_script.h"
#include "text/button_text.h"
#include "text/text_manager.h"
#include "text/upper_case.h"

namespace widgets {
namespace {

constexpr engine::Vec3 kScreenCentre{540, 960, 0};
// Larger than the canvas, and carried to the screen's edges, so no tap gets past it headless or
// in a window of any shape.
constexpr engine::Vec2 kShadowSize{1400, 2600};

}  // namespace

// The position is local to the parent, so under a window root zero means the centre of the screen.
engine::Object& AddBox(engine::Object& parent, const std::string& name, engine::Vec3 pos,
                       engine::Vec2 size) {
  engine::Object& box = parent.addChild(name);
  box.localPosition = pos;
  box.size = size;
  return box;
}

AmountButtons AddAmountButtons(engine::Object& parent, float y, engine::Vec2 size, float spacing,
                               float fontSize, const std::function<void(int)>& choose) {
  static constexpr const char* kCaptions[3] = {"x1", "x10", "MAX"};
  static constexpr const char* kNames[3] = {"X1", "X10", "Max"};
  AmountButtons made;
  // Added to the parent itself, so the captions of one call form one group.
  auto& captions = parent.add<engine::LabelRow>();
  for (int i = 0; i < 3; ++i) {
    // Offsets run -1, 0, 1: with a spacing of 250 the buttons stand at -250, 0 and 250. The
    // handler copies choose, because the reference parameter may be gone by the time of a press.
    engine::Button& button =
        AddButton(parent, kNames[i], "ui/button_blue", {float(i - 1) * spacing, y, 0}, size, kBlue,
                  [choose, i] { choose(i); });
    // The face and the button are components of one object, as AddButton builds it, so the image
    // can be fetched from there.
    made.faces[i] = button.object().get<engine::Image>();
    made.captions[i] =
        &AddLabel(button.object(), "Caption", {}, {size.x - 20, size.y - 20}, fontSize, kTextLight);
    // Written straight into the label without a ButtonText, so these captions are not looked up in
    // the text service.
    made.captions[i]->text = kCaptions[i];
    made.captions[i]->outline = true;
    captions.add(*made.captions[i]);
  }
  return made;
}

engine::Sprite Find(engine::Engine& engine, std::string_view sprite) {
  return engine.sprites().find(std::string(sprite));
}

// The colour is chosen once, from the sprite found at this moment. Giving the image another sprite
// later does not run this choice again.
engine::Image& AddImage(engine::Object& parent, const std::string& name, std::string_view sprite,
                        engine::Vec3 pos, engine::Vec2 size, engine::Color fallback) {
  auto& image = AddBox(parent, name, pos, size).add<engine::Image>();
  image.sprite = Find(parent.engine(), sprite);
  // A picture shows in its own colours; the colour stands in only while there is none.
  image.color = image.sprite ? engine::kWhite : fallback;
  return image;
}

engine::Label& AddLabel(engine::Object& parent, const std::string& name, engine::Vec3 pos,
                        engine::Vec2 size, float fontSize, engine::Color color) {
  auto& label = AddBox(parent, name, pos, size).add<engine::Label>();
  label.fontSize = fontSize;
  label.color = color;
  label.bold = true;
  return label;
}

engine::Label& AddTextLabel(engine::Object& parent, const std::string& name, std::string_view id,
                            bool upperCase, engine::Vec3 pos, engine::Vec2 size, float fontSize,
                            engine::Color color) {
  auto& label = AddLabel(parent, name, pos, size, fontSize, color);
  // The component gets the same id and case flag as the code below uses, so its later pass
  // produces the same text. Callers that append something must tell the component too.
  label.object().add<ButtonText>(id, upperCase);
  // The text is there from the start: a page or window first shown during a frame is drawn
  // in that frame, before its ButtonText starts in the next one.
  if (TextManager::instance) {
    const std::string text = TextManager::instance->GetString(id);
    label.text = upperCase ? ToUpper(text) : text;
  }
  return label;
}

engine::Button& AddButton(engine::Object& parent, const std::string& name, std::string_view sprite,
                          engine::Vec3 pos, engine::Vec2 size, engine::Color fallback,
                          std::function<void()> onClick) {
  // Image and button share one object, so hiding or moving it affects both.
  auto& image = AddImage(parent, name, sprite, pos, size, fallback);
  auto& button = image.object().add<engine::Button>();
  button.onClick = std::move(onClick);
  return button;
}

engine::Button& AddRoundButton(engine::Object& parent, const std::string& name,
                               std::string_view sprite, engine::Vec3 pos, engine::Vec2 size,
                               engine::Color fallback, std::function<void()> onClick) {
  engine::Button& button = AddButton(parent, name, sprite, pos, size, fallback, std::move(onClick));
  // The one difference from AddButton, and what limits clicks to the painted part.
  button.object().add<ButtonScript>();
  return button;
}

engine::Object& AddWindowRoot(engine::Object& canvas, const std::string& name) {
  engine::Object& root = canvas.addChild(name);
  // Set in world space, so the root lands on 540, 960 wherever the canvas has its origin.
  root.setWorldPosition(kScreenCentre);
  return root;
}

// Call it before adding the panel, or the shadow would cover the panel and take its taps.
engine::Image& AddShadow(engine::Object& root, std::function<void()> onOutside) {
  auto& shadow = AddImage(root, "Shadow", "", {}, kShadowSize, engine::kBlack.withAlpha(0.5f));
  shadow.object().add<engine::ScreenFill>();
  // Both nullptr and {} arrive as an empty function and take the second branch. Either way the
  // shadow receives a component that takes taps, so they do not reach what lies below.
  if (onOutside)
    shadow.object().add<engine::Button>().onClick = std::move(onOutside);
  else
    shadow.object().add<engine::TouchArea>();
  return shadow;
}

}  // namespace widgets
