/*
 * Checks the text resource in the source tree against the ids and languages the code uses, without
 * starting an engine. SetUp parses the file afresh for each test and groups its nodes by id. The
 * tests then compare both directions, used ids against entries and entries against used ids,
 * before looking at the wording itself.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/research_table.h"
#include "text/localization_manager.h"
#include "text/lstring.h"
#include "text/xml_localized_string.h"

namespace {

// The shipped resource, read as the game reads it.
class ShippedResource : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ifstream in(std::string(ZOO_SOURCE_DIR) + "/assets/localized_texts/text.xml",
                     std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    auto container = ReadLocalizedStrings(bytes.str(), LocalizationManager::languages, report);
    // A fatal failure in SetUp keeps gtest from running the test body, so no test works on an
    // unparsed file.
    ASSERT_TRUE(container) << report.error;
    // A vector per id keeps duplicates visible; a plain map value would hide them.
    for (const XMLLocalizedStringNode& node : container->xmlLocalizedStringNodes)
      entries[node.id].push_back(node);
  }

  // An id from another source must be added here, or HoldsNoUnknownId rejects its entry.
  static std::vector<std::string> usedIds() {
    std::vector<std::string> ids(LString::All().begin(), LString::All().end());
    ids.emplace_back("TUTORIAL_TAPTAP");
    for (const core::ResearchItem& item : core::kResearchTable) ids.emplace_back(item.name);
    return ids;
  }

  XMLReadReport report;
  std::map<std::string, std::vector<XMLLocalizedStringNode>> entries;
};

TEST_F(ShippedResource, EveryUsedIdHasOneEntryWithEveryLanguage) {
  EXPECT_EQ(report.missingLanguages, 0);
  EXPECT_EQ(report.entriesWithoutId, 0);
  for (const std::string& id : usedIds()) {
    // Indexing creates an empty vector for a missing id, so the size is 0 and the assertion stops
    // before front() is called on it.
    ASSERT_EQ(entries[id].size(), 1u) << id;
    for (std::string_view code : LocalizationManager::languages)
      EXPECT_FALSE(entries[id].front().member(code)->empty()) << id << " in " << code;
  }
}

TEST_F(ShippedResource, HoldsNoUnknownId) {
  const std::vector<std::string> used = usedIds();
  for (const auto& [id, nodes] : entries)
    EXPECT_NE(std::find(used.begin(), used.end(), id), used.end()) << id;
}

TEST_F(ShippedResource, TextsAreFinishedWords) {
  // "\\n" is a backslash followed by the letter n, while "\t" is a real tab.
  static constexpr std::string_view kLeftovers[] = {
      "{", "}", "%s", "%d", "$", "<", ">", "TODO", "FIXME", "XXX", "??", "  ", "\\n", "\t"};
  for (const auto& [id, nodes] : entries)
    for (std::string_view code : LocalizationManager::languages) {
      const std::string& text = *nodes.front().member(code);
      for (std::string_view leftover : kLeftovers)
        EXPECT_EQ(text.find(leftover), std::string::npos) << id << " in " << code << ": " << text;
      EXPECT_NE(text.front(), ' ') << id << " in " << code;
      EXPECT_NE(text.back(), ' ') << id << " in " << code;
    }
}

// Texts that code joins with other parts: "12K" + PER_MIN, LEVEL + ": 7", VERSION_CODE + a
// version.
TEST_F(ShippedResource, FormatTextsFitHowTheyAreJoined) {
  for (std::string_view code : LocalizationManager::languages) {
    // The amount is joined without a separator, so the slash must come from the text. LEVEL brings
    // no colon because the code adds one: "Level:" would show as "Level:: 7".
    EXPECT_EQ(entries["PER_MIN"].front().member(code)->front(), '/') << code;
    for (const char* id : {"LEVEL", "VERSION_CODE"})
      EXPECT_NE(entries[id].front().member(code)->back(), ':') << id << " in " << code;
  }
}

}  // namespace
