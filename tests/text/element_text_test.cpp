#include <string>

#include "text/lstring.h"
#include "text_fixture.h"

namespace {

struct ElementCase {
  std::string name;
  std::string element;  // the <en> element of the entry "YES"
  std::string shown;
};

class ElementText : public TextTest, public ::testing::WithParamInterface<ElementCase> {};

// A text is the whole content of its language element, whatever XML pieces it is written in.
TEST_P(ElementText, IsTheWholeContentOfTheElement) {
  const ElementCase& c = GetParam();
  startService("English", writeResource("<stringresources><strings><string id=\"YES\">" +
                                        c.element + "</string></strings></stringresources>"));
  EXPECT_EQ(text(LString::YES), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, ElementText,
    ::testing::Values(ElementCase{"Plain", "<en>Yes</en>", "Yes"},
                      ElementCase{"Escaped", "<en>Yes &amp; no</en>", "Yes & no"},
                      ElementCase{"OuterBlanksKept", "<en> Yes </en>", " Yes "},
                      ElementCase{"CommentInside", "<en>Ye<!-- a note -->s</en>", "Yes"},
                      ElementCase{"CdataInside", "<en>Yes <![CDATA[<sure>]]> no</en>",
                                  "Yes <sure> no"},
                      ElementCase{"Empty", "<en/>", ""}),
    [](const auto& info) { return info.param.name; });

}  // namespace
