#include "windows/bonus_wheel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/defines_state.h"
#include "core/number_text.h"
#include "core/numbers.h"
#include "core/pref_keys.h"
#include "core/tally.h"
#include "engine/components.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "engine/synth.h"
#include "fx/audio_manager.h"
#include "text/lstring.h"
#include "windows/window_texts.h"
#include "zoo/game.h"

namespace {

constexpr int kBonusSeconds = 300;

// The factor in the form the wheel's segments show it, on the badge as in the result.
std::string FactorText(float factor) {
  std::string text;
  core::appendFactor(text, factor, Numbers::DecimalSeparator());
  return text;
}
constexpr int kSegments = 20;
constexpr float kSegmentDegrees = 18;
constexpr float kDotRadius = 335;
constexpr float kLabelRadius = 200;
// The pointer rests at least this far from a segment border.
constexpr float kBorderMargin = 2;
constexpr float kClearStep = 0.0004f;
constexpr int kClearTries = 100;

// Stays true for a bonus whose time has run out until UpdateBonusTime has cleared the start.
bool BonusRunning() {
  return !(Defines::_dt == engine::DateTime::minValue());
}

void SetButton(engine::Image& image, engine::Color color, bool enabled) {
  image.color = color;
  if (auto* button = image.object().get<engine::Button>()) button->enabled = enabled;
}

int Stored(const engine::Prefs& prefs, const char* key) {
  return prefs.getInt(key, PrefKeys::BONUS_WHEEL_TIME_DEFAULT);
}

void UpdateZooEarning() {
  if (Game::instance) Game::instance->UpdateZooEarning();
}

}  // namespace

// Segment 0 is centred on angle 0, so half a segment is added before dividing. For -609.75 the
// remainder is -249.75, cut to 249, and (249 + 9) / 18 gives segment 14; for 355 the division
// gives 20, which wraps to 0.
int BonusWheel::SegmentAt(float angle) {
  const int d = std::abs(static_cast<int>(std::fmod(angle, 360.0f)));
  // The last half segment before a full turn is the first segment again.
  return (d + 9) / 18 % kSegments;
}

// Repeats the arithmetic of Step in the same order, turning first and slowing after. If the two
// drift apart, the wheel no longer rests where ClearIncrement checked.
float BonusWheel::RestAngle(float angle, float increment) {
  for (; increment > 0; increment -= kStepSeconds) angle -= increment;
  return angle;
}

bool BonusWheel::ClearOfBorders(float angle, float margin) {
  // Degrees past the lower border of the segment: an angle of -18 gives 9, the middle, and -27
  // gives 0, exactly on a border.
  const float within = std::fmod(std::fabs(angle) + kSegmentDegrees / 2, kSegmentDegrees);
  return within >= margin && within <= kSegmentDegrees - margin;
}

float BonusWheel::ClearIncrement(float angle, float increment) {
  // The rest angle moves about 60 * increment degrees for a unit of increment, so a change far
  // below one hundredth moves it across a border's margin; such a change is not visible.
  // Tries ever larger changes, up and down in turn.
  for (int k = 0; k <= kClearTries; ++k) {
    // The changes run 0, +0.0004, -0.0004, +0.0008 and so on, so the first one that fits is also
    // the smallest.
    const float change = (k % 2 ? 1.0f : -1.0f) * float((k + 1) / 2) * kClearStep;
    if (ClearOfBorders(RestAngle(angle, increment + change), kBorderMargin))
      return increment + change;
  }
  return increment;
}

void BonusWheel::start() {
  _iBonusTime = kBonusSeconds;
  // A drawn starting angle, so the first spin in a zoo can land on any segment; the pointer
  // starts inside a segment, clear of its borders.
  engine::Random& random = engine().random();
  _fWheelAngle =
      -(kSegmentDegrees * float(random.between(0, kSegments - 1)) + float(random.between(-6, 6)));
  vecWheelAngle.z = _fWheelAngle;
  // Must come before InitButton, which decides from Defines::_dt whether to show a running bonus.
  RestoreBonus();
  txtPercent->object().setActive(false);
  txtTimer->object().setActive(false);
  PlaceDots();
  InitButton();
}

