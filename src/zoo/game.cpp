/*
 * Builds the scene for the active zoo and drives it frame by frame. CreateZoo loads the zoo's
 * stored money and income into the shared Defines state, sets up the tiles and places the
 * visitors; update then runs payouts, visitor moves, upgrade checks, tutorial and header. Income
 * starts in the tiles: CalculateBonuses fills the multiplier table, UpdateZooEarning has the built
 * habitats apply it and sums their gains, and UpdateTime pays those gains into the total once per
 * payout period. Callbacks for pause, lost focus and quit store the time, so that the next visit
 * can pay for the absence.
 */
#include "zoo/game.h"

#include "core/defines.h"
#include "core/defines_saves.h"
#include "core/defines_state.h"
#include "core/research_table.h"
#include "core/season.h"
#include "core/tally.h"
#include "engine/components.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/synth.h"
#include "fx/audio_manager.h"
#include "fx/floating_numbers.h"
#include "menus/pause.h"
#include "menus/tutorial.h"
#include "text/lstring.h"
#include "text/text_manager.h"
#include "windows/main_building_window.h"
#include "windows/welcome_back.h"
#include "zoo/board_opening.h"
#include "zoo/number_copy.h"
#include "zoo/zoo_tile.h"

Game* Game::instance = nullptr;

// The first Game to wake keeps the shared pointer; onDestroy clears it only if it is its own, so
// destroying a second Game does not cut off the first.
void Game::awake() {
  if (!instance) instance = this;
}

void Game::onDestroy() {
  if (instance == this) instance = nullptr;
}

void Game::start() {
  if (AudioManager::instance) AudioManager::instance->PlayMusicGame();
  CreateZoo();
}

bool Game::FrameWorkStopped() const {
  return (pScript && pScript->IsActive()) || (_goUnlockWindow && _goUnlockWindow->activeSelf());
}

// The money save comes before the stop check, so its timer runs on while the pause menu or the
// unlock window holds payouts, visitors and tutorial still. The back button is read last, and only
// while the pause menu is closed.
void Game::update(float dt) {
  SaveMoneyNowAndThen(dt);
  if (FrameWorkStopped()) return;
  if (goButtonSettings) {
    const bool tutorialShown = tScript && tScript->IsActive();
    const bool offlineShown = wbScript && wbScript->IsActive();
    goButtonSettings->setActive(!tutorialShown && !offlineShown);
  }
  UpdatePeoples();
  UpdateTime();
  CheckUpgrades();
  CheckTutorial();
  RefreshHeader();
  if (pScript && !pScript->IsActive() && engine().input().backPressed()) pScript->OpenWindow();
}

void Game::SaveMoneyNowAndThen(float dt) {
  _fMoneySaveTimer += dt;
  if (_fMoneySaveTimer < MONEY_SAVE_PERIOD) return;
  _fMoneySaveTimer = 0;
  Defines::SaveTotalCoins();
}

// Runs every frame, so the gain label's own string is refilled in place. Without a TextManager the
// reference keeps the temporary empty string alive until the end of the method.
void Game::RefreshHeader() {
  if (_lblTotalCoins) _lblTotalCoins->text = Defines::_nbTotalCoins.GetNbAsString();
  if (!_lblGainPerMinute) return;
  const std::string& perMinute =
      TextManager::instance ? TextManager::instance->GetString(LString::PER_MIN) : std::string();
  std::string& text = _lblGainPerMinute->text;
  text.assign(Defines::nbGainPerMinute.GetNbAsString());
  text.append(perMinute);
}

