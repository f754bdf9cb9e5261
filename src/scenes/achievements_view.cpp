/*
 * Builds the achievements window as a tree of objects: a root with the window component and the
 * shadow, and a panel with a scrolling page of rows under group headings. BuildAchievementsWindow
 * measures the content with ContentHeight to set the scroll limit, then walks the table, moving a
 * running top edge down past headings and rows. AddRow records pointers to the parts of each row
 * in the window's rows, in table order.
 */
#include "scenes/achievements_view.h"

#include <string>

#include "core/achievement_table.h"
#include "engine/label_row.h"
#include "menus/achievement_texts.h"
#include "scenes/audio_view.h"
#include "scenes/caption_button.h"
#include "scenes/game_scene_parts.h"
#include "scenes/window_widgets.h"
#include "text/lstring.h"
#include "text/reading_order.h"

using namespace widgets;

namespace {

constexpr engine::Vec2 kPanelSize{940, 1800};
constexpr engine::Vec3 kPagePosition{0, -20, 0};
constexpr engine::Vec2 kPageSize{880, 1360};
constexpr float kHeadingHeight = 84;
constexpr float kRowHeight = 172;
// Right of the icon, the texts start at kTextLeft; the bar runs under them, the state beside it.
constexpr float kTextLeft = -280;
constexpr float kTextWidth = 700;
// The bar and the state share the texts' width of 700: the bar spans x -280 to 190, the state 220
// to 420.
constexpr float kBarWidth = 470;
constexpr float kStateWidth = 200;
constexpr float kLowerY = -48;

void AddRow(engine::Object& content, AchievementsWindow& window, int index, float top,
            engine::LabelRow& names) {
  const achievements::Achievement& a = achievements::Table()[static_cast<size_t>(index)];
  engine::Image& row = AddImage(content, std::string("Row_") + a.id, "",
                                {0, top - kRowHeight / 2, 0}, {860, kRowHeight - 12}, kRowFallback);
  AchievementsWindow::Row shown;
  // The picture's name carries the group's number, so it has to match the names registerIcons
  // paints, ach/group/0 to ach/group/7.
  shown.icon =
      &AddImage(row.object(), "Icon", "ach/group/" + std::to_string(static_cast<int>(a.group)),
                {-360, 0, 0}, {120, 120}, kBarFill);
  const float textX = kTextLeft + kTextWidth / 2;
  shown.name = &AddLabel(row.object(), "Name", {textX, 48, 0}, {kTextWidth, 48}, 34);
  shown.condition = &AddLabel(row.object(), "Condition", {textX, 2, 0}, {kTextWidth, 40}, 28);
  for (engine::Label* label : {shown.name, shown.condition}) {
    label->align = engine::Label::Align::Left;
    label->object().add<ReadingOrder>();
  }
  shown.name->bold = true;
  names.add(*shown.name);
  engine::Image& bar = AddImage(row.object(), "Bar", "ui/bar_back",
                                {kTextLeft + kBarWidth / 2, kLowerY, 0}, {kBarWidth, 30}, kBarBack);
  shown.bar = &bar.object();
  shown.fill = &AddImage(bar.object(), "Fill", "ui/bar_fill", {}, {0, 30}, kBarFill).object();
  // Right to left, the icon and the bar change sides with the texts.
  shown.icon->object().add<ReadingOrder>();
  bar.object().add<ReadingOrder>();
  shown.state =
      &AddLabel(row.object(), "State", {kTextLeft + kTextWidth - kStateWidth / 2, kLowerY, 0},
                {kStateWidth, 40}, 26);
  shown.state->align = engine::Label::Align::Right;
  shown.state->object().add<ReadingOrder>();
  window.rows.push_back(shown);
}

engine::Object& BuildPage(engine::Object& panel, float height) {
  engine::Object& page = AddBox(panel, "Page", kPagePosition, kPageSize);
  engine::Object& content = AddBox(page, "Content", {}, kPageSize);
  auto& scroll = page.add<engine::ScrollView>();
  scroll.content = &content;
  // Content shorter than the page would give a negative limit, so the range stops at zero.
  scroll.maxY = std::max(0.0f, height - kPageSize.y);
  return content;
}

// Must add up the same heights as the loop in BuildAchievementsWindow, or the scrolling stops
// short of the last rows or runs past them. A heading counts whenever the group differs from the
// entry before, so a group split up in the table gets several. Two groups with six rows in all
// take 2 * 84 + 6 * 172 = 1200.
float ContentHeight() {
  float height = 0;
  int group = -1;
  for (const achievements::Achievement& a : achievements::Table()) {
    if (static_cast<int>(a.group) != group) height += kHeadingHeight;
    group = static_cast<int>(a.group);
    height += kRowHeight;
  }
  return height;
}

}  // namespace

AchievementsWindow& BuildAchievementsWindow(engine::Object& canvas) {
  engine::Object& root = AddWindowRoot(canvas, "Achievements");
  auto& window = root.add<AchievementsWindow>();
  window.goShadow = &AddShadow(root, nullptr).object();
  engine::Object& panel =
      AddImage(root, "Panel", "ui/panel", {}, kPanelSize, kPanelFallback).object();
  window.goSelf = &panel;
  AddTextLabel(panel, "Title", LString::ACHIEVEMENTS, true, {0, 790, 0}, {760, 100}, 68);
  window.txtCount = &AddLabel(panel, "Count", {0, 708, 0}, {400, 60}, 44);
  engine::Object& content = BuildPage(panel, ContentHeight());
  auto& names = panel.add<engine::LabelRow>();
  // The upper edge of the next item, starting at 680: the first heading is centred at 638, the
  // first row at 510.
  float top = kPageSize.y / 2;
  int group = -1;
  for (int i = 0; i < achievements::kCount; ++i) {
    const achievements::Group g = achievements::Table()[static_cast<size_t>(i)].group;
    if (static_cast<int>(g) != group) {
      group = static_cast<int>(g);
      AddTextLabel(content, game_scene::Numbered("Group", group, 1),
                   achievement_texts::GroupHeading(g), true, {0, top - kHeadingHeight / 2, 0},
                   {820, 60}, 40);
      top -= kHeadingHeight;
    }
    AddRow(content, window, i, top, names);
    top -= kRowHeight;
  }
  // The callback refers to the window component itself, so it must not run once that component is
  // gone.
  AddCaptionButton(panel, "Back", "ui/button_green", LString::OK, {0, -800, 0},
                   WithSound([&window] { window.CloseWindow(); }));
  // Hidden last, and only these two: the root with the window component is left as it is.
  window.goShadow->setActive(false);
  panel.setActive(false);
  return window;
}
