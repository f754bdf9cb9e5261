/*
 * Builds the habitat upgrade window from top to bottom: header with arrows, earnings, and then two
 * alternative lower parts, one for upgrading and one for restoring. The helpers create objects
 * under the panel and store pointers to them in the UpgradeZooTile component, which must therefore
 * exist before any of them runs. Both lower parts use the same buy button builder and share one
 * caption row. The root is switched off at the end, once everything is wired.
 */
#include "scenes/upgrade_window_view.h"

#include <string>

#include "engine/label_row.h"
#include "scenes/window_widgets.h"
#include "text/lstring.h"

using namespace widgets;

namespace {

constexpr float kPanelWidth = 960;
// Positions in the panel are measured from its centre, so its contents have 480 to either side and
// 478 up and down.
constexpr float kPanelHeight = 956;
constexpr float kBarWidth = 700;
constexpr float kBarHeight = 50;
constexpr engine::Color kGainText{0.18f, 0.52f, 0.12f, 1};

// Everything here sits on the panel itself and not in the upgrade or restore part, so it stays in
// place whichever of them is shown.
void BuildHeader(engine::Object& panel, UpgradeZooTile& window) {
  window.txtName = &AddLabel(panel, "Name", {0, 340, 0}, {700, 80}, 64);
  AddRoundButton(panel, "Close", "ui/close", {400, 350, 0}, {100, 100}, kGrey,
                 [&window] { window.CloseWindow(); });
  window._imgThumbnail =
      &AddImage(panel, "Thumbnail", "", {-230, 160, 0}, {240, 240}, kRowFallback);
  const std::string arrows[2] = {"Previous", "Next"};
  const char* sprites[2] = {"ui/arrow_left", "ui/arrow_right"};
  for (int i = 0; i < 2; ++i) {
    // One value serves as both place and direction: -1 puts the arrow at x = -470 and is passed to
    // ScrollOutlet, +1 does the same on the right. At 110 wide an arrow covers 415 to 525 and so
    // straddles the panel's rim at 480. The handler copies side, since the variable ends with each
    // turn of the loop.
    const int side = i == 0 ? -1 : 1;
    engine::Button& arrow =
        AddRoundButton(panel, arrows[i], sprites[i], {side * 470.0f, 160, 0}, {110, 110}, kBlue,
                       [&window, side] { window.ScrollOutlet(side); });
    window.goArrows[i] = &arrow.object();
  }
}

// Two blocks of the same shape, the habitat's above the zoo's. The second lies 130 lower, captions
// at 250 and 120 and amounts at 200 and 70, so shift them together.
void BuildEarnings(engine::Object& panel, UpgradeZooTile& window) {
  // Between the thumbnail and the panel's rim; a longer caption is set smaller to fit.
  window.txtEarningCaption = &AddLabel(panel, "EarningCaption", {175, 250, 0}, {540, 40}, 26);
  AddImage(panel, "EarningCoin", "icon/money", {-50, 200, 0}, {56, 56}, kBarFill);
  window.txtHabitatEarning = &AddLabel(panel, "Earning", {170, 200, 0}, {380, 60}, 44);
  window.txtZooEarningCaption = &AddLabel(panel, "ZooEarningCaption", {175, 120, 0}, {540, 40}, 26);
  AddImage(panel, "ZooEarningCoin", "icon/money", {-50, 70, 0}, {56, 56}, kBarFill);
  window.txtZooEarning = &AddLabel(panel, "ZooEarning", {170, 70, 0}, {380, 60}, 44);
}

void BuildLevelBar(engine::Object& upgrade, UpgradeZooTile& window) {
  window.txtLevel = &AddLabel(upgrade, "Level", {0, -10, 0}, {600, 60}, 44);
  engine::Image& bar =
      AddImage(upgrade, "Bar", "ui/bar_back", {0, -75, 0}, {kBarWidth, kBarHeight}, kBarBack);
  // Both parts of the bar are handed over because the fill is built with no width: the bar looks
  // empty until the component sizes the fill against it.
  window.rtBar = &bar.object();
  window.rtFill =
      &AddImage(bar.object(), "Fill", "ui/bar_fill", {}, {0, kBarHeight}, kBarFill).object();
  // The two marks are centred under the bar's ends, at -350 and 350.
  window.txtTierMarks[0] = &AddLabel(upgrade, "TierLow", {-kBarWidth / 2, -130, 0}, {120, 40}, 30);
  window.txtTierMarks[1] = &AddLabel(upgrade, "TierHigh", {kBarWidth / 2, -130, 0}, {120, 40}, 30);
}

void BuildAmountButtons(engine::Object& upgrade, UpgradeZooTile& window) {
  // Centres are 250 apart and faces 220 wide, leaving gaps of 30. The index passed on is 0 for x1,
  // 1 for x10 and 2 for MAX, so ChangeMultiplier depends on that order.
  const AmountButtons buttons = AddAmountButtons(upgrade, -215, {220, 100}, 250, 44,
                                                 [&window](int i) { window.ChangeMultiplier(i); });
  window.imgButtons = buttons.faces;
  // The MAX caption is kept apart from the others so that its text can be changed; kMaxChoice has
  // to name its place in the helper's order.
  window.txtMaxCaption = buttons.captions[UpgradeZooTile::kMaxChoice];
}

// A buy button with its caption above the price; returns the price label.
engine::Label& BuildBuyButton(engine::Object& panel, const std::string& name, std::string_view id,
                              engine::Vec3 pos, UpgradeZooTile& window, int index,
                              engine::LabelRow& captions) {
  // Both buy buttons call the same UpgradeOutlet, so the component itself must tell a purchase
  // from a restoration. The index only picks the slot in btnsBuy and txtGains: 0 for upgrade, 1
  // for restore. The gain label is a sibling of the button; its box starts at 335 - 115 = 220 from
  // the button's centre, 10 past the button's edge at 210.
  engine::Button& buy = AddButton(panel, name, "ui/button_green", pos, {420, 140}, kGreen,
                                  [&window] { window.UpgradeOutlet(); });
  window.btnsBuy[index] = &buy;
  // Outlined: the caption lies on the light shine of the button's top.
  engine::Label& caption =
      AddTextLabel(buy.object(), "Caption", id, true, {0, 28, 0}, {380, 50}, 40, kTextLight);
  caption.outline = true;
  // The row is shared with the other buy button, so a caption that is not added here would be
  // sized on its own.
  captions.add(caption);
  AddImage(buy.object(), "Coin", "icon/money", {-110, -28, 0}, {44, 44}, kBarFill);
  // What the purchase adds, beside the button.
  window.txtGains[index] =
      &AddLabel(panel, name + "Gain", {pos.x + 335, pos.y, 0}, {230, 60}, 38, kGainText);
  engine::Label& price = AddLabel(buy.object(), "Price", {20, -28, 0}, {260, 50}, 40, kTextLight);
  price.outline = true;
  return price;
}

void BuildUpgradePanel(engine::Object& panel, UpgradeZooTile& window, engine::LabelRow& captions) {
  // Same centre and size as the restore part, so the two cover the same area and are meant to be
  // shown one at a time.
  engine::Object& upgrade = AddBox(panel, "Upgrade", {}, {kPanelWidth, kPanelHeight});
  window._goUpgrade = &upgrade;
  BuildLevelBar(upgrade, window);
  BuildAmountButtons(upgrade, window);
  window.txtAmountCost =
      &BuildBuyButton(upgrade, "Buy", LString::UPGRADE, {0, -365, 0}, window, 0, captions);
  // Found by the name BuildBuyButton gives its coin, so the two must be renamed together. It has
  // to follow that call, which fills btnsBuy[0].
  window.goAmountCoin = window.btnsBuy[0]->object().find("Coin");
}

void BuildRestorePanel(engine::Object& panel, UpgradeZooTile& window, engine::LabelRow& captions) {
  engine::Object& restore = AddBox(panel, "Restore", {}, {kPanelWidth, kPanelHeight});
  window._goRestore = &restore;
  // Low in the restore panel (825 high), below the tutorial's speech bubble.
  window.txtPrice =
      &BuildBuyButton(restore, "Buy", LString::RESTORE, {0, -312, 0}, window, 1, captions);
}

}  // namespace