// Also runs on a reset and a change of zoo, so it must replace everything that belongs to the
// previous zoo. The income loaded here is the stored one; UpdateZooEarning computes it afresh near
// the end.
void Game::CreateZoo() {
  const int z = Defines::iActiveZoo;
  // A zoo scene loaded without a chosen layout shows the active zoo's own.
  if (Defines::iTileType.size() < TILES_COUNT) Defines::iTileType = Defines::ZooLayout(z);
  Defines::nbGainPerMinute = Defines::FromPair(Defines::data.fIncomePerZoo[z]);
  Defines::_nbTotalCoins = Defines::FromPair(Defines::data.fMoneyPerZoo[z]);
  if (_imgMainBuilding && z < static_cast<int>(_sprBuildings.size()))
    _imgMainBuilding->sprite = _sprBuildings[z];
  int mended = 0;
  for (int i = 0; i < TILES_COUNT; ++i) {
    ZooTile* tile = _ztAllTiles[i];
    if (!tile) continue;
    const int t = Defines::iTileType[i];
    // The habitat's index into the picture and cost tables: a type equal to TILE_OUTLET gives 0.
    // Parks, the centre and empty tiles give a negative value and so get no thumbnail and a null
    // cost.
    const int o = t - Defines::TILE_OUTLET;
    mended += tile->SetTile(t, i, o >= 0 ? _sprOutletThumbnail[o] : engine::Sprite{},
                            GetSpritesByIdx(t), o >= 0 ? &Defines::nbStartCost[o] : nullptr, o,
                            t == Defines::TILE_CENTER ? sprCenter[z & 1] : engine::Sprite{},
                            GetParkSprite(t));
  }
  if (mended > 0)
    engine().log().warning("the stored earnings of " + std::to_string(mended) +
                           " habitats of zoo " + std::to_string(z + 1) +
                           " did not follow from their levels and were computed again");
  CreateStands();
  Defines::fBusFrequency = Defines::SECONDS_PER_MINUTE / float(Defines::data.iBusFrequency[z]);
  CreatePeoples();
  // Places the visitors at once instead of after the first PEOPLE_PERIOD. It needs the tile loop
  // above, because SetTile prepares the walking points.
  RegeneratePeoples();
  if (wbScript) wbScript->CloseWindow();
  if (tScript) tScript->CloseTutorial();
  const bool penguinBuilt = Defines::data.iZooData[0][Defines::PENGUIN_TILE] != 0;
  // The zoo's tutorial runs in the first season only: later ones begin without the penguins.
  if (z != 0 || penguinBuilt || Season::Number() > 1) {
    // CheckWelcome gets the income as it was stored at the last visit, since the bonuses and the
    // sum are worked out only below.
    if (wbScript && !(tScript && tScript->IsActive()))
      wbScript->CheckWelcome(Defines::nbGainPerMinute);
  } else if (tScript) {
    tScript->ShowTutorial(
        true, [this] { Phase2Tutorial(); }, _tBasePosition, 0, false);
  }
  // The multipliers and the payouts per minute must be set first: UpdateZooEarning has each built
  // habitat multiply by the former and divide by the latter.
  CalculateBonuses();
  UpdateZooEarning();
  OpenBoardAtTheHabitats();
  if (_mbScript) _mbScript->CreateBonusCost();
}

// If the content, its parent or the parent's scroll view is missing, the board stays where it is.
void Game::OpenBoardAtTheHabitats() {
  if (!_tContent || !_tContent->parent()) return;
  const auto* scroll = _tContent->parent()->get<engine::ScrollView>();
  if (!scroll) return;
  const float y =
      OpeningContentY(_ztAllTiles, _tContent->parent()->size.y, scroll->minY, scroll->maxY);
  _tContent->localPosition = {0, y, 0};
}

void Game::LoadNewZoo() {
  CreateZoo();
}

// Turns the active zoo's research levels into multipliers. Several tables meet here: the slot
// picks the research item, the item's level gives the value, and the value is stored under the
// slot. Both loops include their last slot.
void Game::CalculateBonuses() {
  const int z = Defines::iActiveZoo;
  auto set = [z](int slot) {
    const int level = Defines::data.iBonusLevels[z][core::researchItemOfSlot(slot)];
    Defines::fBonusMultipliers[slot] = Defines::MultiplierSlotValue(slot, level);
  };
  for (int slot = Defines::BONUS_BABY; slot <= Defines::BONUS_MEDICATION; ++slot) set(slot);
  // Converts seconds between payouts into payouts per minute: a period of 20 gives 60 / 20 = 3.
  // The period must not be 0.
  Defines::fBusFrequency = Defines::SECONDS_PER_MINUTE / float(Defines::data.iBusFrequency[z]);
  for (int slot = Defines::BONUS_FREQUENCY; slot <= Defines::BONUS_CASH; ++slot) set(slot);
}

