/*
 * Lays out the statistics page as a fixed column of caption and value rows and hands the value
 * labels to a StatisticsWindow component, which is left to fill them in. Row order is the contract
 * between the two: the caption table, the row's height on the panel and the index in txtValues all
 * use the same number. The achievements row follows under the table but has its own pointer. The
 * component must be added before the buttons, whose handlers call it by reference.
 */
#include "scenes/statistics_view.h"

#include <array>
#include <string>
#include <string_view>

#include "scenes/audio_view.h"
#include "scenes/caption_button.h"
#include "scenes/window_widgets.h"
#include "text/button_text.h"
#include "text/lstring.h"
#include "text/reading_order.h"

using namespace widgets;

namespace {

constexpr engine::Vec2 kPanelSize{920, 1800};
// Rows go down from here: row 0 is at 650 and row 17 at 650 - 72 * 17 = -574. A larger step or
// more rows must still end above the buttons at -790.
constexpr float kFirstRow = 650;
constexpr float kRowStep = 72;
constexpr float kFontSize = 36;
constexpr engine::Vec2 kCaptionSize{500, 66};
constexpr engine::Vec2 kValueSize{330, 66};
constexpr float kCaptionX = -160;
constexpr float kValueX = 250;

// The caption of each row in the order of StatisticsWindow::Values; the zoo rows add the zoo's
// number to their caption.
constexpr std::array<std::string_view, StatisticsWindow::kRows> kCaptions = {
    LString::STAT_TIME_PLAYED,  LString::STAT_ZOO,          LString::STAT_ZOO,
    LString::STAT_ZOO,          LString::STAT_ZOO,          LString::STAT_ZOO,
    LString::STAT_ZOO,          LString::STAT_MONEY_EARNED, LString::STAT_TAPS,
    LString::STAT_LEVELS,       LString::STAT_RESEARCH,     LString::STAT_HABITATS,
    LString::STAT_ZOOS,         LString::STAT_SPINS,        LString::STAT_BEST_FACTOR,
    LString::STAT_LONGEST_AWAY, LString::STAT_MOST_AWAY,    LString::STAT_BEGAN};
// Must match the run of STAT_ZOO entries in the table, indices 1 to 6; moving a caption across
// that run means changing these too.
constexpr int kFirstZooRow = 1;
constexpr int kZooRows = 6;

// A row of caption and value; returns the value's label.
engine::Label& AddRow(engine::Object& panel, int row, std::string_view caption,
                      const std::string& after) {
  // Padded to two digits, as in Row05 and Row12, so that names sort in row order.
  const std::string name = "Row" + std::string(row < 10 ? "0" : "") + std::to_string(row);
  engine::Object& line = AddBox(panel, name, {0, kFirstRow - kRowStep * row, 0}, {860, kRowStep});
  engine::Label& label =
      AddTextLabel(line, "Caption", caption, false, {kCaptionX, 0, 0}, kCaptionSize, kFontSize);
  label.align = engine::Label::Align::Left;
  label.object().add<ReadingOrder>();
  // The suffix is set twice on purpose: AddTextLabel has already written the bare caption, so it
  // is appended to the current text, and strAfter gives it to the ButtonText, which sets the text
  // again later.
  label.object().get<ButtonText>()->strAfter = after;
  label.text += after;
  engine::Label& value = AddLabel(line, "Value", {kValueX, 0, 0}, kValueSize, kFontSize);
  value.align = engine::Label::Align::Right;
  value.object().add<ReadingOrder>();
  return value;
}

}  // namespace

StatisticsWindow& BuildStatisticsWindow(engine::Object& canvas) {
  engine::Object& root = AddWindowRoot(canvas, "Statistics");
  auto& window = root.add<StatisticsWindow>();
  // With no handler the shadow swallows taps, so a tap beside the panel does not close the page.
  window.goShadow = &AddShadow(root, nullptr).object();
  engine::Object& panel =
      AddImage(root, "Panel", "ui/panel", {}, kPanelSize, kPanelFallback).object();
  window.goSelf = &panel;
  AddTextLabel(panel, "Title", LString::STATISTICS, true, {0, 790, 0}, {760, 110}, 72);
  for (int row = 0; row < StatisticsWindow::kRows; ++row) {
    const bool zooRow = row >= kFirstZooRow && row < kFirstZooRow + kZooRows;
    // Row 1 gets " 1" and row 6 gets " 6"; row 7 is past the run and gets no suffix.
    const std::string number = zooRow ? " " + std::to_string(row - kFirstZooRow + 1) : "";
    window.txtValues.push_back(&AddRow(panel, row, kCaptions[row], number));
  }
  window.txtAchievements = &AddRow(panel, StatisticsWindow::kRows, LString::ACHIEVEMENTS, "");
  AddCaptionButton(panel, "Back", "ui/button_green", LString::OK, {0, -790, 0},
                   WithSound([&window] { window.CloseWindow(); }));
  engine::Button& which =
      AddCaptionButton(panel, "Which", "ui/button_grey", LString::ALL_SEASONS, {310, -790, 0},
                       WithSound([&window] { window.ToggleSeason(); }), kGrey, {250, 110});
  window.goWhich = &which.object();
  window.txtWhich = &CaptionOf(which);
  which.object().setActive(false);
  // Shadow and panel are hidden one by one while the root, which carries the component, stays
  // active.
  window.goShadow->setActive(false);
  panel.setActive(false);
  return window;
}
