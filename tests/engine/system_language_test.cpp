/*
 * Passes locale strings through LanguageNameForCode and hands the resulting name to
 * DecimalSeparatorFor, one test per row. The separator therefore depends on the name alone, and a
 * wrong name can fail both checks.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/system_language.h"

namespace {

struct LocaleCase {
  const char* locale;  // as the system or LANG gives it
  const char* languageName;
  char decimalSeparator;
  const char* testName;
};

class SystemLanguage : public ::testing::TestWithParam<LocaleCase> {};

// The system's locale becomes the English name the text service expects, and the decimal
// separator that language writes.
TEST_P(SystemLanguage, NamesTheLanguageAndItsDecimalSeparator) {
  const LocaleCase& c = GetParam();
  const std::string name = engine::LanguageNameForCode(c.locale);
  EXPECT_EQ(name, c.languageName);
  EXPECT_EQ(engine::DecimalSeparatorFor(name), c.decimalSeparator);
}

// Region, encoding and modifier do not change the result: "de" and "de_DE.UTF-8" both give German
// with a comma, and "fr_CA" is plain French. "C" and "POSIX" name no language and give English. An
// unknown code such as "xx" comes back as its own name, with a point. The last field names the
// test, so it must be unique and free of characters like the hyphen in "pt-BR".
INSTANTIATE_TEST_SUITE_P(
    Locales, SystemLanguage,
    ::testing::Values(LocaleCase{"de", "German", ',', "German"},
                      LocaleCase{"de_DE.UTF-8", "German", ',', "GermanFromLang"},
                      LocaleCase{"pt-BR", "Portuguese", ',', "BrazilianPortuguese"},
                      LocaleCase{"fr_CA", "French", ',', "CanadianFrench"},
                      LocaleCase{"es", "Spanish", ',', "Spanish"},
                      LocaleCase{"it_IT@euro", "Italian", ',', "Italian"},
                      LocaleCase{"ru_RU.UTF-8", "Russian", ',', "Russian"},
                      LocaleCase{"ar", "Arabic", '.', "Arabic"},
                      LocaleCase{"en_GB", "English", '.', "BritishEnglish"},
                      LocaleCase{"C", "English", '.', "CLocale"},
                      LocaleCase{"POSIX", "English", '.', "PosixLocale"},
                      LocaleCase{"", "English", '.', "Nothing"},
                      LocaleCase{"zh_CN", "Chinese", '.', "Chinese"},
                      LocaleCase{"xx", "xx", '.', "UnknownCode"}),
    [](const ::testing::TestParamInfo<LocaleCase>& info) { return info.param.testName; });

}  // namespace
