/*
 * The map loads the saved data, then draws from it: tiles, habitat counts, season line and finale
 * button. Tile looks and button sizes all come from the unlock state, read through one checked
 * helper. The opening animation runs last, growing the map and its buttons to the sizes that state
 * gives, and then schedules the tutorial. Choosing a zoo sets the active zoo and its layout before
 * the game scene is loaded.
 */
#include "menus/main_menu.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/achievements.h"
#include "core/defines.h"
#include "core/defines_saves.h"
#include "core/defines_state.h"
#include "core/season.h"
#include "engine/components.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/object.h"
#include "fx/audio_manager.h"
#include "menus/achievements_window.h"
#include "menus/finale.h"
#include "menus/submenu.h"
#include "menus/tutorial.h"
#include "text/lstring.h"
#include "text/text_manager.h"

namespace {

constexpr int kZooCount = 6;

// Anything between these two is open but not completed.
constexpr int kLocked = 0;
constexpr int kCompleted = 2;

// A state outside locked..completed can only come from damaged data; it counts as locked.
int UnlockState(int zoo) {
  // The index is not checked here; callers must pass an existing zoo.
  const int state = Defines::data.iUnlockedZoo[static_cast<size_t>(zoo)];
  return state >= kLocked && state <= kCompleted ? state : kLocked;
}

// "7 / 11": the habitats built in a zoo out of the habitat tiles of its layout.
std::string ProgressText(int zoo) {
  int built = 0, habitats = 0;
  const auto layout = Defines::ZooLayout(zoo);
  for (size_t tile = 0; tile < layout.size(); ++tile) {
    // Tile types below TILE_OUTLET do not count as habitats, neither as built nor in the total.
    if (layout[tile] < Defines::TILE_OUTLET) continue;
    ++habitats;
    // A level above 0 means the habitat is built.
    if (Defines::data.iZooData[static_cast<size_t>(zoo)][tile] > 0) ++built;
  }
  return std::to_string(built) + " / " + std::to_string(habitats);
}

// "12 min", "3 h", "2 d": an age in its largest whole unit, a minute at least.
std::string AgeText(int64_t seconds) {
  // Uses the text manager unchecked; ShowRestoredNotice() makes sure there is one before it asks
  // for an age.
  const auto in = [](int64_t count, std::string_view unit) {
    return std::to_string(count) + " " + TextManager::instance->GetString(unit);
  };
  // Whole units are cut off, not rounded: 7199 seconds are 1 h and 90000 are 1 d. Less than a
  // minute would give 0, which the last line raises to 1.
  if (seconds >= 24 * 3600) return in(seconds / (24 * 3600), LString::UNIT_DAYS);
  if (seconds >= 3600) return in(seconds / 3600, LString::UNIT_HOURS);
  return in(std::max<int64_t>(1, seconds / 60), LString::UNIT_MINUTES);
}

}  // namespace

// The order matters: loading comes before everything that reads the data, achievements are noticed
// before ShowSeason() may pass their count to the season's end, and the button scales are set
// before StartAnimation() brings them down to zero.
void MainMenu::start() {
  if (AudioManager::instance) AudioManager::instance->PlayMusic();
  Defines::LoadGameData();
  Defines::SaveGameData();
  Defines::LoadData();
  Defines::SaveData();
  Achievements::NoticeAll();  // what the records loaded already reach
  // Has a value only if a backup was restored; otherwise no notice is shown.
  if (const auto age = Defines::TakeRestoredBackupAge()) ShowRestoredNotice(*age);
  ShowUnlockStates();
  ShowSeason();
  StartAnimation();
}

void MainMenu::ShowRestoredNotice(int64_t age) {
  if (!txtNotice || !TextManager::instance) return;
  const TextManager& texts = *TextManager::instance;
  txtNotice->text = texts.GetString(LString::RESTORED_BACKUP) + "\n" +
                    texts.GetString(LString::BACKUP_AGE) + " " + AgeText(age);
  txtNotice->object().setActive(true);
  engine().routines().after(object(), kNoticeSeconds,
                            [this] { txtNotice->object().setActive(false); });
}

void MainMenu::ShowSeason() {
  // A game that completed its last zoo before seasons existed reaches its finale now.
  if (Defines::data.iUnlockedZoo[Defines::LAST_ZOO] == kCompleted && !Season::Finished())
    Season::Finish(Achievements::EarnedCount());
  // In a first season still under way the season line stays hidden.
  const bool shown = Season::Number() > 1 || Season::Finished();
  if (goSeason) goSeason->setActive(shown);
  if (txtSeason && TextManager::instance)
    txtSeason->text = TextManager::instance->GetString(LString::SEASON) + " " +
                      std::to_string(Season::Number()) + "   " + std::to_string(Season::Stars());
  if (goFinale) goFinale->setActive(Season::Finished());
}