void BonusWheel::RestoreBonus() {
  engine::Prefs& prefs = engine().prefs();
  // The year alone marks a stored bonus. Ending one deletes just this key, so the other keys may
  // still hold old values.
  if (prefs.getInt(PrefKeys::BONUS_WHEEL_YEAR, PrefKeys::BONUS_WHEEL_MISSING_YEAR) ==
      PrefKeys::BONUS_WHEEL_MISSING_YEAR)
    return;
  const engine::DateTime started{
      Stored(prefs, PrefKeys::BONUS_WHEEL_YEAR),   Stored(prefs, PrefKeys::BONUS_WHEEL_MONTH),
      Stored(prefs, PrefKeys::BONUS_WHEEL_DAY),    Stored(prefs, PrefKeys::BONUS_WHEEL_HOUR),
      Stored(prefs, PrefKeys::BONUS_WHEEL_MINUTE), Stored(prefs, PrefKeys::BONUS_WHEEL_SECOND)};
  const float factor =
      prefs.getFloat(PrefKeys::BONUS_WHEEL_FACTOR, PrefKeys::BONUS_WHEEL_FACTOR_DEFAULT);
  // A stamp that is no date, or the no-bonus date itself, would leave a factor with no end.
  if (!started.isValid() || started == engine::DateTime::minValue()) {
    engine().log().warning("lucky wheel: the stored bonus start is not a date; no bonus");
    return;
  }
  // Written as a negated range so that a NaN, which fails both comparisons, is refused as well.
  if (!(factor >= 1.0f && factor <= 2.0f)) {
    engine().log().warning("lucky wheel: the stored bonus factor is out of range; no bonus");
    return;
  }
  // A stamp without the UTC mark is taken as local time and converted, since the countdown
  // compares it with the clock in UTC. A bonus that has already run out is restored too; the first
  // UpdateBonusTime then ends it.
  const bool inUtc = prefs.getInt(PrefKeys::BONUS_WHEEL_UTC, 0) == core::kUtcStamp;
  Defines::_dt = inUtc ? started : engine().clock().utcOfLocal(started);
  Defines::strBonusWheelPerc =
      prefs.getString(PrefKeys::BONUS_WHEEL_TEXT, PrefKeys::BONUS_WHEEL_TEXT_DEFAULT);
  Defines::fWheelBonusMultiplicator = factor;
  UpdateZooEarning();
}

void BonusWheel::update(float) {
  // The wheel goes first: if it closes the window and starts a bonus, the timer text is written in
  // the same frame.
  UpdateWheel();
  UpdateBonusTime();
}

void BonusWheel::OpenWindow() {
  // Chosen at each opening, so a decimal separator changed since the last one shows on the disc.
  if (auto* disc = tWheel->get<engine::Image>())
    disc->sprite = sprDiscs[Numbers::DecimalSeparator() == ',' ? 1 : 0];
  imgButton->sprite = sprPlayButton[0];
  if (auto* button = imgButton->object().get<engine::Button>()) button->enabled = true;
  txtTimer->object().setActive(false);
  if (txtResult) txtResult->object().setActive(false);
  goSelf->setActive(true);
}

void BonusWheel::Spin() {
  fChangeTime = fDefault;
  iCnt = 1;
  imgButton->sprite = sprPlayButton[1];
  if (auto* button = imgButton->object().get<engine::Button>()) button->enabled = false;
  const int r = engine().random().between(1, 3);
  iSelectedBonus = -1;
  // With reduced motion the wheel turns a short while, as far as a clear result needs.
  const float share = engine().tweens().reducedMotion() ? kReducedSpinShare : 1;
  increment = ClearIncrement(_fWheelAngle, (4 + 0.5f * r) * share);
  stepTime = 0;
  bSpin = true;
}

void BonusWheel::CloseWindow() {
  // The window stays open while the wheel turns.
  if (iSelectedBonus == -1) return;
  // bSpin is still set when the wheel has come to rest but its result has not been granted.
  // ApplyResult clears it, so closing early grants the bonus once and closing again grants
  // nothing.
  if (bSpin) ApplyResult(iSelectedBonus);
  // Stops the automatic closing from firing later on a window the player has already closed.
  resultTime = 0;
  goSelf->setActive(false);
  txtTimer->text = "00:00:00";
  txtTimer->object().setActive(BonusRunning());
}

