/*
 * Turns the text resource into one look-up table per language and answers text requests from the
 * table of the current language. init has to run before a look-up can succeed: it reads the file,
 * has the XML turned into entries and spreads each entry over the tables. After that SetLanguage
 * changes only _currentLanguage, which selects the table GetText searches, so switching language
 * reads no file. A failed look-up gives an empty string and is remembered by id, so a text
 * requested every frame does not flood the log.
 */
#include "text/localization_manager.h"

#include <fstream>
#include <optional>
#include <system_error>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/utf8_path.h"
#include "text/xml_localized_string.h"

std::unique_ptr<LocalizationManager> LocalizationManager::instance;

namespace {

constexpr std::string_view kResourceName = "localized_texts/text.xml";

// The file's bytes, or nothing with the reason in error.
std::optional<std::string> ReadResource(const std::filesystem::path& path, std::string& error) {
  // With an error_code, a missing or unreadable file comes back as a value here instead of as an
  // exception.
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) {
    error = "cannot be read (" + ec.message() + ")";
    return std::nullopt;
  }
  // Checked before the buffer below is allocated; a file of exactly kMaxResourceBytes (4194304)
  // still passes.
  if (size > LocalizationManager::kMaxResourceBytes) {
    error = "is too large (" + std::to_string(size) + " bytes, at most " +
            std::to_string(LocalizationManager::kMaxResourceBytes) + ")";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  // A file that cannot be opened, or has become shorter than the size measured above, fails here,
  // so a partial text is not passed on.
  if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
    error = "cannot be read";
    return std::nullopt;
  }
  return bytes;
}

}  // namespace

LocalizationManager& LocalizationManager::i() {
  if (!instance) instance = std::make_unique<LocalizationManager>();
  return *instance;
}

// References obtained from i() before this call dangle afterwards.
void LocalizationManager::ResetForTests() {
  instance.reset();
}

bool LocalizationManager::init(engine::Engine& engine, const std::string& currentLanguage) {
  log_ = &engine.log();
  localizedContent.clear();
  reportedIds_.clear();
  const auto resource = engine::PathFromUtf8(engine.info().assetDir) / kResourceName;
  _currentLanguage = "en";
  if (!initStrings(resource)) return false;
  // "German" selects "de"; "Arabic" selects "arb", which getIndexOfSelected later turns into "en".
  for (const auto& [name, code] : languageNames)
    if (name == currentLanguage) _currentLanguage = code;
  return true;
}

bool LocalizationManager::initStrings(const std::filesystem::path& resource) {
  std::string error;
  const std::optional<std::string> bytes = ReadResource(resource, error);
  XMLReadReport report;
  std::optional<XMLLocalizedStringContainer> container;
  if (bytes) container = ReadLocalizedStrings(*bytes, languages, report);
  if (!container) {
    // error is still empty if the file was read but its content refused; the reader's reason is
    // then in report.
    if (error.empty()) error = report.error;
    if (log_)
      log_->error("Text resource " + engine::Utf8Of(resource) + " " + error + "; no texts loaded");
    return false;
  }
  if (log_ && report.entriesWithoutId > 0)
    log_->warning("Text resource: " + std::to_string(report.entriesWithoutId) +
                  " entries without an id were skipped");
  if (log_ && report.missingLanguages > 0)
    log_->warning("Text resource: " + std::to_string(report.missingLanguages) +
                  " translations are missing; their English text is shown");
  addTables(*container);
  return true;
}

void LocalizationManager::addTables(const XMLLocalizedStringContainer& container) {
  for (std::string_view code : languages) {
    Table& table = localizedContent[std::string(code)];
    for (const XMLLocalizedStringNode& node : container.xmlLocalizedStringNodes) {
      // emplace leaves an existing id untouched, which keeps the first entry. The dereference
      // relies on every code in languages having a member in XMLLocalizedStringNode.
      const bool added = table.emplace(node.id, *node.member(code)).second;
      // A duplicate id recurs in every language's table, so only the first language's pass reports
      // it.
      if (!added && code == languages.front() && log_)
        log_->warning("Text resource: duplicate id \"" + node.id + "\"; the first entry is used");
    }
  }
}

std::string LocalizationManager::GetText(std::string_view ID) {
  const auto language = localizedContent.find(_currentLanguage);
  if (language == localizedContent.end()) {
    logOnce(ID, "no text table for language \"" + _currentLanguage + "\"");
    return {};
  }
  const auto text = language->second.find(ID);
  if (text == language->second.end()) {
    logOnce(ID, "not in the text table \"" + _currentLanguage + "\"");
    return {};
  }
  return text->second;
}

void LocalizationManager::logOnce(std::string_view ID, const std::string& message) {
  // The set is shared by all languages: an id reported under "de" stays silent under "fr" until
  // init clears the set. Without a log nothing is recorded.
  if (!log_ || !reportedIds_.emplace(ID).second) return;
  log_->warning("Text id \"" + std::string(ID) + "\": " + message);
}

std::string LocalizationManager::GetApplicationSystemLanguage(const engine::Engine& engine) {
  return engine.info().systemLanguage;
}

// Can change the language as well as report it: "de" gives 1 and stays, "arb" has -1 and becomes
// "en". A caller that wants to keep Arabic must test RightToLeft first.
int LocalizationManager::getIndexOfSelected() {
  const text::Language* language = text::findLanguage(_currentLanguage);
  if (language && language->selectedIndex >= 0) return language->selectedIndex;
  _currentLanguage = "en";
  return 0;
}

bool LocalizationManager::SetLanguage(std::string_view code) {
  if (!text::findLanguage(code) || !table(code)) return false;
  _currentLanguage = code;
  return true;
}

bool LocalizationManager::RightToLeft() const {
  const text::Language* language = text::findLanguage(_currentLanguage);
  return language && language->rightToLeft;
}

std::string_view LocalizationManager::NativeName(std::string_view code) {
  const text::Language* language = text::findLanguage(code);
  return language ? language->nativeName : code;
}

char LocalizationManager::DecimalSeparatorOf(std::string_view code) {
  const text::Language* language = text::findLanguage(code);
  return language ? language->decimalSeparator : '.';
}

// The pointer refers into localizedContent, so it is valid only until the next init clears the
// tables.
const LocalizationManager::Table* LocalizationManager::table(std::string_view code) const {
  const auto found = localizedContent.find(code);
  return found == localizedContent.end() ? nullptr : &found->second;
}
