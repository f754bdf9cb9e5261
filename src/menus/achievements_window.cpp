/*
 * Opening the page fills each row from the achievement table and the player's record, then shows
 * the shadow and the window. Nothing is refreshed while it stays open, so later progress appears
 * at the next opening.
 */
#include "menus/achievements_window.h"

#include "core/achievements.h"
#include "engine/components.h"
#include "engine/object.h"
#include "engine/scene_references.h"
#include "menus/achievement_texts.h"
#include "menus/shown_values.h"
#include "text/localization_manager.h"

namespace {

// Unearned, an icon shows faded.
constexpr engine::Color kNotYet{0.55f, 0.55f, 0.55f, 0.55f};

void ShowDone(const AchievementsWindow::Row& row, float done) {
  // Objects are centred on their position: the fill keeps its starting edge on the bar's, the
  // left one or, read right to left, the right one.
  const float start = LocalizationManager::i().RightToLeft() ? -1.0f : 1.0f;
  // With a bar 400 wide and a quarter done, the fill is 100 wide and sits at (100 - 400) / 2 =
  // -150, so its left edge is at -200, the bar's own. Read right to left, it sits at +150.
  row.fill->size.x = row.bar->size.x * done;
  row.fill->localPosition.x = start * (row.fill->size.x - row.bar->size.x) / 2;
  row.fill->setActive(done > 0);
}

}  // namespace

void AchievementsWindow::OpenWindow() {
  txtCount->text =
      shown::Count(Achievements::EarnedCount()) + " / " + shown::Count(achievements::kCount);
  for (size_t i = 0; i < rows.size(); ++i) {
    const int index = static_cast<int>(i);
    const Row& row = rows[i];
    // The row's index is also the table's index, which requireReferences() backs by comparing the
    // sizes.
    const achievements::Achievement& a = achievements::Table()[i];
    row.icon->color = Achievements::IsEarned(index) ? engine::kWhite : kNotYet;
    row.name->text = achievement_texts::Name(a);
    row.condition->text = achievement_texts::Condition(a);
    row.state->text = achievement_texts::State(index);
    ShowDone(row, achievement_texts::Done(index));
  }
  // Shown only after the rows are filled, so no old text appears.
  goShadow->setActive(true);
  goSelf->setActive(true);
}

void AchievementsWindow::CloseWindow() {
  goShadow->setActive(false);
  goSelf->setActive(false);
}

bool AchievementsWindow::IsActive() const {
  return goSelf->activeSelf();
}

void AchievementsWindow::requireReferences(engine::SceneReferences& references) const {
  references.require(goShadow, "goShadow");
  references.require(goSelf, "goSelf");
  references.require(txtCount, "txtCount");
  // A wrong number of rows is passed on as a null reference named "rows".
  if (rows.size() != achievements::Table().size()) references.require(nullptr, "rows");
}
