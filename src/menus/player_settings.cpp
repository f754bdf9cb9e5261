#include "menus/player_settings.h"

#include <algorithm>
#include <string>

#include "core/defines.h"
#include "core/numbers.h"
#include "core/pref_keys.h"
#include "engine/components.h"
#include "engine/engine.h"
#include "engine/prefs.h"
#include "menus/statistics_window.h"
#include "text/button_text.h"
#include "text/localization_manager.h"

namespace {

bool BatterySaverOn(const engine::Prefs& prefs) {
  return prefs.getInt(PrefKeys::BATTERY_SAVER, PrefKeys::BATTERY_SAVER_DEFAULT) != 0;
}

// 12.3 quadrillion reads "12.3q", "1.23e16" or "12.3e15".
std::string SampleAmount() {
  return Numbers(12.3f, 15, 2).GetNbAsString();
}

}  // namespace

void PlayerSettings::SwitchEffects() {
  Defines::SetEffects(!Defines::bEffects);
  Refresh();
}

void PlayerSettings::SwitchBatterySaver() {
  engine::Prefs& prefs = engine().prefs();
  prefs.setInt(PrefKeys::BATTERY_SAVER, BatterySaverOn(prefs) ? 0 : 1);
  Refresh();
}

void PlayerSettings::NextNotation() {
  const int next = (static_cast<int>(Numbers::CurrentNotation()) + 1) % core::kNotationCount;
  Defines::SetNotation(static_cast<core::Notation>(next));
  Refresh();
  if (aShownAgain) aShownAgain();
}

void PlayerSettings::NextLanguage() {
  LocalizationManager& texts = LocalizationManager::i();
  const auto& list = LocalizationManager::choosable;
  const auto at = std::find(list.begin(), list.end(), texts.currentLanguage());
  const auto next = at == list.end() || at + 1 == list.end() ? list.begin() : at + 1;
  if (!texts.SetLanguage(*next)) return;
  Defines::SetLanguage(std::string(*next));
  Numbers::SetDisplay(Numbers::CurrentNotation(), LocalizationManager::DecimalSeparatorOf(*next));
  RefreshTexts(engine());
  Refresh();
  if (aShownAgain) aShownAgain();
}

void PlayerSettings::OpenStatistics() {
  if (_swScript) _swScript->OpenWindow();
}

bool PlayerSettings::HandleBack() {
  if (!_swScript || !_swScript->IsActive()) return false;
  _swScript->CloseWindow();
  return true;
}

void PlayerSettings::Refresh() {
  if (imgEffects) imgEffects->sprite = Defines::bEffects ? sprSwitch[0] : sprSwitch[1];
  if (imgBattery)
    imgBattery->sprite = BatterySaverOn(engine().prefs()) ? sprSwitch[0] : sprSwitch[1];
  if (txtNotation) txtNotation->text = SampleAmount();
  if (txtLanguage)
    txtLanguage->text = LocalizationManager::NativeName(LocalizationManager::i().currentLanguage());
}
