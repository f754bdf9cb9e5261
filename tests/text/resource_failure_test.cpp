/*
 * Feeds the text service missing, malformed, oversized or incomplete resources and checks what the
 * player would still see. Resources that are unusable as a whole share one parameterised test: it
 * starts in German, so English at index 0 can only come from the fallback. Flaws inside a readable
 * resource have their own tests, where the other entries must keep working. Most checks pair the
 * visible text with a count of matching log lines.
 */
#include <string>

#include "core/defines_state.h"
#include "engine/utf8_path.h"
#include "text/localization_manager.h"
#include "text/lstring.h"
#include "text_fixture.h"

namespace {

// The closing tags come before the string, so with closed set YES is still a direct child of
// strings: depth 2 gives two opening tags, two closing tags, then the entry. Without them, the
// closing strings tag meets an open deep element.
std::string Nested(int depth, bool closed) {
  std::string xml = "<stringresources><strings>";
  for (int i = 0; i < depth; ++i) xml += "<deep>";
  if (closed)
    for (int i = 0; i < depth; ++i) xml += "</deep>";
  return xml + "<string id=\"YES\"><en>Yes</en></string></strings></stringresources>";
}

std::string Oversized() {
  const std::string valid =
      "<stringresources><strings><string id=\"YES\"><en>Yes</en></string></strings>"
      "</stringresources>";
  // The 7 is the comment's own markup, 4 characters to open and 3 to close. The total is therefore
  // kMaxResourceBytes + 1, one byte over the limit, and only the size can be at fault because the
  // XML is valid.
  const std::string padding(LocalizationManager::kMaxResourceBytes + 1 - valid.size() - 7, ' ');
  return valid + "<!--" + padding + "-->";
}

struct BadResource {
  std::string name;
  std::string content;  // empty: no resource file at all
  std::string logged;
};

class UnusableResource : public TextTest, public ::testing::WithParamInterface<BadResource> {};

// Whatever is wrong with the resource, the game starts in English with empty texts.
TEST_P(UnusableResource, LoadsNoTableAndEveryLookupIsEmpty) {
  const BadResource& c = GetParam();
  // Empty content skips writeResource, so the scratch folder has no localized_texts/text.xml.
  const std::string assets =
      c.content.empty() ? engine::Utf8Of(assetDir.path()) : writeResource(c.content);
  startService("German", assets);
  EXPECT_EQ(logLinesContaining(c.logged), 1);
  EXPECT_EQ(LocalizationManager::i().table("en"), nullptr);
  EXPECT_EQ(LocalizationManager::i().currentLanguage(), "en");
  EXPECT_EQ(Defines::iSelectedLanguage, 0);
  EXPECT_EQ(text(LString::YES), "");
  EXPECT_EQ(logLinesContaining("\"YES\""), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Resources, UnusableResource,
    ::testing::Values(
        BadResource{"Missing", "", "cannot be read"},
        BadResource{"NotXml", "this is not xml <", "not valid XML"},
        BadResource{"Truncated", "<stringresources><strings><string id=\"YES\"><en>Ye",
                    "not valid XML"},
        BadResource{"WrongRoot", "<texts><strings/></texts>", "no <stringresources><strings>"},
        BadResource{"NoStrings", "<stringresources/>", "no <stringresources><strings>"},
        BadResource{"DeepAndUnclosed", Nested(100000, false), "not valid XML"},
        BadResource{"Oversized", Oversized(), "too large"}),
    [](const auto& info) { return info.param.name; });

TEST_F(TextTest, DeeplyNestedButWellFormedResourceStillLoads) {
  startService("English", writeResource(Nested(10000, true)));
  EXPECT_EQ(text(LString::YES), "Yes");
}

// The fallback works per text, not per table: YES has no French and shows English, while NO stays
// French. Several gaps still give one log line.
TEST_F(TextTest, MissingLanguageFallsBackToEnglish) {
  startService("French", writeResource(R"(<stringresources><strings>
      <string id="YES"><en>Yes</en><de>Ja</de></string>
      <string id="NO"><en>No</en><fr>Non</fr></string>
    </strings></stringresources>)"));
  EXPECT_EQ(text(LString::YES), "Yes");
  EXPECT_EQ(text(LString::NO), "Non");
  EXPECT_EQ(logLinesContaining("translations are missing"), 1);
}

TEST_F(TextTest, DuplicateIdKeepsTheFirstEntry) {
  startService("German", writeResource(R"(<stringresources><strings>
      <string id="YES"><en>Yes</en><de>Ja</de></string>
      <string id="YES"><en>Yep</en><de>Jawohl</de></string>
    </strings></stringresources>)"));
  EXPECT_EQ(text(LString::YES), "Ja");
  EXPECT_EQ(logLinesContaining("duplicate id \"YES\""), 1);
}

TEST_F(TextTest, EntryWithoutIdIsSkipped) {
  startService("English", writeResource(R"(<stringresources><strings>
      <string><en>Orphan</en></string>
      <string id="YES"><en>Yes</en></string>
    </strings></stringresources>)"));
  // The orphan must not become reachable under the empty id.
  EXPECT_EQ(text(""), "");
  EXPECT_EQ(text(LString::YES), "Yes");
  EXPECT_EQ(logLinesContaining("without an id"), 1);
}

}  // namespace
