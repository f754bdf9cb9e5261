// Captions that belong together (a row of buttons, the names of the research items) are drawn
// at one size in every language: each is painted at its row's size, inside its button (or its
// own box) with room to spare, and nothing of it spills elsewhere; at each text size offered.
#include <cmath>
#include <string>
#include <string_view>
#include <tuple>

#include "core/defines_state.h"
#include "core/numbers.h"
#include "engine/label_row.h"
#include "engine/sdl/fonts.h"
#include "menus/display_prefs.h"
#include "menus/pause.h"
#include "menus/reset_dialog.h"
#include "sdl/sdl_fixture.h"
#include "text/localization_manager.h"

namespace {

// A language, and a text size in percent.
using Case = std::tuple<std::string_view, int>;

class CaptionRowsTest : public SdlTest, public ::testing::WithParamInterface<Case> {
 protected:
  // The share of its button's width (and height) that a caption keeps free on each side; a
  // label on no button stays inside its own box.
  static constexpr float kMargin = 0.03f;

  CaptionRowsTest() {
    Defines::strLanguage = std::string(std::get<0>(GetParam()));
    e.setTextScale(float(std::get<1>(GetParam())) / 100);
  }
  ~CaptionRowsTest() override { Numbers::SetDisplay(Numbers::CurrentNotation(), '.'); }

  // Every row of labels under the object, with the members that are shown.
  static void collectRows(const engine::Object& object, std::vector<engine::LabelRow*>& rows) {
    for (const auto& component : object.components())
      if (auto* row = dynamic_cast<engine::LabelRow*>(component.get())) rows.push_back(row);
    for (const auto& child : object.children()) collectRows(*child, rows);
  }

  static bool onButton(const engine::Label& label) {
    const engine::Object* parent = label.object().parent();
    return parent && parent->get<engine::Button>();
  }
  // A caption's frame: its button, or the label's own box where it lies on no button.
  engine::sdl::PixelRect frameOf(const engine::Label& label) {
    return screenBox(onButton(label) ? label.object().parent()->path() : label.object().path());
  }

  // Checks every shown caption of every row under the window at path, as drawn now.
  void checkRows(const std::string& path) {
    SCOPED_TRACE(path);
    std::vector<engine::LabelRow*> rows;
    collectRows(at(path), rows);
    struct Member {
      engine::Label* label;
      int rowSize;
      engine::sdl::PixelRect frame;
      int inkLeft = 1 << 20, inkRight = -1, inkTop = 1 << 20, inkBottom = -1;
    };
    std::vector<Member> members;
    for (engine::LabelRow* row : rows)
      for (engine::Label* label : row->labels())
        if (label->object().activeInHierarchy() && !label->text.empty())
          members.push_back({label,
                             row->fontSize(metrics, window.geometry().view.scale(), e.textScale()),
                             frameOf(*label)});
    ASSERT_FALSE(members.empty());

    const Shot with = shoot("rows", false);
    for (Member& m : members) m.label->object().setActive(false);
    const Shot without = shoot("rows-without", false);
    for (Member& m : members) m.label->object().setActive(true);

    int spilled = 0;
    for (int y = 0; y < with.height; ++y)
      for (int x = 0; x < with.width; ++x) {
        if (with.at(x, y) == without.at(x, y)) continue;
        Member* owner = nullptr;
        for (Member& m : members)
          if (x >= m.frame.x && x < m.frame.right() && y >= m.frame.y && y < m.frame.bottom())
            owner = &m;
        if (!owner) {
          ++spilled;
          continue;
        }
        owner->inkLeft = std::min(owner->inkLeft, x);
        owner->inkRight = std::max(owner->inkRight, x);
        owner->inkTop = std::min(owner->inkTop, y);
        owner->inkBottom = std::max(owner->inkBottom, y);
      }
    EXPECT_EQ(spilled, 0) << "a caption is drawn outside its button";

    const float scale = window.geometry().view.scale();
    for (const Member& m : members) {
      SCOPED_TRACE(m.label->text);
      ASSERT_GE(m.inkRight, 0) << "not drawn";
      const float margin = onButton(*m.label) ? kMargin : 0;
      const float marginX = margin * m.frame.w, marginY = margin * m.frame.h;
      EXPECT_GE(float(m.inkLeft), m.frame.x + marginX);
      EXPECT_LE(float(m.inkRight + 1), m.frame.right() - marginX);
      EXPECT_GE(float(m.inkTop), m.frame.y + marginY);
      EXPECT_LE(float(m.inkBottom + 1), m.frame.bottom() - marginY);
      // Painted at the row's size: as wide as the text laid out at that size on screen.
      const engine::Object& box = m.label->object();
      const float painted =
          metrics.measure(*m.label, int(std::lround(float(m.rowSize) * scale)), box.size.x * scale)
              .width;
      EXPECT_NEAR(float(m.inkRight + 1 - m.inkLeft), painted, 4 + 0.04f * painted);
    }
  }

  engine::sdl::Fonts fonts{h.log};
  engine::sdl::FontMetrics metrics{fonts};
};

TEST_P(CaptionRowsTest, EveryRowIsDrawnAtOneSizeInsideItsButtons) {
  ASSERT_TRUE(opened) << "no offscreen window";
  loadFirstZoo();
  Pause& pause = *game().pScript;
  pause.OpenWindow();
  runFor(0.3f);
  checkRows("Canvas/Pause/Menu");
  pause.OpenSettings();
  runFor(0.1f);
  checkRows("Canvas/Pause/Settings");
  pause.CloseSettings();
  pause.CallRetry();
  runFor(0.1f);
  checkRows("Canvas/ResetDialog/Window");
  pause._rdScript->Decline();
  pause.CloseWindow();
  runFor(0.3f);

  openResearch();
  for (int tab = 0; tab < MainBuildingWindow::kTabCount; ++tab) {
    research().ClickOnTable(tab);
    runFor(0.1f);
    checkRows("Canvas/MainBuilding/Panel");
  }
  research().CloseWindow();
  runFor(0.3f);

  openHabitat(kZebra);
  checkRows("Canvas/UpgradeWindow/Panel");
  upgrade().CloseWindow();
  runFor(0.3f);

  newHabitat().OpenWindow(0);
  runFor(0.3f);
  checkRows("Canvas/NewHabitat/Panel");
}

// Each research tab's name is a single word that cannot be broken over lines, yet the tabs'
// row is set at a size that still reads on a phone: at least that of the window's other small
// captions.
TEST_P(CaptionRowsTest, TheResearchTabsNamesAreSetAtAReadableSize) {
  ASSERT_TRUE(opened) << "no offscreen window";
  loadFirstZoo();
  openResearch();
  constexpr int kReadable = 34;
  const float scale = window.geometry().view.scale();
  for (const engine::Label* name : research().txtTabNames) {
    SCOPED_TRACE(name->text);
    ASSERT_NE(name->row, nullptr);
    EXPECT_GE(name->row->fontSize(metrics, scale, e.textScale()), kReadable);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, CaptionRowsTest,
                         ::testing::Combine(::testing::ValuesIn(LocalizationManager::languages),
                                            ::testing::ValuesIn(display_prefs::kTextSizes)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param)) + "_" +
                                  std::to_string(std::get<1>(info.param));
                         });

}  // namespace