UpgradeZooTile& BuildUpgradeWindow(engine::Object& canvas, engine::Engine& engine) {
  engine::Object& root = AddWindowRoot(canvas, "UpgradeWindow");
  auto& window = root.add<UpgradeZooTile>();
  // Added before the panel so that it lies behind it; a tap on the shadow is reported as a click
  // outside.
  window.imgShadow = &AddShadow(root, [&window] { window.ClickOutsideWindow(); });
  engine::Image& panel =
      AddImage(root, "Panel", "ui/panel", {}, {kPanelWidth, kPanelHeight}, kPanelFallback);
  window._rtWindowBack = &panel.object();
  // Green comes first and grey second; the component picks by index, so keep the order.
  window.sprButtons = {Find(engine, "ui/button_green"), Find(engine, "ui/button_grey")};
  window.colButtonInactive = {0.62f, 0.62f, 0.7f, 1};
  BuildHeader(panel.object(), window);
  BuildEarnings(panel.object(), window);
  // The two buy buttons, one in each panel, caption alike.
  auto& captions = panel.object().add<engine::LabelRow>();
  // Both calls add to the same row, which therefore has to be created before either.
  BuildUpgradePanel(panel.object(), window, captions);
  BuildRestorePanel(panel.object(), window, captions);
  root.setActive(false);
  return window;
}
