/*
 * Builds the research window: a shadow, then a panel with tabs, amount buttons, a scrolling page
 * of research rows per tab and the new-habitat button. Each builder stores pointers to its widgets
 * in the MainBuildingWindow component, and clicks come back through lambdas that call that same
 * component, so it has to exist before the builders run and live as long as the buttons. The
 * per-item lists are filled in item order, which makes an item's number its index in all of them,
 * whichever page its row lies on.
 */
#include "scenes/main_building_view.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "core/defines.h"
#include "core/research_table.h"
#include "engine/label_row.h"
#include "scenes/unlock_view.h"
#include "scenes/window_widgets.h"
#include "text/lstring.h"
#include "windows/research_items.h"

using namespace widgets;

namespace {

constexpr float kPanelWidth = 1000;
constexpr float kPanelHeight = 1640;
constexpr float kRowWidth = 920;
constexpr float kRowHeight = 170;
constexpr engine::Color kEffect{0.18f, 0.52f, 0.12f, 1};
// The texts of a research row, from right of its icon to left of its buy button.
constexpr float kRowTextX = -75;
// Centred on -75, the texts run from -310 to 160; the icon ends at -315 and the buy button starts
// at 175.
constexpr float kRowTextWidth = 470;
// The tabs stand in two rows of two, wide enough for the longest single-word name at a size
// that reads on a phone; all four names share that size.
constexpr engine::Vec2 kTabSize{450, 80};
constexpr float kTabColumnX = 230;
constexpr float kTabTopRowY = 578;
constexpr float kTabRowStep = 90;
constexpr float kAmountButtonsY = 400;
// Below the tabs and the amount buttons, above the new-habitat button; tall enough for the
// largest page's five rows.
constexpr engine::Vec3 kPagePosition{0, -75, 0};
// Centred on y = -75, a page reaches from 350 down to -500, between the amount buttons (bottom
// edge 362) and the new-habitat button (top edge -575). The height equals five times kRowHeight,
// so change the two together.
constexpr engine::Vec2 kPageSize{kRowWidth, 850};

// Indexed by the tab number that research::TabOfItem gives; reordering the names alone would put
// them over the wrong pages.
constexpr std::array<std::string_view, MainBuildingWindow::kTabCount> kTabNames{
    LString::ADMIN_BUILDING, LString::FOOD, LString::HABITAT, LString::INFRASTRUCTURE};

// Pads to two digits, so ("Item", 7) gives "Item07". snprintf cuts the name at 15 characters, so a
// long prefix would lose its number.
std::string Numbered(const char* prefix, int i) {
  char name[16];
  std::snprintf(name, sizeof name, "%s%02d", prefix, i);
  return name;
}

// Lays the tabs out row by row, with i % 2 as the column and i / 2 as the row: tab 0 stands at
// (-230, 578), tab 1 at (230, 578) and tab 3 at (230, 488).
void BuildTabs(engine::Object& panel, MainBuildingWindow& window) {
  engine::Engine& engine = panel.engine();
  window._sprButtons = {Find(engine, "ui/button_blue"), Find(engine, "ui/tab")};
  auto& names = panel.add<engine::LabelRow>();
  for (int i = 0; i < MainBuildingWindow::kTabCount; ++i) {
    const int column = i % 2, row = i / 2;
    const engine::Vec3 at{(column * 2 - 1) * kTabColumnX, kTabTopRowY - row * kTabRowStep, 0};
    engine::Button& tab = AddButton(panel, "Tab" + std::to_string(i), "ui/tab", at, kTabSize, kBlue,
                                    [&window, i] { window.ClickOnTable(i); });
    // Tab 0 starts with the open tab's sprite, to agree with BuildPage, which leaves page 0 as the
    // active one.
    tab.object().get<engine::Image>()->sprite = window._sprButtons[i == 0 ? 0 : 1];
    window._TableButtons.push_back(&tab);
    engine::Label& name = AddTextLabel(tab.object(), "Name", kTabNames[i], true, {0, -6, 0},
                                       {420, 60}, 40, kTextLight);
    // Outlined, so the name reads on the yellow tabs as well as on the blue one.
    name.outline = true;
    names.add(name);
    window.txtTabNames.push_back(&name);
    window.goExclamationMark[i] = &AddImage(tab.object(), "Mark", "ui/tab_mark", {210, 26, 0},
                                            {40, 40}, {0.9f, 0.2f, 0.2f, 1})
                                       .object();
  }
}

// Returns the content that takes the rows, not the page around it. The page is what gets switched
// on and off, while its scroll view works on the content.
engine::Object& BuildPage(engine::Object& panel, int tab, int rows) {
  engine::Object& page = AddBox(panel, "Page" + std::to_string(tab), kPagePosition, kPageSize);
  engine::Object& content = AddBox(page, "Content", {}, kPageSize);
  auto& scroll = page.add<engine::ScrollView>();
  scroll.content = &content;
  // The scroll range is what the rows need beyond the page's height: six rows give 6 * 170 - 850 =
  // 170, and five or fewer give 0, since max() stops it going negative.
  scroll.maxY = std::max(0.0f, rows * kRowHeight - kPageSize.y);
  page.setActive(tab == 0);
  return content;
}

// The labels of the research rows that are drawn at one size across every page.
struct ItemRows {
  engine::LabelRow& names;
  engine::LabelRow& effects;
  engine::LabelRow& captions;
};

// Creates the texts for both states of the button, an upgrade on offer and the maximum reached;
// choosing between them is left to the window.
void BuildItemButton(engine::Object& row, MainBuildingWindow& window, int item,
                     engine::LabelRow& captions) {
  engine::Button& buy = AddButton(row, "Buy", "ui/button_green", {310, 0, 0}, {270, 130}, kGreen,
                                  [&window, item] { window.ClickOnButton(item); });
  window.imgButtons.push_back(buy.object().get<engine::Image>());
  // Captions are outlined: they lie on the light shine of the button's top.
  engine::Label& caption = AddLabel(buy.object(), "Caption", {0, 28, 0}, {240, 50}, 32, kTextLight);
  caption.outline = true;
  captions.add(caption);
  window.txtItemUpgradeCaptions.push_back(&caption);
  engine::Label& price = AddLabel(buy.object(), "Price", {15, -26, 0}, {200, 50}, 34, kTextLight);
  price.outline = true;
  AddImage(price.object(), "Coin", "icon/money", {-110, 0, 0}, {40, 40}, kBarFill);
  // The price label doubles as the cost caption: it hides with it at the maximum.
  window.txtItemPrices.push_back(&price);
  window.txtItemCostCaptions.push_back(&price);
  engine::Label& max =
      AddTextLabel(buy.object(), "Max", LString::MAX, true, {}, {250, 80}, 44, kTextLight);
  max.outline = true;
  window.txtItemMaxCaptions.push_back(&max);
}

// rowIndex sets only the height on the page, while item picks the name, icon and click argument.
// Row 0 is centred at 425 - 85 = 340 and row 4 at -340, so five rows fill the page exactly.
void BuildItemRow(engine::Object& content, MainBuildingWindow& window, int item, int rowIndex,
                  const ItemRows& rows) {
  const float y = kPageSize.y / 2 - kRowHeight / 2 - rowIndex * kRowHeight;
  engine::Image& row = AddImage(content, Numbered("Item", item), "", {0, y, 0},
                                {kRowWidth, kRowHeight - 14}, kRowFallback);
  AddImage(row.object(), "Icon", "icon/research/" + std::to_string(item), {-380, 0, 0}, {130, 130},
           kBarFill);
  engine::Label& name =
      AddTextLabel(row.object(), "Name", core::kResearchTable[static_cast<size_t>(item)].name, true,
                   {kRowTextX, 45, 0}, {kRowTextWidth, 46}, 34);
  name.align = engine::Label::Align::Left;
  rows.names.add(name);
  engine::Label& level =
      AddLabel(row.object(), "Level", {kRowTextX, 0, 0}, {kRowTextWidth, 44}, 32);
  level.align = engine::Label::Align::Left;
  window.txtItemLevels.push_back(&level);
  engine::Label& effect =
      AddLabel(row.object(), "Effect", {kRowTextX, -45, 0}, {kRowTextWidth, 40}, 28, kEffect);
  effect.align = engine::Label::Align::Left;
  rows.effects.add(effect);
  window.txtItemEffects.push_back(&effect);
  BuildItemButton(row.object(), window, item, rows.captions);
}

// Goes over the items twice: first to count each tab's rows, which BuildPage needs for its scroll
// range, then to place them. TabOfItem's result serves directly as an array index, so it must lie
// between 0 and kTabCount - 1.
void BuildItems(engine::Object& panel, MainBuildingWindow& window) {
  std::array<int, MainBuildingWindow::kTabCount> rows{};
  for (int item = 0; item < Defines::RESEARCH_ITEMS; ++item) ++rows[research::TabOfItem(item)];
  std::array<engine::Object*, MainBuildingWindow::kTabCount> contents{};
  for (int tab = 0; tab < MainBuildingWindow::kTabCount; ++tab) {
    contents[tab] = &BuildPage(panel, tab, rows[tab]);
    window._goScreen.push_back(contents[tab]->parent());
  }
  // The label rows sit on the panel and not on a page, as each one takes in labels from all the
  // pages.
  const ItemRows labelRows{panel.add<engine::LabelRow>(), panel.add<engine::LabelRow>(),
                           panel.add<engine::LabelRow>()};
  std::array<int, MainBuildingWindow::kTabCount> placed{};
  for (int item = 0; item < Defines::RESEARCH_ITEMS; ++item) {
    const int tab = research::TabOfItem(item);
    // Each tab has its own counter, so its items need not be consecutive: if items 0 and 2 share a
    // tab without item 1, they get rows 0 and 1.
    BuildItemRow(*contents[tab], window, item, placed[tab]++, labelRows);
  }
}

void BuildAmountButtons(engine::Object& panel, MainBuildingWindow& window) {
  window.imgAmountButtons =
      AddAmountButtons(panel, kAmountButtonsY, {200, 76}, 230, 40, [&window](int i) {
        window.ChangeAmount(i);
      }).faces;
  // Amount 0 keeps the colour it was created with and so starts out as the chosen one.
  for (int i = 1; i < 3; ++i) window.imgAmountButtons[i]->color = window.colAmountInactive;
}

// In goTextsButton, 0 and 1 are the caption and the price of an offer, and 2 is the text for a
// habitat already researched. The price and its coin share a box so that they can be hidden as
// one.
void BuildNewHabitatButton(engine::Object& panel, MainBuildingWindow& window) {
  engine::Engine& engine = panel.engine();
  window._sprButtonsSprite = {Find(engine, "ui/button_green"), Find(engine, "ui/button_grey")};
  engine::Button& button = AddButton(panel, "NewHabitat", "ui/button_green", {0, -665, 0},
                                     {660, 180}, kGreen, [&window] { window.UnlockNewOutlet(); });
  window._goUpgradeHabitat = &button.object();
  window.txtNewHabitatCaption =
      &AddLabel(button.object(), "Caption", {0, 40, 0}, {600, 60}, 46, kTextLight);
  window.txtNewHabitatCaption->outline = true;
  window.goTextsButton[0] = &window.txtNewHabitatCaption->object();
  engine::Object& priceRow = AddBox(button.object(), "PriceRow", {0, -40, 0}, {620, 60});
  AddImage(priceRow, "Coin", "icon/money", {-120, 0, 0}, {54, 54}, kBarFill);
  window.txtNewHabitatPrice = &AddLabel(priceRow, "Price", {30, 0, 0}, {300, 60}, 46, kTextLight);
  window.txtNewHabitatPrice->outline = true;
  window.goTextsButton[1] = &priceRow;
  engine::Label& done = AddTextLabel(button.object(), "Done", LString::RESEARCHED, true, {},
                                     {620, 80}, 50, kTextLight);
  done.outline = true;
  window.goTextsButton[2] = &done.object();
}

void BuildPanel(engine::Object& root, MainBuildingWindow& window) {
  engine::Object& panel =
      AddImage(root, "Panel", "ui/panel", {0, -30, 0}, {kPanelWidth, kPanelHeight}, kPanelFallback)
          .object();
  AddTextLabel(panel, "Title", LString::RESEARCH, true, {0, 740, 0}, {700, 80}, 64);
  AddRoundButton(panel, "Close", "ui/close", {430, 750, 0}, {100, 100}, kGrey,
                 [&window] { window.CloseWindow(); });
  AddImage(panel, "Coin", "icon/money", {-200, 660, 0}, {60, 60}, kBarFill);
  window.txtZooEarning = &AddLabel(panel, "ZooEarning", {40, 660, 0}, {420, 60}, 44);
  BuildTabs(panel, window);
  BuildAmountButtons(panel, window);
  BuildItems(panel, window);
  BuildNewHabitatButton(panel, window);
}

}  // namespace

MainBuildingWindow& BuildMainBuildingWindow(engine::Object& canvas, engine::Engine& engine) {
  engine::Object& root = AddWindowRoot(canvas, "MainBuilding");
  auto& window = root.add<MainBuildingWindow>();
  window._imgShadow = &AddShadow(root, [&window] { window.ClickOutsideWindow(); });
  window.sprButtonsActiveInactive = {Find(engine, "ui/button_green"),
                                     Find(engine, "ui/button_grey")};
  BuildPanel(root, window);
  // Hung from the canvas and not from root, so hiding this window does not hide the one it opened.
  window._uhScript = &BuildUnlockHabitat(canvas, engine);
  return window;
}
