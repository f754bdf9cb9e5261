// The keyboard's focus walks the shown, enabled buttons of the front-most layer in reading
// order, takes a window that opens to its first control and gives the focus back when it
// closes.
#include "engine/focus.h"

#include "engine/components.h"
#include "engine/engine.h"
#include "engine_fixture.h"

namespace {

using engine::NavKey;
using engine::Object;

class FocusTest : public EngineTest {
 protected:
  Object& button(Object& parent, const std::string& name, float x, float y,
                 engine::Vec2 size = {100, 80}) {
    Object& o = parent.addChild(name);
    o.localPosition = {x, y, 0};
    o.size = size;
    // The name is captured by value because the handler runs long after this call has returned;
    // calls then lists the pressed buttons in order.
    o.add<engine::Button>().onClick = [this, name] { calls.push_back(name); };
    return o;
  }
  // A window: a shadow over the whole canvas and its controls after it.
  Object& window(const std::string& name) {
    Object& root = make(name);
    // The shadow is centred on the 1080 by 1920 canvas and reaches past each edge, from -160 to
    // 1240 across and from -340 to 2260 upwards. Being added first, it lies behind the window's
    // controls but in front of the screen.
    Object& shadow = root.addChild("Shadow");
    shadow.localPosition = {540, 960, 0};
    shadow.size = {1400, 2600};
    shadow.add<engine::TouchArea>();
    return root;
  }
  std::vector<std::string> order() {
    std::vector<std::string> names;
    for (Object* o : e.focus().controls()) names.push_back(o->name());
    return names;
  }
  std::string focused() { return e.focus().current() ? e.focus().current()->name() : ""; }
  void press(NavKey key) {
    // The key is only handed to the input here; the frame that follows lets the focus act on it,
    // so focused() must be read after both.
    e.input().pressKey(key);
    e.frame(1.0f / 60);
  }
  // A screen of two rows: A B C at the top (C a little lower, still in the row), D below;
  // E is hidden and F disabled.
  void buildScreen() {
    // The buttons are added out of reading order, so creation order cannot pass for it. The
    // heights 1500, 1510 and 1490 differ by less than a button's 80 and count as one row; sorting
    // by height alone would give B, A, C.
    Object& screen = make("Screen");
    button(screen, "C", 900, 1490);
    button(screen, "A", 100, 1500);
    button(screen, "B", 500, 1510);
    button(screen, "D", 300, 1000);
    button(screen, "E", 500, 800).setActive(false);
    button(screen, "F", 700, 800).get<engine::Button>()->enabled = false;
  }
};

TEST_F(FocusTest, ReadsRowsFromTheTopLeftToRightOrMirrored) {
  buildScreen();
  EXPECT_EQ(order(), (std::vector<std::string>{"A", "B", "C", "D"}));
  // Mirroring turns each row around but keeps the rows running from top to bottom, so D stays
  // last.
  e.focus().setMirrored(true);
  EXPECT_EQ(order(), (std::vector<std::string>{"C", "B", "A", "D"}));
}

TEST_F(FocusTest, TabAndShiftTabWrapArrowsGoToTheNeighbourAndEnterPresses) {
  buildScreen();
  e.frame(1.0f / 60);
  EXPECT_EQ(focused(), "A") << "a screen gives the focus to its first control";
  EXPECT_FALSE(e.focus().ringShown()) << "no ring before a key";
  press(NavKey::Previous);
  EXPECT_EQ(focused(), "D");
  EXPECT_TRUE(e.focus().ringShown());
  press(NavKey::Next);
  EXPECT_EQ(focused(), "A");
  press(NavKey::Right);
  EXPECT_EQ(focused(), "B");
  press(NavKey::Down);
  EXPECT_EQ(focused(), "D");
  // E and F do lie lower, at 800, but one is hidden and the other disabled, so the focus has
  // nowhere to go.
  press(NavKey::Down);
  EXPECT_EQ(focused(), "D") << "nothing further down";
  press(NavKey::Press);
  EXPECT_EQ(calls, std::vector<std::string>{"D"});
  e.input().pointerDown({10, 10});
  e.frame(1.0f / 60);
  EXPECT_FALSE(e.focus().ringShown()) << "a press of the pointer hides the ring";
}

TEST_F(FocusTest, AWindowTakesTheFocusAndGivesItBackWhenItCloses) {
  buildScreen();
  Object& dialog = window("Dialog");
  button(dialog, "No", 300, 900);
  button(dialog, "Yes", 700, 900);
  // The window starts closed so that the screen gets the focus first. Moving on to B before
  // opening it matters too: a focus that merely restarted at the first control would land on A and
  // fail the last check.
  dialog.setActive(false);
  e.frame(1.0f / 60);
  press(NavKey::Next);
  EXPECT_EQ(focused(), "B");
  dialog.setActive(true);
  e.frame(1.0f / 60);
  EXPECT_EQ(order(), (std::vector<std::string>{"No", "Yes"})) << "only the window in front";
  EXPECT_EQ(focused(), "No");
  dialog.setActive(false);
  e.frame(1.0f / 60);
  EXPECT_EQ(focused(), "B");
}

TEST_F(FocusTest, APressAnywhereLayerIsItsOwnControlAndAGoneControlHandsOver) {
  buildScreen();
  Object& overlay = make("Overlay");
  // The button fills the whole canvas, which makes its layer the front-most one without any shadow
  // behind it.
  Object& anywhere = button(overlay, "Anywhere", 540, 960, {1080, 1920});
  e.frame(1.0f / 60);
  EXPECT_EQ(order(), std::vector<std::string>{"Anywhere"});
  overlay.setActive(false);
  e.frame(1.0f / 60);
  press(NavKey::Next);
  press(NavKey::Next);
  EXPECT_EQ(focused(), "C");
  // From C at (900, 1490), B is about 400 away and D about 775, so B is the nearest control left.
  e.find("Screen/C")->destroy();
  e.frame(1.0f / 60);
  EXPECT_EQ(focused(), "B") << "the nearest control takes over";
  anywhere.destroy();
  e.frame(1.0f / 60);
  press(NavKey::Next);
  EXPECT_EQ(focused(), "D");
}

TEST_F(FocusTest, AScrollViewsControlsReadTogetherAndScrollIntoSight) {
  Object& top = button(make("Top"), "Top", 540, 1850);
  Object& view = make("List");
  view.localPosition = {540, 900, 0};
  view.size = {1080, 1000};
  auto& scroll = view.add<engine::ScrollView>();
  Object& content = view.addChild("Content");
  scroll.content = &content;
  scroll.minY = -2000;
  scroll.maxY = 2000;
  // The list scrolled so that its first row lies above the screen's top, beside Top.
  button(content, "Row0", 0, 950);
  // With the view centred at 900, Row0 sits at 900 + 950 = 1850, level with Top. Only keeping the
  // view's controls together puts it after Top whatever the scroll position.
  button(content, "Row1", 0, 650);
  button(content, "Row2", 0, -1400);
  EXPECT_EQ(order(), (std::vector<std::string>{"Top", "Row0", "Row1", "Row2"}));
  e.frame(1.0f / 60);
  e.focus().set(top);
  press(NavKey::Previous);
  EXPECT_EQ(focused(), "Row2");
  // The view shows heights from 400 to 1400, while Row2 starts at 900 - 1400 = -500. The content
  // must move up by more than 900, which the limit of 2000 allows.
  const engine::Vec3 at = e.focus().current()->worldPosition();
  EXPECT_GT(at.y, 400) << "scrolled into the view's sight";
  EXPECT_LT(at.y, 1400);
}

}  // namespace
