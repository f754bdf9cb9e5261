/*
 * Builds the one-line effect text of a research item in the active zoo. ResearchEffectText reads
 * the owned level, caps the added levels at the item's maximum and picks one of four forms: tap
 * percentage, payout interval, away time or earnings percentage. Each form hands Change the value
 * now and the value after, with a flag that decides whether the second one is shown.
 */
#include "windows/research_effects.h"

#include <algorithm>
#include <cmath>

#include "core/defines.h"
#include "core/defines_state.h"
#include "core/research_table.h"
#include "text/localization_manager.h"
#include "text/lstring.h"
#include "windows/research_items.h"
#include "windows/window_texts.h"

namespace {

constexpr int kAwayMinutesPerLevel = research::kAwaySecondsPerLevel / 60;

int Zoo() {
  return Defines::iActiveZoo;
}

std::string Percent(int percent) {
  return std::to_string(percent) + " %";
}

std::string Signed(int percent) {
  return "+" + Percent(percent);
}

// m:ss for seconds, h:mm for minutes: times that read the same in every language.
std::string Clock(int whole, int parts) {
  // The second part is padded to two digits: 1 and 5 give 1:05.
  return std::to_string(whole) + (parts < 10 ? ":0" : ":") + std::to_string(parts);
}

std::string Change(std::string_view caption, const std::string& now, const std::string& after,
                   bool changes) {
  std::string text = WindowText(caption) + " " + now;
  // The arrow points from the value now to the value after, in the direction the line reads.
  const char* arrow = LocalizationManager::i().RightToLeft() ? " \u2190 " : " \u2192 ";
  if (changes) text += arrow + after;
  return text;
}

}  // namespace

std::string ResearchEffectText(int item, int added) {
  const int level = Defines::data.iBonusLevels[Zoo()][item];
  const int next = std::min(level + added, Defines::iMaxBonus[item]);
  const bool changes = next > level;
  if (item == research::kTapItem) {
    const int percent = Defines::data.iTapPercent[Zoo()];
    return Change(LString::TAP_EARNINGS, Percent(percent),
                  Percent(percent + research::kTapPercentPerLevel * (next - level)), changes);
  }
  if (item == research::kFrequencyItem) {
    const int interval = Defines::data.iBusFrequency[Zoo()];
    // The interval stops at the shortest: 12 seconds with five more levels gives 10, not 7. Once
    // it is there, no arrow appears even if levels remain.
    const int after = std::max(research::kShortestInterval, interval - (next - level));
    return Change(LString::PAYOUT_EVERY, Clock(interval / 60, interval % 60),
                  Clock(after / 60, after % 60), changes && after < interval);
  }
  if (item == research::kCashRegisterItem) {
    // Level 0 already has one step, hence the + 1: level 2 gives 90 minutes, shown as 1:30.
    const int now = (level + 1) * kAwayMinutesPerLevel, after = (next + 1) * kAwayMinutesPerLevel;
    return Change(LString::AWAY_LIMIT, Clock(now / 60, now % 60), Clock(after / 60, after % 60),
                  changes);
  }
  // Every other item raises the earnings by its slot's step a level.
  const float step = Defines::iBonusModifier2[size_t(core::slotOfResearchItem(item))];
  // Rounded, not cut, so a float product just under 30 reads 30 and not 29.
  auto percentAt = [step](int at) { return int(std::lround(step * float(at) * 100)); };
  return Change(LString::EARNINGS, Signed(percentAt(level)), Signed(percentAt(next)), changes);
}
