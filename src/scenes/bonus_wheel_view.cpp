#include "scenes/bonus_wheel_view.h"

#include <string>

#include "scenes/audio_view.h"
#include "scenes/caption_button.h"
#include "scenes/window_widgets.h"
#include "text/lstring.h"

using namespace widgets;

namespace {

// The wheel button sits below the header on the left, its countdown beside it.
constexpr engine::Vec3 kWheelButtonAt{110, 1610, 0};
constexpr int kSegments = 20;
constexpr float kDiscSize = 760;
// Low enough that the pointer on top keeps clear of the title.
constexpr engine::Vec3 kWheelAt{0, 80, 0};
constexpr engine::Color kLight{1, 0.92f, 0.45f, 1};
constexpr engine::Color kDiscFallback{0.95f, 0.55f, 0.3f, 1};

void BuildWheelButton(engine::Object& holder, BonusWheel& wheel) {
  engine::Button& button = AddButton(holder, "Button", "wheel/button", {}, {200, 200},
                                     kDiscFallback, WithSound([&wheel] { wheel.OpenWindow(); }));
  button.object().setWorldPosition(kWheelButtonAt);
  wheel.imgWheelButton = button.object().get<engine::Image>();
  // The button is white while a spin is available; the fallback colour would read as greyed.
  wheel.imgWheelButton->color = engine::kWhite;

  engine::Object& badge = holder.addChild("Badge");
  badge.setWorldPosition({kWheelButtonAt.x + 190, kWheelButtonAt.y, 0});
  wheel.txtPercent = &AddLabel(badge, "Percent", {0, 30, 0}, {200, 60}, 46, kTextLight);
  wheel.txtPercent->outline = true;
  wheel.txtTimer = &AddLabel(badge, "Timer", {0, -28, 0}, {200, 50}, 38, kTextLight);
  wheel.txtTimer->outline = true;
  wheel.txtTimer->text = "00:00:00";
}

void BuildDisc(engine::Object& panel, BonusWheel& wheel) {
  engine::Engine& engine = panel.engine();
  engine::Image& disc =
      AddImage(panel, "Wheel", "wheel/disc", kWheelAt, {kDiscSize, kDiscSize}, kDiscFallback);
  disc.catchesPointer = false;
  wheel.tWheel = &disc.object();
  wheel.sprDiscs = {Find(engine, "wheel/disc"), Find(engine, "wheel/disc_comma")};

  // The disc's picture carries the segment captions; these objects mark their places.
  engine::Object& labels = disc.object().addChild("Labels");
  // The labels are placed around the lights' centre; this offset puts that centre on the disc's.
  labels.localPosition = {-kWheelAt.x, -kWheelAt.y, 0};
  wheel.goText = &labels;
  for (int k = 0; k < kSegments; ++k) labels.addChild("Label" + std::to_string(k));

  // The lights are placed around the position of their holder within its own frame, as the
  // labels are; this frame puts that centre on the disc's.
  engine::Object& lightsFrame = AddBox(panel, "LightsFrame", {-kWheelAt.x, -kWheelAt.y, 0}, {});
  engine::Object& dots = AddBox(lightsFrame, "Dots", kWheelAt, {});
  wheel.goDots = &dots;
  // Child 0 sits under the pointer and is no light.
  dots.addChild("Anchor");
  for (int k = 1; k < kSegments; ++k)
    AddImage(dots, "Light" + std::to_string(k), "", {}, {34, 34}, kLight).catchesPointer = false;
  wheel.sprDots = {Find(engine, "wheel/light/0"), Find(engine, "wheel/light/1")};

  AddImage(panel, "Pointer", "wheel/pointer", {0, kWheelAt.y + kDiscSize / 2 + 20, 0}, {120, 150},
           kGrey)
      .catchesPointer = false;
}

}  // namespace

BonusWheel& BuildBonusWheel(engine::Object& canvas, engine::Engine& engine) {
  engine::Object& holder = canvas.addChild("BonusWheel");
  auto& wheel = holder.add<BonusWheel>();
  BuildWheelButton(holder, wheel);

  engine::Object& window = AddWindowRoot(holder, "Window");
  wheel.goSelf = &window;
  AddShadow(window, nullptr);
  engine::Object& panel =
      AddImage(window, "Panel", "ui/panel", {}, {1000, 1380}, kPanelFallback).object();
  AddTextLabel(panel, "Title", LString::LUCKY_WHEEL, true, {0, 612, 0}, {640, 80}, 66);
  AddRoundButton(panel, "Close", "ui/close", {420, 610, 0}, {100, 100}, kGrey,
                 WithSound([&wheel] { wheel.CloseWindow(); }));
  BuildDisc(panel, wheel);

  wheel.sprPlayButton = {Find(engine, "ui/button_green"), Find(engine, "ui/button_grey")};
  engine::Button& spin =
      AddButton(panel, "Spin", "ui/button_green", {0, -520, 0}, {380, 130}, kGreen,
                WithSound([&wheel] { wheel.Spin(); }, &AudioManager::PlaySfxClick2));
  engine::Label& caption = AddLabel(spin.object(), "Caption", {}, {380, 130}, 64, kTextLight);
  caption.text = "\u25B6";
  caption.outline = true;
  wheel.imgButton = spin.object().get<engine::Image>();
  wheel.txtResult = &AddLabel(panel, "Result", {0, -385, 0}, {900, 90}, 58, kAmount);
  wheel.txtResult->outline = true;
  wheel.txtResult->object().setActive(false);
  window.setActive(false);
  return wheel;
}