void BonusWheel::ApplyResult(int k) {
  Defines::strBonusWheelPerc = std::to_string(iPerc[k]) + " %";
  txtPercent->text = FactorText(fPerc[k]);
  txtPercent->object().setActive(true);
  SetButton(*imgWheelButton, colInactive, false);
  SetTime(kBonusSeconds);
  Defines::fWheelBonusMultiplicator = fPerc[k];
  Tally::WheelWon(fPerc[k]);
  bSpin = false;
  UpdateZooEarning();
  engine().prefs().setString(PrefKeys::BONUS_WHEEL_TEXT, Defines::strBonusWheelPerc);
  engine().prefs().setFloat(PrefKeys::BONUS_WHEEL_FACTOR, Defines::fWheelBonusMultiplicator);
}

bool BonusWheel::IsActive() const {
  return goSelf->activeSelf();
}

// Lays the children of goDots on a circle, the first at 90 degrees and each next one 18 degrees
// further, so child 5 lies at 180 degrees, directly at c.x - 335. Labels go on a smaller circle at
// the same angles, turned to match.
void BonusWheel::PlaceDots() {
  const engine::Vec3 c = goDots->localPosition;
  const size_t n = goDots->childCount();
  imgDots.clear();
  for (size_t i = 0; i < n; ++i) {
    const float degrees = 90 + kSegmentDegrees * static_cast<float>(i);
    const float a = degrees * std::numbers::pi_v<float> / 180;
    engine::Object& dot = goDots->child(i);
    dot.localPosition = {c.x + kDotRadius * std::cos(a), c.y + kDotRadius * std::sin(a), c.z};
    if (i < goText->childCount()) {
      engine::Object& label = goText->child(i);
      label.localPosition = {c.x + kLabelRadius * std::cos(a), c.y + kLabelRadius * std::sin(a),
                             c.z};
      label.localEuler = {0, 0, degrees};
    }
    // The first dot is placed but left out of the blinking. Null images are kept, as the position
    // in the list decides which sprite a light gets.
    if (i >= 1) imgDots.push_back(dot.get<engine::Image>());
  }
  tWheel->localEuler = vecWheelAngle;
  for (size_t j = 0; j < imgDots.size(); ++j)
    if (imgDots[j]) imgDots[j]->sprite = sprDots[j % 2];
}

// Blinking slows as the spin goes on, because each wait is one frame time longer than the last: at
// 60 frames a second about 0.047, 0.063, then 0.08 seconds.
void BonusWheel::SwapLights() {
  const float dt = engine().deltaTime();
  fChangeTime -= dt;
  if (fChangeTime > 0) return;
  iLightPhase = 1 - iLightPhase;
  for (size_t j = 0; j < imgDots.size(); ++j)
    if (imgDots[j])
      imgDots[j]->sprite = iLightPhase != static_cast<int>(j % 2) ? sprDots[1] : sprDots[0];
  fChangeTime = fDefault + dt * static_cast<float>(iCnt);
  ++iCnt;
}

void BonusWheel::UpdateWheel() {
  if (resultTime > 0) {
    resultTime -= engine().deltaTime();
    if (resultTime <= 0) CloseWindow();
  }
  if (increment <= 0) return;
  // A turning wheel wants every frame drawn.
  engine().keepLively();
  stepTime += engine().deltaTime();
  // A frame of 0.04 seconds from a standing start runs two steps and carries about 0.007 seconds
  // over to the next frame.
  while (increment > 0 && stepTime >= kStepSeconds) {
    stepTime -= kStepSeconds;
    Step();
  }
  // Between steps the disc is drawn where the running step has brought it so far.
  vecWheelAngle.z =
      increment > 0 ? _fWheelAngle - increment * stepTime / kStepSeconds : _fWheelAngle;
  tWheel->localEuler = vecWheelAngle;
  SwapLights();
}

void BonusWheel::Step() {
  const int before = SegmentAt(_fWheelAngle);
  _fWheelAngle -= increment;
  increment -= kStepSeconds;
  // A step turns less than 6 degrees, so it can cross one border at most and one tick is enough.
  if (SegmentAt(_fWheelAngle) != before) AudioManager::Play(engine::synth::kTick);
  if (increment <= 0) {
    // Has to be set before AnnounceResult, which looks up the factor with it.
    iSelectedBonus = SegmentAt(_fWheelAngle);
    AnnounceResult();
  }
}

