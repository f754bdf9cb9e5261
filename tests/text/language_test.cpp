/*
 * Starts the text service under listed and unlisted system language names and checks which table
 * it picks. Each parameterised case takes the same path: the fixture runs one frame, then the
 * language code, the two selected indexes and one visible text must agree. Names without a shown
 * table, Arabic included, must end in English at index 0.
 */
#include <string>

#include "core/defines_state.h"
#include "text/localization_manager.h"
#include "text/lstring.h"
#include "text_fixture.h"

namespace {

struct LanguageCase {
  std::string systemLanguage;
  std::string code;
  int index;
  std::string yes;  // the text of YES the player then sees
};

class LanguageChoice : public TextTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageChoice, PicksTheTablesOfTheSystemLanguage) {
  const LanguageCase& c = GetParam();
  startService(c.systemLanguage);
  LocalizationManager& texts = LocalizationManager::i();
  EXPECT_EQ(texts.currentLanguage(), c.code);
  EXPECT_EQ(Defines::iSelectedLanguage, c.index);
  EXPECT_EQ(texts.getIndexOfSelected(), c.index);
  EXPECT_EQ(text(LString::YES), c.yes);
}

INSTANTIATE_TEST_SUITE_P(
    SystemLanguages, LanguageChoice,
    ::testing::Values(
        LanguageCase{"English", "en", 0, "Yes"}, LanguageCase{"German", "de", 1, "Ja"},
        LanguageCase{"Spanish", "es", 2, "Sí"}, LanguageCase{"French", "fr", 3, "Oui"},
        LanguageCase{"Italian", "it", 4, "Sì"}, LanguageCase{"Portuguese", "pt", 5, "Sim"},
        LanguageCase{"Russian", "ru", 6, "Да"},
        // The Arabic table is loaded but never shown.
        LanguageCase{"Arabic", "en", 0, "Yes"}, LanguageCase{"Chinese", "en", 0, "Yes"},
        LanguageCase{"Slovak", "en", 0, "Yes"},
        // Names match exactly: a variant or another spelling is unlisted.
        LanguageCase{"german", "en", 0, "Yes"}, LanguageCase{"Portuguese (Brazil)", "en", 0, "Yes"},
        LanguageCase{"", "en", 0, "Yes"}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) {
      // The position in the list above, not LanguageCase::index, keeps the names unique. NameOf
      // drops characters gtest rejects, so the empty language at position 12 becomes NoName_12.
      return NameOf(info.param.systemLanguage, "NoName") + "_" + std::to_string(info.index);
    });

TEST_F(TextTest, ArabicTableIsLoadedEvenThoughEnglishIsShown) {
  startService("Arabic");
  const LocalizationManager::Table* arabic = LocalizationManager::i().table("arb");
  // Ends the test on null, so the next line never dereferences a missing table.
  ASSERT_NE(arabic, nullptr);
  EXPECT_EQ(arabic->at(std::string(LString::YES)), "نعم");
  EXPECT_EQ(LocalizationManager::i().currentLanguage(), "en");
}

}  // namespace
