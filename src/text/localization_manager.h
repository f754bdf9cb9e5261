#pragma once
#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "text/languages.h"

namespace engine {
class Engine;
class Log;
}  // namespace engine

struct XMLLocalizedStringContainer;

// The text tables and the language choice: one shared instance for the whole process.
//
// Resource handling:
// - The resource is <assetDir>/localized_texts/text.xml. A file larger than kMaxResourceBytes
//   is refused unread (a damaged or hostile file cannot exhaust memory); pugixml parses
//   iteratively, so deep nesting cannot overflow the stack.
// - A missing, oversized, malformed or wrongly shaped resource loads no table: the current
//   language stays "en" and every look-up gives "" with a log line; the game goes on.
// - An entry lacking a language element uses its "en" text for that language.
// - A duplicate id keeps its first entry; one log line names each duplicate.
class LocalizationManager {
 public:
  // Hashes std::string and std::string_view alike, so a look-up by view copies nothing.
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      return std::hash<std::string_view>{}(text);
    }
  };
  using Table = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;

  static constexpr std::size_t kMaxResourceBytes = 4 * 1024 * 1024;
  // The language codes (text::kLanguages), the order in which tables are built; the player may
  // choose each of them, in this order.
  static constexpr auto languages = text::languageColumn(&text::Language::code);
  // English display name of a system language -> language code.
  static constexpr auto languageNames = text::englishNamesAndCodes();
  // A language's name in its own language ("Deutsch"); the code itself for an unknown one.
  static std::string_view NativeName(std::string_view code);
  // The decimal separator written in a language.
  static char DecimalSeparatorOf(std::string_view code);

  // The shared instance, created on first use.
  static LocalizationManager& i();
  // Drops the shared instance so the next i() starts afresh. Tests only.
  static void ResetForTests();

  // Builds the tables from the engine's resource, then picks the language whose English name
  // is currentLanguage ("en" for any other name). Look-up failures are logged to the engine's
  // log from then on. Returns false when no table could be loaded (the language stays "en").
  bool init(engine::Engine& engine, const std::string& currentLanguage);
  // The text of ID in the current language, or "" (logged once per id) when there is none.
  std::string GetText(std::string_view ID);
  // The system language's English display name, as the platform reports it.
  static std::string GetApplicationSystemLanguage(const engine::Engine& engine);
  // Index of the current language (text::Language::selectedIndex). A language without one
  // (arb) or any other becomes "en" and gives 0.
  int getIndexOfSelected();
  // Shows the texts of a choosable language whose table is loaded from now on; false (nothing
  // changes) for any other code.
  bool SetLanguage(std::string_view code);

  const std::string& currentLanguage() const { return _currentLanguage; }
  // Whether the current language reads right to left (Arabic).
  bool RightToLeft() const;
  // The table of a language code, or null when it was not loaded.
  const Table* table(std::string_view code) const;
  // Forgets the log given to init (its engine is going away); failures are then not logged.
  void detachLog() { log_ = nullptr; }

 private:
  bool initStrings(const std::filesystem::path& resource);
  void addTables(const XMLLocalizedStringContainer& container);
  void logOnce(std::string_view ID, const std::string& message);

  static std::unique_ptr<LocalizationManager> instance;

  std::unordered_map<std::string, Table, TextHash, std::equal_to<>> localizedContent;
  std::string _currentLanguage = "en";
  engine::Log* log_ = nullptr;
  std::unordered_set<std::string, TextHash, std::equal_to<>> reportedIds_;
};