void BonusWheel::AnnounceResult() {
  AudioManager::Play(engine::synth::kRightPlace);
  resultTime = kResultSeconds;
  if (!txtResult) return;
  const std::string factor = FactorText(fPerc[iSelectedBonus]);
  const std::string lasts = std::to_string(kBonusSeconds / 60) + ":00";
  txtResult->text = WindowUpperText(LString::EARNINGS) + " " + factor + " \u00B7 " + lasts;
  txtResult->object().setActive(true);
}

void BonusWheel::UpdateBonusTime() {
  if (!BonusRunning()) return;
  const int64_t remaining = RemainingSeconds();
  // Zero still counts as running, so the bonus ends once 301 whole seconds have passed.
  if (remaining >= 0) {
    txtTimer->text = CountdownText(remaining);
    return;
  }
  // InitButton and ApplyResult grey the button for a running bonus, so it is not white when the
  // time runs out.
  if (imgWheelButton->color == engine::kWhite) return;
  txtTimer->object().setActive(false);
  txtPercent->object().setActive(false);
  SetButton(*imgWheelButton, engine::kWhite, true);
  Defines::fWheelBonusMultiplicator = 1;
  UpdateZooEarning();
  Defines::_dt = engine::DateTime::minValue();
  // An ended bonus is forgotten, so no clock set back can bring it back at the next start.
  engine().prefs().deleteKey(PrefKeys::BONUS_WHEEL_YEAR);
}

void BonusWheel::SetTime(int time) {
  _iBonusTime = time;
  Defines::_dt = engine().clock().now();
  engine::Prefs& prefs = engine().prefs();
  prefs.setInt(PrefKeys::BONUS_WHEEL_YEAR, Defines::_dt.year);
  prefs.setInt(PrefKeys::BONUS_WHEEL_MONTH, Defines::_dt.month);
  prefs.setInt(PrefKeys::BONUS_WHEEL_DAY, Defines::_dt.day);
  prefs.setInt(PrefKeys::BONUS_WHEEL_HOUR, Defines::_dt.hour);
  prefs.setInt(PrefKeys::BONUS_WHEEL_MINUTE, Defines::_dt.minute);
  prefs.setInt(PrefKeys::BONUS_WHEEL_SECOND, Defines::_dt.second);
  // Tells RestoreBonus to take the stored parts as they are, without a conversion from local time.
  prefs.setInt(PrefKeys::BONUS_WHEEL_UTC, core::kUtcStamp);
  CreateText();
}

void BonusWheel::InitButton() {
  const bool running = BonusRunning();
  txtPercent->object().setActive(running);
  txtTimer->object().setActive(running);
  txtPercent->text = FactorText(Defines::fWheelBonusMultiplicator);
  if (running) SetButton(*imgWheelButton, colInactive, false);
  CreateText();
}

void BonusWheel::CreateText() {
  txtTimer->text = CountdownText(RemainingSeconds());
}

int64_t BonusWheel::RemainingSeconds() {
  const double elapsed = engine().clock().now().secondsSince(Defines::_dt);
  // A start ahead of the clock means the clock was set back past it: what the bonus had left
  // cannot be known, so it is over, rather than lasting until the clock catches up.
  if (elapsed < 0) return -1;
  ts = static_cast<int64_t>(elapsed);
  return _iBonusTime - ts;
}

// Returns the shared buffer _sb, which the next call overwrites. 125 seconds give "00:02:05"; the
// fixed "00:0" leaves room for one digit of minutes, so the bonus time must stay below ten
// minutes.
const std::string& BonusWheel::CountdownText(int64_t remaining) {
  const int left = static_cast<int>(std::clamp<int64_t>(remaining, 0, _iBonusTime));
  _iMin = left / 60;
  _iSec = left % 60;
  _sb = "00:0";
  _sb += std::to_string(_iMin);
  _sb += ':';
  if (_iSec < 10) _sb += '0';
  _sb += std::to_string(_iSec);
  return _sb;
}

// txtResult is left out because it is optional: the code tests it before each use.
void BonusWheel::requireReferences(engine::SceneReferences& references) const {
  references.require(goDots, "goDots");
  references.require(tWheel, "tWheel");
  references.require(imgButton, "imgButton");
  references.require(imgWheelButton, "imgWheelButton");
  references.require(txtPercent, "txtPercent");
  references.require(txtTimer, "txtTimer");
  references.require(goSelf, "goSelf");
}