void MainMenu::ClickOnFinale() {
  if (Season::Finished()) Finale::Open(engine(), "MainMenu");
}

// The back key closes the achievements page if it is open, else opens the submenu. With the
// submenu's shadow already showing, nothing happens here.
void MainMenu::update(float) {
  if (!engine().input().backPressed() || !_smScript) return;
  if (_awScript && _awScript->IsActive())
    _awScript->CloseWindow();
  else if (!_smScript->goShadow->activeSelf())
    _smScript->OpenWindow();
}

// Used both for the resting size and as the target of the opening animation, so the two agree.
engine::Vec3 MainMenu::ButtonScale(int idx) const {
  return UnlockState(idx) != 0 ? _vecUnlocked : _vecLocked;
}

void MainMenu::ShowUnlockStates() {
  for (size_t i = 0; i < _imgTiles.size(); ++i) {
    const int state = UnlockState(static_cast<int>(i));
    _imgTiles[i]->color = state != 0 ? _colActive : _colInactive;
    _imgTiles[i]->greyed = state == kLocked;
    // A state with no icon in the list gives an empty sprite instead of reading past its end.
    _imgButtons[i]->sprite = static_cast<size_t>(state) < sprIcon.size()
                                 ? sprIcon[static_cast<size_t>(state)]
                                 : engine::Sprite{};
    _imgButtons[i]->object().localScale = ButtonScale(static_cast<int>(i));
    // There may be fewer progress labels than tiles; the rest go without.
    if (i < _txtProgress.size()) {
      _txtProgress[i]->text = ProgressText(static_cast<int>(i));
      _txtProgress[i]->object().setActive(state != kLocked);
    }
  }
}

void MainMenu::StartAnimation() {
  // Everything starts at zero size so that it can grow; ShowButtons() must follow, or the buttons
  // would stay invisible.
  for (engine::Image* button : _imgButtons) button->object().localScale = {0, 0, 0};
  _goWholeMap->localScale = {0, 0, 0};
  engine()
      .tweens()
      .scale(*_goWholeMap, {kMapScale, kMapScale, kMapScale}, kMapSeconds)
      .setEase(engine::Ease::OutBack);
  ShowButtons();
}

void MainMenu::ShowButtons() {
  for (size_t i = 0; i < _imgButtons.size(); ++i) {
    // Each button waits one stagger longer than the one before: the third starts at
    // kFirstButtonDelay plus two staggers.
    engine()
        .tweens()
        .scale(_imgButtons[i]->object(), ButtonScale(static_cast<int>(i)), kButtonSeconds)
        .setEase(engine::Ease::OutBack)
        .setDelay(kFirstButtonDelay + kButtonStagger * static_cast<float>(i));
  }
  StartTutorial();
}

// Whether the tutorial may be shown is asked when the delay is over, not when it is set, so the
// answer fits that moment.
void MainMenu::StartTutorial() {
  engine().routines().after(object(), kTutorialDelay, [this] {
    if (!_tScript || !_tScript->CanShowMapTutorial()) return;
    _tScript->ShowTutorial(
        false, [this] { FirstRunTutorial(); }, _goTutorialPoint, 6, true);
  });
}

void MainMenu::FirstRunTutorial() {
  // The step ends before the zoo is entered: outside a frame the scene changes at once and
  // takes this map, and its tutorial, with it.
  _tScript->CloseTutorial();
  _tScript->EndTutorialMap();
  ClickOnZoo(0);
}

void MainMenu::ClickOnZoo(int idx) {
  // The range is tested first, because UnlockState() indexes with the number as it is. Locked zoos
  // are ignored.
  if (idx < 0 || idx >= kZooCount || UnlockState(idx) < 1) return;
  // Both are set before the scene is loaded, so they already describe the chosen zoo when the game
  // starts.
  Defines::iActiveZoo = idx;
  Defines::iTileType = Defines::ZooLayout(idx);
  engine().loadScene("Game");
}

// The notice, the season line and the finale button are not demanded here; the methods that use
// them check for null instead.
void MainMenu::requireReferences(engine::SceneReferences& references) const {
  references.requireEach(_imgTiles, "_imgTiles");
  references.requireEach(_imgButtons, "_imgButtons");
  references.require(_goWholeMap, "_goWholeMap");
  references.require(_tScript, "_tScript");
  references.require(_smScript, "_smScript");
  references.require(_awScript, "_awScript");
}
