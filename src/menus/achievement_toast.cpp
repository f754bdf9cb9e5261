/*
 * Runs one toast at a time from the queue in Achievements. While one is shown, update() drives its
 * fade and its end; otherwise it looks for a free place and takes the next toast only when there
 * is one. The place is found by walking both object trees for buttons, and is chosen once per
 * toast, not followed while it shows.
 */
#include "menus/achievement_toast.h"

#include <algorithm>

#include "core/achievements.h"
#include "engine/components.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/scene_references.h"
#include "engine/screen_fill.h"
#include "engine/synth.h"
#include "fx/audio_manager.h"
#include "menus/achievement_texts.h"

namespace {

constexpr float kCanvasWidth = 1080, kCanvasHeight = 1920;

engine::Bounds Around(engine::Vec3 centre, engine::Vec2 size) {
  return {centre.x - size.x / 2, centre.y - size.y / 2, centre.x + size.x / 2,
          centre.y + size.y / 2};
}

// Areas that do not meet give a left beyond the right or a bottom above the top, which callers
// test with empty().
engine::Bounds Overlap(const engine::Bounds& a, const engine::Bounds& b) {
  return {std::max(a.left, b.left), std::max(a.bottom, b.bottom), std::min(a.right, b.right),
          std::min(a.top, b.top)};
}

// Tells a window's full-screen shadow, which is a button too, from a real control; counting it
// would cover both places whenever a window is open.
bool CoversTheCanvas(const engine::Bounds& b) {
  return b.right - b.left >= kCanvasWidth && b.top - b.bottom >= kCanvasHeight;
}

// Whether a shown, enabled button of o's subtree lies in area; a scroll view clips what it
// holds, so a row scrolled out of sight counts only where it is seen.
bool ButtonIn(const engine::Object& o, const engine::Bounds& area) {
  // A hidden object hides its whole subtree, so its children are not searched.
  if (!o.activeSelf()) return false;
  engine::Bounds within = area;
  if (o.get<engine::ScrollView>()) within = Overlap(area, engine::OwnBounds(o));
  if (within.empty()) return false;
  const auto* button = o.get<engine::Button>();
  if (button && button->enabled) {
    const engine::Bounds own = engine::OwnBounds(o);
    // A full-screen button is passed over, but the search still goes on into its children.
    if (!CoversTheCanvas(own) && !Overlap(own, within).empty()) return true;
  }
  for (const auto& child : o.children())
    if (ButtonIn(*child, within)) return true;
  return false;
}

}  // namespace

std::optional<engine::Vec3> AchievementToast::Placement() const {
  for (const engine::Vec3 at : {kTop, kBottom}) {
    const engine::Bounds area = Around(at, kSize);
    if (!ButtonIn(engine().sceneRoot(), area) && !ButtonIn(engine().persistentRoot(), area))
      return at;
  }
  return std::nullopt;
}

void AchievementToast::update(float dt) {
  if (iShown_ >= 0) {
    fShownFor_ += dt;
    const float fadeIn = fShownFor_ / kFadeSeconds;
    const float fadeOut = (fLength_ - fShownFor_) / kFadeSeconds;
    // The smaller ramp wins: 0.1 s after the start or before the end, alpha is 0.1 / 0.25 = 0.4,
    // and in between it is held at 1.
    fgToast->alpha = std::clamp(std::min(fadeIn, fadeOut), 0.0f, 1.0f);
    engine().keepLively();
    if (fShownFor_ < fLength_) return;
    // No return follows, so the next toast can start in the same frame.
    iShown_ = -1;
    goToast->setActive(false);
  }
  // Taken from the queue only once it can be shown: one waiting is never lost with its scene.
  if (Achievements::ToastsWaiting() == 0) return;
  // The place is settled before TakeToast() removes the entry.
  if (const auto at = Placement()) Show(Achievements::TakeToast(), *at);
}

void AchievementToast::Show(int index, engine::Vec3 at) {
  const achievements::Achievement& a = achievements::Table()[static_cast<size_t>(index)];
  iShown_ = index;
  fShownFor_ = 0;
  // This toast has already left the queue, so the count covers just those behind it.
  fLength_ = Achievements::ToastsWaiting() > 0 ? kQuickSeconds : kShowSeconds;
  txtName->text = achievement_texts::Name(a);
  const auto group = static_cast<size_t>(a.group);
  if (group < sprGroups.size()) imgIcon->sprite = sprGroups[group];
  // Starts transparent, so it does not flash at full strength before the first update() fades it
  // in.
  fgToast->alpha = 0;
  goToast->setWorldPosition(at);
  goToast->setActive(true);
  AudioManager::Play(engine::synth::kAchievement);
}

void AchievementToast::requireReferences(engine::SceneReferences& references) const {
  references.require(goToast, "goToast");
  references.require(fgToast, "fgToast");
  references.require(imgIcon, "imgIcon");
  references.require(txtName, "txtName");
}