// Rebuilds the zoo's income from its built habitats, then derives the tap gain from it and stores
// the income for the next CreateZoo. Call it after anything that changes a level or a multiplier,
// or the header, taps and stand payouts keep using the old sum.
void Game::UpdateZooEarning() {
  const int z = Defines::iActiveZoo;
  Defines::nbGainPerMinute.Reset();
  for (ZooTile* tile : _ztAllTiles) {
    if (!tile || !tile->IsEnclosureActive()) continue;
    tile->UpdateEarnings();
    Defines::nbGainPerMinute.Add(tile->_nbGainPerMinute);
  }
  CopyNumber(Defines::nbGainPerMinute, Defines::TAP_GAIN, 1);
  Season::Unraise(Defines::TAP_GAIN);  // taps are paid from the income before the stars
  Defines::TAP_GAIN.SetPerc(Defines::data.iTapPercent[z]);
  Defines::data.fIncomePerZoo[z] = Defines::ToPair(Defines::nbGainPerMinute);
  Defines::SaveData();
}

// Refreshes the habitats' own gains only; the zoo's sum, the tap gain and the stored income stay
// as they were until UpdateZooEarning runs.
void Game::UpdateEarningValuesByBonuses() {
  for (ZooTile* tile : _ztAllTiles)
    if (tile && tile->IsEnclosureActive()) tile->UpdateEarnings();
}

void Game::UpdateTime() {
  _fTimer += engine().deltaTime();
  const int period = Defines::data.iBusFrequency[Defines::iActiveZoo];
  if (_fTimer <= float(period)) return;
  Defines::_nbSum.Reset();
  // Subtracting keeps the overshoot, so payouts do not drift: with a period of 20, a timer of 20.4
  // goes on from 0.4. One payout is made per frame; after a long frame with the timer at 45, the
  // next frame pays again from 25 and leaves 5.
  _fTimer -= float(period);
  for (ZooTile* tile : _ztAllTiles) {
    if (!tile || !tile->IsEnclosureActive()) continue;
    Defines::_nbSum.Add(tile->_nbGainPerSecond);
    if (_fsScript)
      _fsScript->EmitText(tile->_nbGainPerSecond.GetString(), tile->object().worldPosition());
  }
  Defines::_nbTotalCoins.Add(Defines::_nbSum);
  Tally::Earned(Defines::_nbSum);
  // The money has changed, so the upgrade window must check its button colour again; one tile is
  // asked to pass that on.
  if (_ztAllTiles[0]) _ztAllTiles[0]->UpdateTexts();
}

void Game::CheckUpgrades() {
  for (int i = 0; i < TILES_COUNT; ++i)
    if (_ztAllTiles[i]) _ztAllTiles[i]->CheckUpgrade(i);
}

void Game::ClickForGain() {
  Defines::_nbTotalCoins.Add(Defines::TAP_GAIN);
  AudioManager::Play(engine::synth::kTap);
  Tally::Earned(Defines::TAP_GAIN);
  Tally::Tap();
  if (_ztAllTiles[0]) _ztAllTiles[0]->UpdateTexts();
  if (_fsScript) {
    const engine::Vec2 at = engine().input().pointer();
    _fsScript->EmitText(Defines::TAP_GAIN.GetString(), {at.x, at.y, 0});
  }
}

// Pays iStandMultiplicator minutes of income: 1,000 per minute and a multiplier of 5 give 5,000.
// Mul works in place, hence the copy; multiplying nbGainPerMinute itself would raise the zoo's
// income.
void Game::GainUpgrade(engine::Vec2 vec) {
  CopyNumber(Defines::nbGainPerMinute, _nbStandsAmount, 2);
  _nbStandsAmount.Mul(float(Defines::iStandMultiplicator), true);
  Defines::_nbTotalCoins.Add(_nbStandsAmount);
  AudioManager::Play(engine::synth::kCollect);
  Tally::Earned(_nbStandsAmount);
  if (_fsScript) _fsScript->EmitText(_nbStandsAmount.GetString(), {vec.x, vec.y, 0});
}

// Clears the active zoo's records first and rebuilds last, because CreateZoo reads money, income
// and tile stages back from those records.
void Game::ResetLevel() {
  const int z = Defines::iActiveZoo;
  for (size_t j = 0; j < _goStands.size() && j < Defines::data.iStandActive[z].size(); ++j)
    Defines::data.iStandActive[z][j] = 0;
  for (int tile = 0; tile < TILES_COUNT; ++tile) {
    Defines::data.iZooData[z][tile] = 0;
    Defines::data.iZooData2[z][tile] = 0;
  }
  Defines::ResetMoneyPerZoo();
  RefreshHeader();
  Defines::data.iPeoplePerZoo[z] = 25;
  Defines::data.iTapPercent[z] = 1;
  Defines::ResetEarningsOutlet();
  Defines::ResetMainBuilding();
  Defines::SaveData();
  if (tScript) tScript->ResetTutorial();
  if (_mbScript) _mbScript->CreateBonusCost();
  CreateStands();
  RegeneratePeoples();
  Defines::_nbTotalCoins = Numbers(500, 0, 2);
  CreateZoo();
}

