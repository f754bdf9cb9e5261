/*
 * Works out what a zoo earned while the player was away, offers it in a window and pays it when
 * the window closes. The check reads the zoo's stored stamp, measures the absence, caps the paid
 * seconds, fills the labels and stamps the time anew. The amount and the seconds away stay in
 * members until closing, which adds the amount to the coins, records it in the tally and saves.
 */
#include "windows/welcome_back.h"

#include <algorithm>

#include "core/defines_saves.h"
#include "core/defines_state.h"
#include "core/season.h"
#include "core/tally.h"
#include "engine/components.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/synth.h"
#include "fx/audio_manager.h"
#include "text/lstring.h"
#include "windows/research_items.h"
#include "windows/window_texts.h"

namespace {

// In seconds. A shorter absence, or a negative one after the clock was set back, opens no window
// and leaves the stored stamp unchanged.
constexpr double kMinimumAbsence = 5.0;

}  // namespace

void WelcomeBack::update(float) {
  if (goSelf->activeSelf() && engine().input().backPressed()) CloseWindow();
}

void WelcomeBack::SaveTime() {
  dt = engine().clock().now();
  auto& row = Defines::lvlData.iTimeSave[Defines::iActiveZoo];
  row[0] = dt.year;
  row[1] = dt.month;
  row[2] = dt.day;
  row[3] = dt.hour;
  row[4] = dt.minute;
  row[5] = dt.second;
  // Marks the row as UTC. LoadTime treats a row without this mark as local time and converts it,
  // so either kind can be compared with the clock.
  row[6] = core::kUtcStamp;
  Defines::SaveGameData();
}

void WelcomeBack::LoadTime() {
  const auto& row = Defines::lvlData.iTimeSave[Defines::iActiveZoo];
  const engine::DateTime stored{row[0], row[1], row[2], row[3], row[4], row[5]};
  // Year 0 is the absent stamp; a damaged one is treated the same, as an absence of 0 seconds.
  if (row[0] != 0 && !stored.isValid())
    engine().log().warning("offline earnings: the stored time stamp is not a date; ignored");
  const engine::Clock& clock = engine().clock();
  if (row[0] == 0 || !stored.isValid())
    _dtLastTime = clock.now();
  else
    _dtLastTime = row[6] == core::kUtcStamp ? stored : clock.utcOfLocal(stored);
}

bool WelcomeBack::CheckWelcome(Numbers n) {
  LoadTime();
  dt = engine().clock().now();
  const double exactSpan = dt.secondsSince(_dtLastTime);
  if (exactSpan < kMinimumAbsence) return false;
  const auto span = static_cast<int64_t>(exactSpan);  // whole seconds, toward zero
  iSecondsAway = span;

  _nbOfflineEarning = Numbers(n.GetBaseVal(), n.GetExpVal(), 2);
  BuildTimeText(span);
  // The cap before the season's adjustment is (level + 1) shares: research level 0 still pays for
  // one share of time, level 3 for four.
  iMaxSeconds = Season::AwayCapSeconds(
      Defines::data.iBonusLevels[Defines::iActiveZoo][research::kCashRegisterItem] *
          research::kAwaySecondsPerLevel +
      research::kAwaySecondsPerLevel);
  const int seconds = static_cast<int>(std::min<int64_t>(iMaxSeconds, span));
  ShowLimit(span > iMaxSeconds);
  // The gain is per minute, so it is multiplied by the paid seconds and divided by 60: 120 per
  // minute over 90 seconds gives 10800 / 60 = 180.
  _nbOfflineEarning.Mul(static_cast<float>(seconds), true);
  _nbOfflineEarning.Div(60, true);
  txtTimeAway->text = _sb;
  txtEarning->text = _nbOfflineEarning.GetNbAsString();
  OpenWindow();
  SaveTime();
  return true;
}

void WelcomeBack::ShowLimit(bool reached) {
  if (txtPaidFor) {
    BuildTimeText(iMaxSeconds);
    txtPaidFor->text = WindowText(LString::PAID_FOR) + " " + _sb;
    txtPaidFor->object().setActive(reached);
    // The text buffer was borrowed for the paid time. Restoring the whole absence here matters
    // because CheckWelcome copies the buffer to its label afterwards; iSecondsAway must therefore
    // be set before this call.
    BuildTimeText(iSecondsAway);
  }
  if (txtLimitHint) txtLimitHint->object().setActive(reached);
}

void WelcomeBack::BuildTimeText(int64_t span) {
  // The whole absence as hh:mm:ss: the hours count on past a day, so hours away never read as
  // seconds away (the amount may be capped, the time shown is the real one).
  const int64_t hours = span / 3600;
  // For example, 93784 seconds become 26 hours, 3 minutes and 4 seconds, shown as 26:03:04.
  const int64_t minutes = span / 60 % 60;
  const int64_t seconds = span % 60;
  _sb.clear();
  for (const int64_t part : {hours, minutes, seconds}) {
    if (!_sb.empty()) _sb += ':';
    if (part < 10) _sb += '0';
    _sb += std::to_string(part);
  }
}

void WelcomeBack::OpenWindow() {
  goSelf->setActive(true);
}

void WelcomeBack::CloseWindow() {
  // Pays only while the window is shown, so a second close request cannot add the same amount
  // again.
  if (!goSelf->activeSelf()) return;
  SaveTime();
  goSelf->setActive(false);
  Defines::_nbTotalCoins.Add(_nbOfflineEarning);
  AudioManager::Play(engine::synth::kCollect);
  Tally::Earned(_nbOfflineEarning);
  Tally::Away(iSecondsAway, _nbOfflineEarning);
  // The stamp above already moved past this absence, so the payout must reach the file too.
  Defines::SaveTotalCoins();
}

bool WelcomeBack::IsActive() const {
  return goSelf->activeSelf();
}

void WelcomeBack::requireReferences(engine::SceneReferences& references) const {
  references.require(goSelf, "goSelf");
  references.require(txtEarning, "txtEarning");
  references.require(txtTimeAway, "txtTimeAway");
}
