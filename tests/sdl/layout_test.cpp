// What a player sees of the layout: controls the tutorial points at are in sight, captions
// stay on their buttons in every language, pictures that meet leave no seam.
#include <cmath>
#include <string>
#include <vector>

#include "menus/pause.h"
#include "sdl/sdl_fixture.h"
#include "text/localization_manager.h"
#include "windows/bonus_wheel.h"

namespace {

bool Contains(const engine::sdl::PixelRect& box, float x, float y) {
  return x >= box.x && x < box.right() && y >= box.y && y < box.bottom();
}

bool Overlap(const engine::sdl::PixelRect& a, const engine::sdl::PixelRect& b) {
  return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// The tutorial's buy step asks for a tap on the buy button of the penguins' window, and its
// research step for a tap on the first research item's: each time the pointer lies on that
// button and the girl's speech bubble leaves it in sight (for research, down to the item's
// effect line, which tells what the tap buys).
TEST_F(SdlTest, TheTutorialsBuyStepsPointAtTheButtonTheyNameInPlainSight) {
  ASSERT_TRUE(opened);
  h.prefs.setInt(PrefKeys::TUTORIAL, 0);
  loadZoo(0);
  runFor(0.5f);
  tap("Canvas/Tutorial/Press");
  tap("Canvas/Tutorial/Press");
  runFor(0.5f);
  const auto expectPointedAtInSight = [this](const std::string& button, const std::string& kept) {
    SCOPED_TRACE(button);
    ASSERT_TRUE(shown(button));
    const engine::sdl::PixelRect target = screenBox(button);
    const engine::sdl::PixelRect pointer = screenBox("Canvas/Tutorial/Pointer");
    EXPECT_TRUE(Contains(target, pointer.x + pointer.w / 2, pointer.y + pointer.h / 2));
    EXPECT_FALSE(Overlap(screenBox(kept), screenBox("Canvas/Tutorial/Girl/Bubble")));
  };
  const std::string buy = "Canvas/UpgradeWindow/Panel/Restore/Buy";
  expectPointedAtInSight(buy, buy);

  tap("Canvas/Tutorial/Press");
  runFor(1.5f);
  tap("Canvas/Celebration/Continue");
  runFor(1.5f);
  tap("Canvas/Tutorial/Press");
  runFor(0.5f);
  const std::string item = "Canvas/MainBuilding/Panel/Page0/Content/Item00";
  expectPointedAtInSight(item + "/Buy", item + "/Effect");
}

// A research page shows its item names in the frame its tab is tapped in, the frame that is
// drawn next, not one frame later.
TEST_F(SdlTest, APageShownByItsTabHasItsNamesInTheFirstFrameDrawn) {
  loadFirstZoo();
  openResearch();
  tap("Canvas/MainBuilding/Panel/Tab1");
  EXPECT_EQ(text("Canvas/MainBuilding/Panel/Page1/Content/Item02/Name"), upperTextOf("HERBIVORES"));
}

// The wheel's lights ring its disc: every light is as far from the disc's centre as the others.
TEST_F(SdlTest, TheWheelsLightsRingItsDisc) {
  loadFirstZoo();
  at("Canvas/BonusWheel").get<BonusWheel>()->OpenWindow();
  runFor(0.3f);
  const engine::Vec3 centre = at("Canvas/BonusWheel/Window/Panel/Wheel").worldPosition();
  for (int k = 1; k < 20; ++k) {
    SCOPED_TRACE(k);
    const engine::Vec3 light =
        at("Canvas/BonusWheel/Window/Panel/LightsFrame/Dots/Light" + std::to_string(k))
            .worldPosition();
    EXPECT_NEAR(std::hypot(light.x - centre.x, light.y - centre.y), 335, 1);
  }
}

// Two pictures that meet (the lawn's pieces) meet on screen too, at any scroll offset: no
// line of the background shows between them.
TEST_F(SdlTest, PicturesThatMeetLeaveNoSeamAtAnyOffset) {
  ASSERT_TRUE(opened);
  engine::Object& lower = e.sceneRoot().addChild("Lower");
  engine::Object& upper = e.sceneRoot().addChild("Upper");
  for (engine::Object* piece : {&lower, &upper}) {
    piece->size = {300, 300.6f};
    piece->add<engine::Image>().sprite = e.sprites().find("board/grass");
  }
  lower.setActive(false);
  upper.setActive(false);
  const Shot background = shoot("seam-background", false);
  lower.setActive(true);
  upper.setActive(true);
  for (int step = 0; step < 10; ++step) {
    const float offset = 0.2f * float(step);
    SCOPED_TRACE(offset);
    lower.localPosition = {540, 800 + offset, 0};
    upper.localPosition = {540, 800 + offset + 300.6f, 0};
    const Shot shot = shoot("seam", false);
    const engine::sdl::PixelRect top = screenBox("Upper"), bottom = screenBox("Lower");
    const int x = int(top.x + top.w / 2);

    for (int y = int(top.y) + 2; y < int(bottom.bottom()) - 2; ++y)
      ASSERT_NE(shot.at(x, y), background.at(x, y)) << "the background shows at row " << y;
  }
}

// Captions stay on the face of their buttons in every language.
class CaptionFitTest : public SdlTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(opened);
    LocalizationManager::i().init(e, GetParam());
    loadFirstZoo(5);
  }

  // Each caption (a child of its button) is drawn inside the button, clear of its rim.
  void expectOnTheirButtons(const std::string& window, const std::vector<std::string>& buttons,
                            const std::string& caption) {
    // Named by window and language: the cases may run at the same time in separate processes.
    const std::string name = window + "-captions-" + GetParam();
    const Shot full = shoot(name, false);
    for (const std::string& button : buttons) {
      SCOPED_TRACE(button);
      engine::Object& label = at(button + "/" + caption);
      label.setActive(false);
      const Shot without = shoot(name + "-without", false);
      label.setActive(true);
      const engine::sdl::PixelRect box = screenBox(button);
      // The rim of the button: its rounded corners and its shadow.
      const float rimX = box.w * 0.05f, rimY = box.h * 0.1f;
      int inside = 0, outside = 0;
      for (int y = 0; y < full.height; ++y)
        for (int x = 0; x < full.width; ++x) {
          if (full.at(x, y) == without.at(x, y)) continue;
          const bool in = x >= box.x + rimX && x < box.right() - rimX && y >= box.y + rimY &&
                          y < box.bottom() - rimY;
          ++(in ? inside : outside);
        }
      EXPECT_GT(inside, 0);
      EXPECT_EQ(outside, 0);
    }
  }
};

TEST_P(CaptionFitTest, PauseMenuCaptionsStayOnTheirButtons) {
  game().pScript->OpenWindow();
  runFor(0.3f);
  std::vector<std::string> buttons;
  for (const char* button : {"Resume", "About", "ToMenu", "Restart"})
    buttons.push_back(std::string("Canvas/Pause/Menu/") + button);
  expectOnTheirButtons("pause", buttons, "Caption");
}

TEST_P(CaptionFitTest, ResearchTabNamesStayOnTheirTabs) {
  openResearch();
  std::vector<std::string> tabs;
  for (int tab = 0; tab < 4; ++tab)
    tabs.push_back("Canvas/MainBuilding/Panel/Tab" + std::to_string(tab));
  expectOnTheirButtons("research", tabs, "Name");
}

INSTANTIATE_TEST_SUITE_P(Languages, CaptionFitTest,
                         ::testing::Values("English", "German", "French", "Spanish", "Portuguese",
                                           "Italian", "Russian"));

}  // namespace
