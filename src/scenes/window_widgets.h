#pragma once
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/components.h"
#include "engine/engine.h"
#include "engine/math.h"
#include "engine/object.h"

// Small builders shared by the spending windows' scene views: pictures that fall back to a
// plain coloured rectangle while the art is missing, labels, buttons and the window frame.
namespace widgets {

// Colours of the windows, warm and readable on the cream panel.
inline constexpr engine::Color kPanelFallback{0.99f, 0.95f, 0.86f, 1};
inline constexpr engine::Color kRowFallback{1.0f, 0.99f, 0.94f, 1};
inline constexpr engine::Color kTextDark{0.36f, 0.22f, 0.12f, 1};
inline constexpr engine::Color kTextLight{1, 1, 1, 1};
// Amounts of money won, in the orange of the coins.
inline constexpr engine::Color kAmount{0.98f, 0.62f, 0.13f, 1};
inline constexpr engine::Color kGreen{0.35f, 0.75f, 0.25f, 1};
// The face of a choice that cannot be undone.
inline constexpr engine::Color kRed{0.85f, 0.25f, 0.2f, 1};
inline constexpr engine::Color kGrey{0.6f, 0.6f, 0.6f, 1};
inline constexpr engine::Color kBlue{0.25f, 0.55f, 0.9f, 1};
inline constexpr engine::Color kBarBack{0.45f, 0.33f, 0.25f, 1};
inline constexpr engine::Color kBarFill{0.98f, 0.77f, 0.15f, 1};

// An object at pos with size under parent.
engine::Object& AddBox(engine::Object& parent, const std::string& name, engine::Vec3 pos,
                       engine::Vec2 size);
// A picture by sprite name; without that sprite a rectangle of fallback colour.
engine::Image& AddImage(engine::Object& parent, const std::string& name, std::string_view sprite,
                        engine::Vec3 pos, engine::Vec2 size,
                        engine::Color fallback = engine::kWhite);
engine::Label& AddLabel(engine::Object& parent, const std::string& name, engine::Vec3 pos,
                        engine::Vec2 size, float fontSize, engine::Color color = kTextDark);
// A label whose text is the text of id, set when it is built (once the text service runs)
// and again when the scene starts.
engine::Label& AddTextLabel(engine::Object& parent, const std::string& name, std::string_view id,
                            bool upperCase, engine::Vec3 pos, engine::Vec2 size, float fontSize,
                            engine::Color color = kTextDark);
// A picture that is clicked.
engine::Button& AddButton(engine::Object& parent, const std::string& name, std::string_view sprite,
                          engine::Vec3 pos, engine::Vec2 size, engine::Color fallback,
                          std::function<void()> onClick);
// A round picture that is clicked only where it is painted, not on its empty corners.
engine::Button& AddRoundButton(engine::Object& parent, const std::string& name,
                               std::string_view sprite, engine::Vec3 pos, engine::Vec2 size,
                               engine::Color fallback, std::function<void()> onClick);
// The amount buttons x1, x10 and MAX side by side, spacing apart around x = 0 at height y, named
// X1, X10 and Max; a press chooses the amount by its index. Returns their faces and captions.
struct AmountButtons {
  std::array<engine::Image*, 3> faces{};
  std::array<engine::Label*, 3> captions{};
};
AmountButtons AddAmountButtons(engine::Object& parent, float y, engine::Vec2 size, float spacing,
                               float fontSize, const std::function<void(int)>& choose);
// The sprite of that name, or none.
engine::Sprite Find(engine::Engine& engine, std::string_view sprite);

// A window's root centred on the screen, hidden or shown, and its full-screen shadow. A shadow
// with onOutside catches taps outside the window and reports them; without, it only keeps the
// taps from the board below.
engine::Object& AddWindowRoot(engine::Object& canvas, const std::string& name);
engine::Image& AddShadow(engine::Object& root, std::function<void()> onOutside);

}  // namespace widgets
