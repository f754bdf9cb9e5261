/*
 * Builds the achievement toast under the given canvas and returns its component with the
 * references filled in. The component sits on a holder that stays active, while the picture, icon
 * and texts hang on a plate that starts hidden. Showing or hiding the plate therefore leaves the
 * component running.
 */
#include "scenes/achievement_toast_view.h"

#include <string>

#include "core/achievement_table.h"
#include "scenes/window_widgets.h"
#include "text/lstring.h"
#include "text/reading_order.h"

using namespace widgets;

namespace {

constexpr engine::Color kToastFallback{0.18f, 0.42f, 0.16f, 0.95f};
constexpr engine::Color kCaption{1, 0.86f, 0.35f, 1};

}  // namespace

AchievementToast& BuildAchievementToast(engine::Object& canvas) {
  engine::Object& holder = canvas.addChild("AchievementToast");
  auto& toast = holder.add<AchievementToast>();
  engine::Image& plate = AddImage(holder, "Plate", "ui/toast", AchievementToast::kTop,
                                  AchievementToast::kSize, kToastFallback);
  // Neither the plate nor the icon takes the pointer, so a toast does not block presses on what
  // lies under it.
  plate.catchesPointer = false;
  toast.goToast = &plate.object();
  toast.fgToast = &plate.object().add<engine::FadeGroup>();
  toast.imgIcon = &AddImage(plate.object(), "Icon", "", {-300, 0, 0}, {110, 110}, kBarFill);
  toast.imgIcon->catchesPointer = false;
  toast.imgIcon->object().add<ReadingOrder>();
  engine::Label& caption = AddTextLabel(plate.object(), "Caption", LString::ACH_EARNED, false,
                                        {60, 30, 0}, {560, 50}, 32, kCaption);
  // Kept in the toast because the name differs per achievement; the caption's text is fixed, so no
  // reference to it is stored.
  toast.txtName = &AddLabel(plate.object(), "Name", {60, -22, 0}, {560, 60}, 42, kTextLight);
  toast.txtName->bold = true;
  for (engine::Label* label : {&caption, toast.txtName}) {
    label->outline = true;
    label->align = engine::Label::Align::Left;
    label->object().add<ReadingOrder>();
  }
  // Pushed in group order, so a group's number is also its index: sprGroups[2] holds
  // "ach/group/2".
  for (int g = 0; g < achievements::kGroupCount; ++g)
    toast.sprGroups.push_back(Find(canvas.engine(), "ach/group/" + std::to_string(g)));
  plate.object().setActive(false);
  return toast;
}
