/*
 * Builds the statistics page as a table with one line per value: a translated caption on the left
 * and an empty value label on the right. The labels are collected in row order, and that order is
 * the sole link between a caption and the number StatisticsWindow writes beside it. A new
 * statistic therefore needs its caption at the same index as its value.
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
constexpr float kFirstRow = 650;
// Row 0 is centred at y 650 and row 17 at 650 - 17 * 72 = -574, which leaves room above the Back
// button at -790. The constant is local and unrelated to the step in settings_rows.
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
// Rows 1 to 6 must be exactly the STAT_ZOO entries of kCaptions; if a caption is inserted before
// them, this index has to move too.
constexpr int kFirstZooRow = 1;
constexpr int kZooRows = 6;

}  // namespace

StatisticsWindow& BuildStatisticsWindow(engine::Object& canvas) {
  engine::Object& root = AddWindowRoot(canvas, "Statistics");
  auto& window = root.add<StatisticsWindow>();
  window.goShadow = &AddShadow(root, nullptr).object();
  engine::Object& panel =
      AddImage(root, "Panel", "ui/panel", {}, kPanelSize, kPanelFallback).object();
  window.goSelf = &panel;
  AddTextLabel(panel, "Title", LString::STATISTICS, true, {0, 790, 0}, {760, 110}, 72);
  for (int row = 0; row < StatisticsWindow::kRows; ++row) {
    // The row number is padded to two digits, as in Row03 and Row12.
    const std::string name = "Row" + std::string(row < 10 ? "0" : "") + std::to_string(row);
    engine::Object& line = AddBox(panel, name, {0, kFirstRow - kRowStep * row, 0}, {860, kRowStep});
    engine::Label& caption = AddTextLabel(line, "Caption", kCaptions[row], false, {kCaptionX, 0, 0},
                                          kCaptionSize, kFontSize);
    caption.align = engine::Label::Align::Left;
    caption.object().add<ReadingOrder>();
    if (row >= kFirstZooRow && row < kFirstZooRow + kZooRows) {
      // Row 1 gives 1 - 1 + 1 = 1 and row 6 gives 6, so zoos are counted from one.
      const std::string number = " " + std::to_string(row - kFirstZooRow + 1);
      // The number is stored twice: in strAfter for the ButtonText component, and below in the
      // label's present text, which was set without it.
      caption.object().get<ButtonText>()->strAfter = number;
      caption.text += number;
    }
    engine::Label& value = AddLabel(line, "Value", {kValueX, 0, 0}, kValueSize, kFontSize);
    value.align = engine::Label::Align::Right;
    value.object().add<ReadingOrder>();
    window.txtValues.push_back(&value);
  }
  AddCaptionButton(panel, "Back", "ui/button_green", LString::OK, {0, -790, 0},
                   WithSound([&window] { window.CloseWindow(); }));
  // The root stays active so that its component does too; hiding just these two parts is enough to
  // make the page invisible.
  window.goShadow->setActive(false);
  panel.setActive(false);
  return window;
}
