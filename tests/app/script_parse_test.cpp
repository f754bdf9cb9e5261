/*
 * Checks the two text parsers of the program, app::ParseScript for play scripts and
 * app::ParseOptions for the command line. Both return an empty result on bad input and fill in an
 * error, which these tests compare by fragment so that the rest of the wording can change. Script
 * errors carry a line number as well.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "app/options.h"
#include "app/script.h"

namespace {

using app::Command;

TEST(ScriptParse, ReadsEveryCommandWithItsArguments) {
  app::ScriptError error;
  auto s = app::ParseScript(
      "# a comment\n"
      "frames 10 0.5\nframes 3\nwait 2.5\nclick Board/Tile05\ntap 100 200\nback\n"
      "focus lost\nfocus gained\npause on\nclock -86400\nscene MainMenu\ndump\n"
      "screenshot out.png\n\n   quit  \nplay\nkey shift+tab\nkey space\nkey backspace\n",
      error);
  ASSERT_TRUE(s) << error.line << ": " << error.message;
  ASSERT_EQ(s->commands.size(), 18u);
  const auto& c = s->commands;
  EXPECT_EQ(c[0].kind, Command::Kind::Frames);
  EXPECT_EQ(c[0].count, 10);
  EXPECT_DOUBLE_EQ(c[0].seconds, 0.5);
  // Without a second argument, a frame lasts a sixtieth of a second.
  EXPECT_DOUBLE_EQ(c[1].seconds, 1.0 / 60);
  EXPECT_EQ(c[3].text, "Board/Tile05");
  EXPECT_EQ(c[3].line, 5);
  EXPECT_DOUBLE_EQ(c[4].y, 200);
  EXPECT_FALSE(c[6].flag);
  EXPECT_TRUE(c[7].flag);
  // The clock may go backwards, here by one day, whereas a negative wait is refused further down.
  EXPECT_DOUBLE_EQ(c[9].seconds, -86400);
  EXPECT_EQ(c[13].kind, Command::Kind::Quit);
  EXPECT_EQ(c[13].line, 16);
  EXPECT_EQ(c[14].kind, Command::Kind::Play);
  EXPECT_EQ(c[15].kind, Command::Kind::Key);
  // Shift turns tab round, from the next control to the previous one.
  EXPECT_EQ(c[15].key, engine::NavKey::Previous);
  EXPECT_EQ(c[16].key, engine::NavKey::Press);
  // For a key, the flag tells the back key apart from the keys that move or press.
  EXPECT_FALSE(c[16].flag);
  EXPECT_TRUE(c[17].flag) << "backspace is the back key";
}

// One bad script, the line the error must name, counted from 1, and a part of the expected
// message.
struct BadLine {
  const char* script;
  int line;
  const char* fragment;
};

class ScriptParseErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScriptParseErrors, NameTheLineAndTheProblem) {
  app::ScriptError error;
  EXPECT_FALSE(app::ParseScript(GetParam().script, error));
  EXPECT_EQ(error.line, GetParam().line);
  EXPECT_NE(error.message.find(GetParam().fragment), std::string::npos) << error.message;
}

INSTANTIATE_TEST_SUITE_P(Lines, ScriptParseErrors,
                         ::testing::Values(BadLine{"dump\njump 3\n", 2, "unknown command 'jump'"},
                                           BadLine{"frames ten\n", 1, "bad frame count"},
                                           BadLine{"frames -1\n", 1, "bad frame count"},
                                           BadLine{"frames 10 0.1x\n", 1, "bad frame length"},
                                           BadLine{"frames 999999999999\n", 1, "bad frame count"},
                                           BadLine{"clock nan\n", 1, "bad seconds"},
                                           BadLine{"clock 1e300\n", 1, "bad seconds"},
                                           BadLine{"wait -1\n", 1, "bad seconds"},
                                           BadLine{"click\n", 1, "wrong number of arguments"},
                                           BadLine{"back now\n", 1, "wrong number of arguments"},
                                           BadLine{"focus away\n", 1, "'lost' or 'gained'"},
                                           BadLine{"pause maybe\n", 1, "'on' or 'off'"},
                                           BadLine{"key f1\n", 1, "unknown key 'f1' (tab,"}),
                         [](const ::testing::TestParamInfo<BadLine>& info) {
                           // GoogleTest wants unique names of letters, digits and underscores, so
                           // the script's other characters are dropped. "frames -1" becomes
                           // frames1, and a new case "frames 1" would clash with it.
                           std::string name;
                           // The cast matters because isalnum is undefined for negative values,
                           // which a plain char can hold.
                           for (const char* c = info.param.script; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

TEST(Options, ParsesAndRefuses) {
  std::string error;
  // The folder "d d" is a single argument and must keep its space.
  auto o = app::ParseOptions({"--headless", "--script", "s.txt", "--data-dir", "d d", "--lang",
                              "German", "--seed", "7", "--size", "720x1280"},
                             error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->dataDir, "d d");
  EXPECT_EQ(o->seed, 7u);
  EXPECT_EQ(o->width, 720);
  // Each refusal says what was wrong and the form that would do.
  struct Bad {
    // The arguments to refuse, and a part of the message that must come back.
    std::vector<std::string> args;
    std::string said;
  };
  for (const Bad& bad : std::vector<Bad>{
           {{"--headless"}, "--headless needs --script FILE"},
           {{"--script"}, "--script needs a file name"},
           {{"--seed", "abc"}, "--seed needs a whole number from 0 to 4294967295, not 'abc'"},
           {{"--size", "10x"}, "--size needs WIDTHxHEIGHT in pixels, from 90x160 to 8192x8192"},
           {{"--size", "0x0"}, "not '0x0'"},
           {{"--icon-size", "5"}, "--icon-size needs a whole number of pixels from 16 to 2048"},
           {{"--data-dir", ""}, "--data-dir needs a folder name"},
           {{"--lang", "Klingon"}, "no texts in 'Klingon'; choose one of English, German"},
           {{"--fly"}, "unknown option '--fly'"}}) {
    // The same error string serves the whole loop, so each refusal has to replace the text of the
    // one before.
    EXPECT_FALSE(app::ParseOptions(bad.args, error)) << bad.args[0];
    EXPECT_NE(error.find(bad.said), std::string::npos) << error;
  }
}

TEST(Options, TakesLanguagesByNameOrCode) {
  // Names and codes match in either case, and a locale such as pt_BR.UTF-8 is reduced to its
  // language: region and encoding are ignored. The stored option is the full English name in each
  // case.
  for (const auto& [given, meant] :
       std::vector<std::pair<std::string, std::string>>{{"German", "German"},
                                                        {"german", "German"},
                                                        {"de", "German"},
                                                        {"pt_BR.UTF-8", "Portuguese"},
                                                        {"ar", "Arabic"},
                                                        {"RU", "Russian"}}) {
    std::string error;
    auto o = app::ParseOptions({"--lang", given}, error);
    ASSERT_TRUE(o) << given << ": " << error;
    EXPECT_EQ(o->language, meant) << given;
  }
}

}  // namespace