void Game::CallMenu() {
  // The time is stored while this scene and its window still exist.
  if (wbScript) wbScript->SaveTime();
  engine().loadScene("MainMenu");
}

void Game::CallPause() {
  if (pScript) pScript->OpenWindow();
}

void Game::ClickOnTile(int idx) {
  if (idx >= 0 && idx < TILES_COUNT && _ztAllTiles[idx]) _ztAllTiles[idx]->ClickOnTile();
}

void Game::SaveTimeForOffline() {
  if (wbScript) wbScript->SaveTime();
}

// Offset 0 from TILE_OUTLET gives sprOutlet1 and offset 11 gives sprOutlet12, so the table must
// keep that order. Other types get a static empty list, which keeps the returned reference valid.
const std::vector<engine::Sprite>& Game::GetSpritesByIdx(int animal) const {
  static const std::vector<engine::Sprite> none;
  static constexpr std::array<std::vector<engine::Sprite> Game::*, 12> byType{
      &Game::sprOutlet1, &Game::sprOutlet2,  &Game::sprOutlet3,  &Game::sprOutlet4,
      &Game::sprOutlet5, &Game::sprOutlet6,  &Game::sprOutlet7,  &Game::sprOutlet8,
      &Game::sprOutlet9, &Game::sprOutlet10, &Game::sprOutlet11, &Game::sprOutlet12};
  const int o = animal - Defines::TILE_OUTLET;
  return o >= 0 && o < 12 ? this->*byType[o] : none;
}

engine::Sprite Game::GetParkSprite(int idx) const {
  switch (idx) {
    case Defines::TILE_PARK:
    // Both types share one picture; ZooTile::SetTile turns the second by 180 degrees.
    case Defines::TILE_PARK2:
      return sprParks[0];
    case Defines::TILE_PARK3:
      return sprParks[1];
    case Defines::TILE_PARK4:
      return sprParks[2];
    case Defines::TILE_PARK5:
      return sprParks[3];
    default:
      return {};
  }
}

// Losing focus stores the time and regaining it checks for offline earnings, except during the
// tutorial. If CheckWelcome returns true, an open pause menu is closed to make way for it.
void Game::onFocus(bool focused) {
  if (!focused) {
    SaveTimeForOffline();
    return;
  }
  if (tScript && tScript->IsActive()) return;
  if (wbScript && wbScript->CheckWelcome(Defines::nbGainPerMinute) && pScript &&
      pScript->IsActive())
    pScript->CloseWindow();
}

// Leaving the zoo in any way stores the time, so that the next visit pays for the time away.
void Game::onPause(bool paused) {
  // The money is written on pausing and on resuming alike; the time only on pausing.
  Defines::SaveTotalCoins();
  if (paused) SaveTimeForOffline();
}

void Game::onQuit() {
  Defines::SaveTotalCoins();
  SaveTimeForOffline();
}

void Game::requireReferences(engine::SceneReferences& references) const {
  references.require(_imgMainBuilding, "_imgMainBuilding");
  references.requireEach(_ztAllTiles, "_ztAllTiles");
  references.requireEach(_goStands, "_goStands");
  references.require(_fsScript, "_fsScript");
  references.require(_lblTotalCoins, "_lblTotalCoins");
  references.require(_lblGainPerMinute, "_lblGainPerMinute");
  references.require(peopleHolder, "peopleHolder");
  references.require(entraceScript, "entraceScript");
  references.require(trafficScript, "trafficScript");
  references.require(_mbScript, "_mbScript");
  references.require(wbScript, "wbScript");
  references.require(pScript, "pScript");
  references.require(tScript, "tScript");
  references.require(_goUnlockWindow, "_goUnlockWindow");
  references.require(_tContent, "_tContent");
  references.require(_tBasePosition, "_tBasePosition");
  references.require(goButtonSettings, "goButtonSettings");
  references.require(goButtonTutorial, "goButtonTutorial");
  references.require(_goTutorialButton, "_goTutorialButton");
}
