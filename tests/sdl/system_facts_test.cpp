#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <sys/stat.h>

#include "engine/headless.h"
#include "engine/sdl/platform.h"
#include "engine/system_language.h"
#include "engine/user_folder.h"
#include "engine/utf8_path.h"
#include "portable.h"

// The program without a window finds the data folder and the language from the environment,
// the window program asks SDL: both must give the same answers, or a script would play on other
// saves, or in another language, than the window does.
namespace {

namespace fs = std::filesystem;

// Sets an environment variable (or unsets it, for nothing) until the end of the scope.
class Variable {
 public:
  Variable(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) kept_ = old;
    set(value);
  }
  ~Variable() { set(kept_); }
  Variable(const Variable&) = delete;
  Variable& operator=(const Variable&) = delete;

 private:
  void set(const std::optional<std::string>& value) {
    if (value)
      portable::SetVariable(name_, *value);
    else
      portable::UnsetVariable(name_);
  }
  const char* name_;
  std::optional<std::string> kept_;
};

struct FolderCase {
  const char* testName;
  const char* home;      // below a scratch folder; nullptr: unset
  const char* dataHome;  // XDG_DATA_HOME below the scratch folder; nullptr: unset
};

class SameDataFolder : public ::testing::TestWithParam<FolderCase> {
 protected:
  // What one way of asking gives in a fresh scratch folder, the scratch folder written as "~".
  struct Answer {
    std::string path;
    fs::perms made;  // of the folder made for the game
  };
  template <typename Ask>
  Answer ask(Ask asking) {
    const engine::TempDir scratch;
    const auto below = [&](const char* p) -> std::optional<std::string> {
      if (!p) return std::nullopt;
      return engine::Utf8Of(scratch.path()) + "/" + p;
    };
    const Variable home("HOME", below(GetParam().home));
    const Variable dataHome("XDG_DATA_HOME", below(GetParam().dataHome));
    const fs::path before = fs::current_path();
    fs::current_path(scratch.path());
    const std::string path = asking();
    fs::current_path(before);
    Answer answer{path, fs::status(path).permissions()};
    answer.path.replace(0, engine::Utf8Of(scratch.path()).size(), "~");
    return answer;
  }
};

TEST_P(SameDataFolder, AsSdlFindsIt) {
  const Answer sdl = ask([] { return engine::Utf8Of(engine::sdl::PreferencePath()); });
  const Answer ours = ask([] {
    const auto folder = engine::UserDataFolder("zoo");
    return engine::Utf8Of(folder ? *folder : engine::CurrentDirectoryDataFolder());
  });
  EXPECT_EQ(ours.path, sdl.path);
  EXPECT_EQ(ours.made, sdl.made);
}

INSTANTIATE_TEST_SUITE_P(Environments, SameDataFolder,
                         ::testing::Values(FolderCase{"Home", "home", nullptr},
                                           FolderCase{"HomeWithSlash", "home/", nullptr},
                                           FolderCase{"DataHome", "home", "data"},
                                           FolderCase{"DataHomeWithSlash", nullptr, "data/"},
                                           FolderCase{"Neither", nullptr, nullptr}),
                         [](const ::testing::TestParamInfo<FolderCase>& info) {
                           return info.param.testName;
                         });

struct LanguageCase {
  const char* testName;
  const char* lang;      // LANG; nullptr: unset
  const char* language;  // LANGUAGE; nullptr: unset
};

class SameLanguage : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(SameLanguage, AsSdlFindsIt) {
  const auto value = [](const char* v) { return v ? std::optional<std::string>(v) : std::nullopt; };
  const Variable lang("LANG", value(GetParam().lang));
  const Variable language("LANGUAGE", value(GetParam().language));
  const Variable all("LC_ALL", std::nullopt);
  const Variable messages("LC_MESSAGES", std::nullopt);
  EXPECT_EQ(engine::LanguageOfSystem(), engine::sdl::PreferredLanguageName());
}

INSTANTIATE_TEST_SUITE_P(
    Environments, SameLanguage,
    ::testing::Values(
        LanguageCase{"Lang", "de_DE.UTF-8", nullptr},
        LanguageCase{"LangBeforeLanguage", "ja_JP.eucJP", "ru:en"},
        LanguageCase{"LangWithModifier", "sr_RS@latin", nullptr},
        LanguageCase{"LanguageList", nullptr, "fr:en"}, LanguageCase{"EmptyLang", "", "pt_BR:en"},
        LanguageCase{"CLocale", "C.UTF-8", "de"}, LanguageCase{"OnlyTheCLocale", "C", nullptr},
        LanguageCase{"PosixLocale", "POSIX", "de"}, LanguageCase{"EmptyEntries", "C.UTF-8", "::it"},
        LanguageCase{"UnknownCode", "xx_YY", "de"}, LanguageCase{"Nothing", nullptr, nullptr}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) { return info.param.testName; });

}  // namespace
