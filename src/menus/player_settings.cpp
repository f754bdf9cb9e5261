/*
 * Changes the player's settings and moves a whole game in or out as a save code. Each switch
 * stores its new value and then calls Refresh, which redraws the controls from the stored state.
 * An import runs in two steps: Import decodes the code into pending_ and asks, and ConfirmImport
 * keeps the game in place as a file before installing pending_. Both export and import report
 * through Tell.
 */
#include "menus/player_settings.h"

#include <algorithm>
#include <string>

#include "core/defines_saves.h"
#include "core/defines_state.h"
#include "core/game_transfer.h"
#include "core/numbers.h"
#include "core/pref_keys.h"
#include "engine/components.h"
#include "engine/engine.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/prefs.h"
#include "menus/display_prefs.h"
#include "menus/reset_dialog.h"
#include "menus/statistics_window.h"
#include "text/button_text.h"
#include "text/localization_manager.h"
#include "text/lstring.h"
#include "text/text_manager.h"
#include "zoo/game.h"

namespace {

// The switch is kept as an integer, where anything but 0 means on; the default counts until the
// player has chosen.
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

void PlayerSettings::NextTextSize() {
  display_prefs::NextTextSize(engine());
  Refresh();
}

void PlayerSettings::SwitchReducedMotion() {
  display_prefs::SwitchReducedMotion(engine());
  Refresh();
}

void PlayerSettings::NextNotation() {
  // The remainder wraps the last notation to the first: with a count of 3, index 2 gives (2 + 1) %
  // 3 = 0.
  const int next = (static_cast<int>(Numbers::CurrentNotation()) + 1) % core::kNotationCount;
  Defines::SetNotation(static_cast<core::Notation>(next));
  Refresh();
  if (aShownAgain) aShownAgain();
}

void PlayerSettings::NextLanguage() {
  LocalizationManager& texts = LocalizationManager::i();
  const auto& list = LocalizationManager::languages;
  const auto at = std::find(list.begin(), list.end(), texts.currentLanguage());
  // The last language wraps to the first, and so does a current language that is not in the list,
  // which also keeps at + 1 from stepping past the end.
  const auto next = at == list.end() || at + 1 == list.end() ? list.begin() : at + 1;
  // A language that cannot be set leaves the preference, the separator and the labels as they
  // were.
  if (!texts.SetLanguage(*next)) return;
  Defines::SetLanguage(std::string(*next));
  // The decimal separator belongs to the language, so it changes here while the notation stays. It
  // has to be set before Refresh writes the sample amount.
  Numbers::SetDisplay(Numbers::CurrentNotation(), LocalizationManager::DecimalSeparatorOf(*next));
  RefreshTexts(engine());
  Refresh();
  if (aShownAgain) aShownAgain();
}

void PlayerSettings::OpenStatistics() {
  if (_swScript) _swScript->OpenWindow();
}

bool PlayerSettings::HandleBack() {
  // The import question comes before the statistics page. Decline also runs the dialog's no
  // action, which shows the settings again; closing the dialog alone would leave them hidden.
  if (_rdImport && _rdImport->IsActive()) {
    _rdImport->Decline();
    return true;
  }
  if (!_swScript || !_swScript->IsActive()) return false;
  _swScript->CloseWindow();
  return true;
}

namespace {

// The game as it stands, with the money of the zoo in play written to its record first.
core::SavedGame GameInPlace(engine::Engine& engine) {
  // Without this, the code would carry the coins last saved for the zoo, not those the player has
  // now.
  if (Game::instance) Defines::SaveTotalCoins();
  return core::CurrentSavedGame(engine.prefs());
}

std::string_view ProblemText(core::CodeProblem problem) {
  switch (problem) {
    case core::CodeProblem::NewerVersion:
      return LString::IMPORT_BAD_VERSION;
    case core::CodeProblem::Damaged:
      return LString::IMPORT_BAD_CHECKSUM;
    case core::CodeProblem::BadValues:
      return LString::IMPORT_BAD_VALUES;
    // Problems without a text of their own are reported as a bad format.
    default:
      return LString::IMPORT_BAD_FORMAT;
  }
}

}  // namespace

void PlayerSettings::Export() {
  const std::string code = core::EncodeSaveCode(GameInPlace(engine()));
  // The clipboard and the file are tried independently, so one failing does not stop the other.
  // The four outcomes each have their own message, and only a failure of both reads as a failed
  // export.
  const bool copied = engine().clipboard().setText(code);
  const bool written = engine().files().write(core::kSaveCodeFile, code + "\n");
  engine().log().info(std::string("save code exported") + (copied ? " to the clipboard" : "") +
                      (written ? " to " + engine().files().shownName(core::kSaveCodeFile) : ""));
  Tell(written ? (copied ? LString::EXPORT_DONE : LString::EXPORT_SAVED)
               : (copied ? LString::EXPORT_COPIED : LString::EXPORT_FAILED));
}

void PlayerSettings::Import() {
  std::optional<std::string> code = engine().clipboard().text();
  // Other text on the clipboard does not block an import: the file is read instead, up to a size
  // limit.
  if (!code || !core::LooksLikeSaveCode(*code))
    code = engine().files().read(core::kSaveCodeFile, core::kMaxSaveCodeBytes);
  if (!code) {
    Tell(LString::IMPORT_NONE);
    return;
  }
  std::string detail;
  // The decoded game waits in pending_ until the player answers; the preferences are not touched
  // here.
  const core::CodeProblem problem = core::DecodeSaveCode(*code, pending_, detail);
  if (problem != core::CodeProblem::None) {
    engine().log().warning("save code not imported: " + detail);
    Tell(ProblemText(problem));
    return;
  }
  // Clears the message of an earlier attempt before the question opens.
  Tell({});
  if (!_rdImport) return;
  // The question stands alone over the settings, as the quit question does.
  object().setActive(false);
  _rdImport->OpenDialog([this] { ConfirmImport(); }, [this] { object().setActive(true); });
}

void PlayerSettings::ConfirmImport() {
  // Import hid the settings for the question; they come back first so that a failure message below
  // can be seen.
  object().setActive(true);
  // Taken before the install, because it also writes the current zoo's money to its record; done
  // afterwards, that would write old money into the imported game.
  const core::SavedGame before = GameInPlace(engine());
  // Nothing is replaced unless the current game could be kept.
  if (!engine().files().write(core::kBeforeImportFile, core::EncodeSaveCode(before) + "\n")) {
    Tell(LString::IMPORT_NOT_SAVED);
    return;
  }
  if (!core::InstallSavedGame(pending_, engine().prefs())) {
    // A failed install may have written part of the new game, so the previous one is put back.
    core::InstallSavedGame(before, engine().prefs());
    engine().log().warning("save code not imported: the saves could not be written");
    Tell(LString::IMPORT_NOT_SAVED);
    return;
  }
  engine().log().info("save code imported; the previous game is kept in " +
                      engine().files().shownName(core::kBeforeImportFile));
  engine().loadScene("MainMenu");
}

void PlayerSettings::Tell(std::string_view textId) {
  // An empty id clears the message, and so does a scene without a TextManager.
  if (txtMessage)
    txtMessage->text = textId.empty() || !TextManager::instance
                           ? std::string()
                           : TextManager::instance->GetString(textId);
}

void PlayerSettings::Refresh() {
  // Each control is optional, so a settings page may leave some out.
  if (imgEffects) imgEffects->sprite = Defines::bEffects ? sprSwitch[0] : sprSwitch[1];
  if (imgBattery)
    imgBattery->sprite = BatterySaverOn(engine().prefs()) ? sprSwitch[0] : sprSwitch[1];
  if (imgMotion)
    imgMotion->sprite = display_prefs::ReducedMotion(engine()) ? sprSwitch[0] : sprSwitch[1];
  if (txtTextSize)
    txtTextSize->text = std::to_string(display_prefs::TextSizePercent(engine())) + " %";
  if (txtNotation) txtNotation->text = SampleAmount();
  if (txtLanguage)
    txtLanguage->text = LocalizationManager::NativeName(LocalizationManager::i().currentLanguage());
}
