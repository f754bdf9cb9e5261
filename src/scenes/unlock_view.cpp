/*
 * Builds two separate windows for finishing a zoo: the celebration, with shines and a holder for
 * the lifted tile, and the new-habitat window, with an animal, its diet and two choices. Both
 * follow the same steps: a centred root, its component, a shadow beneath everything, the contents
 * with pointers stored in the component, and finally the root switched off. The new-habitat window
 * also gets its animal and diet sprites up front in arrays, so their order must match the indices
 * the component uses.
 */
#include "scenes/unlock_view.h"

#include <array>
#include <string>

#include "engine/label_row.h"
#include "engine/screen_fill.h"
#include "scenes/caption_button.h"
#include "scenes/window_widgets.h"
#include "text/lstring.h"

using namespace widgets;

namespace {

// Relative to the window root at the screen's centre, so 120 above it. The shines and the holder
// share it to stay concentric.
constexpr engine::Vec3 kStage{0, 120, 0};
constexpr engine::Vec2 kShineSize{900, 900};
constexpr engine::Color kShineFallback{1, 0.92f, 0.5f, 0.6f};
// The animal each completed zoo 0..4 opens the way to (its habitat type) and the research
// icons that stand for the three diets.
constexpr std::array<int, UnlockHabitat::kAnimalCount> kNextAnimalTypes{11, 7, 12, 9, 14};
constexpr std::array<const char*, 3> kDietIcons{"icon/research/2", "icon/research/3",
                                                "icon/research/4"};

}  // namespace

UnlockAnimation& BuildUnlockAnimation(engine::Object& canvas, engine::Engine&) {
  engine::Object& root = AddWindowRoot(canvas, "Celebration");
  auto& celebration = root.add<UnlockAnimation>();
  // Darker than the 0.5 that AddShadow gives.
  AddShadow(root, {}).color = engine::kBlack.withAlpha(0.7f);
  for (int i = 0; i < 2; ++i) {
    engine::Image& shine =
        AddImage(root, "Shine" + std::to_string(i), "fx/shine", kStage, kShineSize, kShineFallback);
    shine.catchesPointer = false;
    celebration._goShine[i] = &shine.object();
  }
  // Only a position to hang something on, so it needs no size. It comes after the shines to lie in
  // front of them.
  celebration._tHolder = &AddBox(root, "Holder", kStage, {});
  // Keeps taps off the lifted tile, which would otherwise open its upgrade window.
  engine::Object& blocker = AddBox(root, "Blocker", {}, {1400, 2600});
  // The blocker has to stay ahead of the Continue button in this order: siblings added later lie
  // above it, and a button below it would get no taps.
  blocker.add<engine::TouchArea>();
  blocker.add<engine::ScreenFill>();
  AddTextLabel(root, "Title", LString::CONGRATULATIONS, true, {0, 640, 0}, {1000, 100}, 72,
               kTextLight)
      .outline = true;
  AddCaptionButton(root, "Continue", "ui/button_green", LString::OK, {0, -620, 0},
                   [&celebration] { celebration.CloseWindow(); }, kGreen, {420, 140});
  // Hidden by its root, so switching that one object on shows the whole celebration.
  root.setActive(false);
  return celebration;
}

UnlockHabitat& BuildUnlockHabitat(engine::Object& canvas, engine::Engine& engine) {
  engine::Object& root = AddWindowRoot(canvas, "NewHabitat");
  auto& window = root.add<UnlockHabitat>();
  // An empty handler makes the shadow swallow taps, so the window is left through its two buttons
  // and not by a tap outside.
  AddShadow(root, {});
  engine::Object& panel =
      AddImage(root, "Panel", "ui/panel", {}, {900, 1120}, kPanelFallback).object();
  AddTextLabel(panel, "Title", LString::NEW_ZOO, true, {0, 460, 0}, {800, 90}, 64);
  AddImage(panel, "Shine", "fx/shine", {0, 150, 0}, {560, 560}, kShineFallback).catchesPointer =
      false;
  window.imgAnimal = &AddImage(panel, "Animal", "", {0, 150, 0}, {360, 360}, kRowFallback);
  window.txtAnimalName = &AddLabel(panel, "Name", {0, -90, 0}, {800, 80}, 60);
  // The icon spans -235 to -145 and the name's box starts at 110 - 240 = -130, which leaves a gap
  // of 15 between them.
  window.imgAnimalType = &AddImage(panel, "Diet", "", {-190, -190, 0}, {90, 90}, kBarFill);
  // The diet's name starts right of its icon, however long the word.
  window.txtDiet = &AddLabel(panel, "DietName", {110, -190, 0}, {480, 60}, 40);
  window.txtDiet->align = engine::Label::Align::Left;
  for (int i = 0; i < UnlockHabitat::kAnimalCount; ++i)
    window.sprAnimals[i] = Find(engine, "tile/thumb/" + std::to_string(kNextAnimalTypes[i]));
  // Slot i holds the icon for diet i; reordering kDietIcons changes which icon a diet shows.
  for (int i = 0; i < 3; ++i) window.sprAnimalType[i] = Find(engine, kDietIcons[i]);
  // One row for both captions, so that Stay and Next are treated together.
  auto& captions = panel.add<engine::LabelRow>();
  captions.add(
      CaptionOf(AddCaptionButton(panel, "Stay", "ui/button_blue", LString::STAY, {-210, -410, 0},
                                 [&window] { window.Stay(); }, kBlue, {360, 140})));
  captions.add(
      CaptionOf(AddCaptionButton(panel, "Next", "ui/button_green", LString::NEXT, {210, -410, 0},
                                 [&window] { window.NextZoo(); }, kGreen, {360, 140})));
  root.setActive(false);
  return window;
}
