/*
 * Pins down the order of work within an engine frame and the behaviour of the parts that hang on
 * it: scene loads, input, buttons, scrolling, cloning, tweens and reference checks. Many tests
 * attach recorders to objects, step the engine and compare the recorded calls with an exact list.
 * Changes made during a frame, such as activating, moving or destroying an object or loading a
 * scene, come from a recorder's update hook. Input is handed over between frames and takes effect
 * when the next one runs.
 */
#include <algorithm>
#include <stdexcept>

#include "engine/components.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine_fixture.h"

using engine::Object;

namespace {

using Calls = std::vector<std::string>;

TEST_F(EngineTest, FirstFrameAwakesStartsAndUpdatesInHierarchyOrder) {
  Object& a = make("a");
  a.add<Recorder>(calls, "a");
  a.addChild("a1").add<Recorder>(calls, "a1");
  make("b").add<Recorder>(calls, "b");
  e.frame(0.1f);
  // Each phase covers the whole tree before the next begins, with a parent before its children and
  // siblings in order of creation.
  EXPECT_EQ(calls, (Calls{"a.awake", "a1.awake", "b.awake", "a.start", "a1.start", "b.start",
                          "a.update", "a1.update", "b.update"}));
  calls.clear();
  e.frame(0.1f);
  EXPECT_EQ(calls, (Calls{"a.update", "a1.update", "b.update"}));
}

TEST_F(EngineTest, BehaviourActivatedDuringAFrameFirstRunsNextFrame) {
  Object& window = make("window");
  window.add<Recorder>(calls, "window");
  window.setActive(false);
  auto& opener = make("opener").add<Recorder>(calls, "opener");
  // The window comes before the opener in the hierarchy, so its turn has already passed when it is
  // activated.
  opener.onUpdate = [&] { window.setActive(true); };
  e.frame(0.1f);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "window.update"), 0);
  calls.clear();
  opener.onUpdate = nullptr;
  e.frame(0.1f);
  // The awake call also waited for this frame; it did not come at the moment of activation.
  EXPECT_EQ(calls, (Calls{"window.awake", "window.start", "window.update", "opener.update"}));
}

TEST_F(EngineTest, BehaviourDeactivatedEarlierInTheFrameIsSkipped) {
  auto& first = make("first").add<Recorder>(calls, "first");
  Object& second = make("second");
  second.add<Recorder>(calls, "second");
  e.frame(0.1f);
  calls.clear();
  // The second object is switched off before its turn comes, so the engine has to look at the
  // active state at each call and not only at the start of the updates.
  first.onUpdate = [&] { second.setActive(false); };
  e.frame(0.1f);
  EXPECT_EQ(calls, (Calls{"first.update"}));
}

TEST_F(EngineTest, EveryReaderSeesTheSameBackPressForOneFrameOnly) {
  int seen = 0;
  for (const char* name : {"game", "window", "pause"}) {
    // Reading the press does not use it up: each of the three readers adds 1 in the first frame.
    make(name).add<Recorder>(calls, name).onUpdate = [&] { seen += e.input().backPressed(); };
  }
  e.input().pressBack();
  e.frame(0.1f);
  EXPECT_EQ(seen, 3);
  e.frame(0.1f);
  // The total stays at 3 because the press is gone by the second frame.
  EXPECT_EQ(seen, 3);
}

TEST_F(EngineTest, ChildMayMoveItselfToAnotherParentDuringUpdates) {
  Object& from = make("from");
  Object& to = make("to");
  for (int i = 0; i < 3; ++i) {
    Object& child = from.addChild("c" + std::to_string(i));
    // Each move shrinks the child list of "from" while the engine is updating its children.
    child.add<Recorder>(calls, child.name()).onUpdate = [&child, &to] { child.setParent(to); };
  }
  e.frame(0.1f);
  EXPECT_EQ(from.childCount(), 0u);
  ASSERT_EQ(to.childCount(), 3u);
  // The last child is neither skipped as the list shrinks nor updated again under "to", which
  // comes later in the hierarchy.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "c2.update"), 1);
}

TEST_F(EngineTest, DestroyDuringUpdateFreesAtFrameEnd) {
  Object& victim = make("victim");
  victim.add<Recorder>(calls, "victim");
  // The victim precedes its killer, so it has had its one update by the time it is destroyed.
  make("killer").add<Recorder>(calls, "killer").onUpdate = [&] { victim.destroy(); };
  e.frame(0.1f);
  EXPECT_EQ(e.sceneRoot().find("victim"), nullptr);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "victim.update"), 1);
}

TEST_F(EngineTest, SceneLoadWaitsForTheEndOfTheFrame) {
  std::vector<std::string> built;
  e.registerScene("A", [&](Object& root) {
    built.push_back("A");
    auto& r = root.addChild("loader").add<Recorder>(calls, "A");
    r.onUpdate = [&] { e.loadScene("B"); };
    root.addChild("after").add<Recorder>(calls, "A2");
  });
  e.registerScene("B", [&](Object& root) {
    built.push_back("B");
    root.addChild("b").add<Recorder>(calls, "B");
  });
  e.loadScene("A");
  EXPECT_EQ(e.sceneName(), "A");
  // Outside a frame a scene is built and awoken at once. The awake calls of A are dropped here,
  // which is why the list below begins with its starts.
  calls.clear();
  e.frame(0.1f);
  // The rest of scene A's frame still ran; B was built and awoken after it.
  EXPECT_EQ(calls, (Calls{"A.start", "A2.start", "A.update", "A2.update", "B.awake"}));
  EXPECT_EQ(e.sceneName(), "B");
  EXPECT_EQ(built, (Calls{"A", "B"}));
}

TEST_F(EngineTest, PersistentObjectsSurviveSceneLoads) {
  e.registerScene("A", [&](Object& root) {
    Object& service = root.addChild("service");
    service.add<Recorder>(calls, "service");
    // Without this mark the service would go with scene A, as "local" does.
    service.keepAcrossScenes();
    root.addChild("local");
  });
  e.registerScene("B", [](Object&) {});
  e.loadScene("A");
  e.loadScene("B");
  EXPECT_NE(e.find("service"), nullptr);
  EXPECT_EQ(e.find("local"), nullptr);
  calls.clear();
  e.frame(0.1f);
  // No frame ran between the two loads, so the start was still due. There is no second awake call,
  // as the object is the same one.
  EXPECT_EQ(calls, (Calls{"service.start", "service.update"}));
}

TEST_F(EngineTest, ApplicationEventsReachActiveBehavioursBeforeUpdates) {
  make("a").add<Recorder>(calls, "a");
  e.frame(0.1f);
  calls.clear();
  e.setFocus(false);
  e.setPaused(true);
  // Quitting sets a flag and tells the behaviours but does not stop the engine: the next frame
  // still updates, even while paused.
  e.quit();
  e.frame(0.1f);
  EXPECT_EQ(calls, (Calls{"a.blur", "a.pause", "a.quit", "a.update"}));
  EXPECT_TRUE(e.quitting());
}

TEST_F(EngineTest, TapClicksTheTopmostEnabledButtonAndBlockersStopIt) {
  std::vector<std::string> clicks;
  // Adds a button of 100 by 100 centred on the given point; a click records its name.
  auto button = [&](Object& parent, const char* name, engine::Vec3 at) -> engine::Button& {
    Object& o = parent.addChild(name);
    o.localPosition = at;
    o.size = {100, 100};
    auto& b = o.add<engine::Button>();
    b.onClick = [&clicks, name] { clicks.push_back(name); };
    return b;
  };
  Object& board = make("board");
  button(board, "tile", {500, 500});
  Object& shadow = make("shadow");
  // Centred at (540, 960) with this size, the shadow covers x from 0 to 1080 and y from 0 to 1920,
  // and so every tap in this test once it is active.
  shadow.size = {1080, 1920};
  shadow.localPosition = {540, 960};
  shadow.add<engine::TouchArea>();
  shadow.setActive(false);
  // Created last, so it lies over the tile at the same place.
  engine::Button& top = button(e.sceneRoot(), "top", {500, 500});

  auto tap = [&](engine::Vec2 at) {
    e.input().pointerDown(at);
    e.input().pointerUp(at);
    e.frame(0.1f);
  };
  tap({510, 490});
  top.enabled = false;
  tap({510, 490});  // a disabled button still covers the tile
  top.object().setActive(false);
  tap({510, 490});
  shadow.setActive(true);
  tap({510, 490});
  // Four taps give two clicks: the first goes to "top", the disabled button swallows the second,
  // the tile gets the third once "top" is inactive, and the shadow stops the fourth.
  EXPECT_EQ(clicks, (Calls{"top", "tile"}));
}

// A round button over a square one: taps on the round one's clear corners reach the one below.
TEST_F(EngineTest, AButtonTestedByOpacityTakesTapsOnlyWherePainted) {
  engine::SpriteRecipe disc;
  disc.width = disc.height = 100;
  auto paint = [&disc](engine::PaintOp::Kind kind, float x, float y, float w, float h, float a) {
    engine::PaintOp& op = disc.ops.emplace_back();
    op.kind = kind;
    op.x = x, op.y = y, op.w = w, op.h = h;
    op.color = engine::kWhite.withAlpha(a);
  };
  // Drawn at twice its size, the circle of radius 40 reaches 80 from the centre at (500, 500). The
  // point (575, 500) is 75 away and inside; the corner (590, 590) is about 127 away and outside.
  paint(engine::PaintOp::Kind::Ellipse, 50, 50, 40, 40, 1);
  // Picture rows count from the top while screen y grows upwards. Rows 0 to 10 therefore cover
  // screen y 580 to 600, where the tap at 595 lands.
  paint(engine::PaintOp::Kind::Rect, 0, 0, 100, 10, 0.05f);
  const engine::Sprite round = e.sprites().add("round", disc);
  std::vector<std::string> clicks;
  for (const char* name : {"square", "round"}) {
    Object& o = make(name);
    o.localPosition = {500, 500};
    o.size = {200, 200};  // the picture drawn at twice its size
    o.add<engine::Button>().onClick = [&clicks, name] { clicks.push_back(name); };
    // The square button gets no image and so takes taps on its whole rectangle.
    if (std::string(name) != "round") continue;
    auto& image = o.add<engine::Image>();
    image.sprite = round;
    // Parts fainter than this let a tap through: the strip has 0.05, so it counts as clear
    // although something is painted there.
    image.hitAlpha = 0.1f;
  }
  struct Case {
    engine::Vec2 at;
    const char* clicked;
  } cases[] = {
      {{500, 500}, "round"},  {{575, 500}, "round"},   // centre, inside the rim
      {{500, 425}, "round"},  {{590, 590}, "square"},  // below the centre, a corner
      {{500, 595}, "square"},                          // the faint strip along the top
  };
  for (const Case& c : cases) {
    clicks.clear();
    e.input().pointerDown(c.at);
    e.input().pointerUp(c.at);
    e.frame(0.1f);
    EXPECT_EQ(clicks, (Calls{c.clicked})) << c.at.x << "," << c.at.y;
  }
}

TEST_F(EngineTest, DragScrollsTheViewAndIsNoTap) {
  int clicks = 0;
  Object& view = make("view");
  view.localPosition = {540, 960};
  view.size = {1080, 1920};
  Object& content = view.addChild("content");
  auto& scroll = view.add<engine::ScrollView>();
  // The view moves this object's y, between minY and maxY; the tile inside it travels along.
  scroll.content = &content;
  scroll.minY = 0;
  scroll.maxY = 500;
  Object& tile = content.addChild("tile");
  tile.size = {400, 400};
  tile.add<engine::Button>().onClick = [&] { ++clicks; };

  e.input().pointerDown({540, 900});
  e.input().pointerMove({540, 1000});
  e.input().pointerMove({540, 1100});
  e.frame(0.1f);
  e.frame(0.1f);  // held still before the release: no flick
  e.input().pointerUp({540, 1100});
  e.frame(0.1f);
  EXPECT_EQ(clicks, 0);
  // The content follows the pointer one to one: from 900 to 1100 is 200.
  EXPECT_FLOAT_EQ(content.localPosition.y, 200);
  EXPECT_FALSE(scroll.gliding());
  e.input().wheel(-10);  // far past the end: clamped
  e.frame(0.1f);
  EXPECT_FLOAT_EQ(content.localPosition.y, 500);
}

class FlickTest : public EngineTest {
 protected:
  FlickTest() {
    view.localPosition = {540, 960};
    view.size = {1080, 1920};
    scroll.content = &content;
    scroll.minY = 0;
    scroll.maxY = 2000;
    tile.size = {1080, 4000};
    tile.add<engine::Button>().onClick = [this] { ++clicks; };
  }
  // A drag of dy over `frames` frames of 1/60 s, let go while moving.
  void flick(float dy, int frames) {
    e.input().pointerDown({540, 900});
    for (int i = 1; i <= frames; ++i) {
      // Positions are spread evenly: 300 px over 5 frames is 60 px a frame, or 3600 px/s.
      e.input().pointerMove({540, 900 + dy * float(i) / float(frames)});
      // No frame follows the last move, so the release falls into the same frame and the pointer
      // is still moving when let go. A still frame in between would end the flick.
      if (i < frames) e.frame(kStep);
    }
    e.input().pointerUp({540, 900 + dy});
    e.frame(kStep);
  }
  void glide(float seconds) {
    for (float t = 0; t < seconds; t += kStep) e.frame(kStep);
  }
  static constexpr float kStep = 1 / 60.f;
  // These members initialise one another, each from those above it, so their order must stay. The
  // constructor's body runs after them.
  Object& view = make("view");
  Object& content = view.addChild("content");
  engine::ScrollView& scroll = view.add<engine::ScrollView>();
  Object& tile = content.addChild("tile");
  int clicks = 0;
};

TEST_F(FlickTest, AFlickGlidesOnAndSlowsToAStop) {
  flick(300, 5);  // 3600 px/s
  ASSERT_TRUE(scroll.gliding());
  const float released = content.localPosition.y;
  glide(0.1f);
  const float early = scroll.velocity();
  glide(0.3f);
  EXPECT_LT(scroll.velocity(), early) << "it slows down";
  // Long enough for the glide to die out completely.
  glide(3);
  EXPECT_FALSE(scroll.gliding());
  EXPECT_GT(content.localPosition.y, released + 600) << "it went on well past the release";
  EXPECT_LE(content.localPosition.y, scroll.maxY);
  EXPECT_EQ(clicks, 0);
}

TEST_F(FlickTest, AGlidePastAnEdgeBouncesBackToIt) {
  content.localPosition.y = 1900;
  // The drag itself brings the content from 1900 to 1960, so the glide has only 40 px left before
  // the edge at 2000 and is sure to cross it.
  flick(60, 2);  // 1800 px/s towards the far edge, 100 px away
  float furthest = 0;
  // 180 frames are 3 s. The peak is gathered frame by frame because the end position shows only
  // where the content settled.
  for (int i = 0; i < 180; ++i) {
    e.frame(kStep);
    furthest = std::max(furthest, content.localPosition.y);
  }
  EXPECT_GT(furthest, scroll.maxY) << "it runs a little past the edge";
  EXPECT_LT(furthest, scroll.maxY + 150) << "softly";
  EXPECT_FALSE(scroll.gliding());
  EXPECT_FLOAT_EQ(content.localPosition.y, scroll.maxY);
}

TEST_F(FlickTest, ATapDuringTheGlideStopsItAndClicksNothing) {
  flick(300, 5);
  glide(0.2f);
  ASSERT_TRUE(scroll.gliding());
  // This press catches the moving content. Its release must not count as a click, although the
  // pointer never moved and the tile lies under it.
  e.input().pointerDown({540, 900});
  e.frame(kStep);
  EXPECT_FALSE(scroll.gliding()) << "the press stops it at once";
  const float stopped = content.localPosition.y;
  e.input().pointerUp({540, 900});
  e.frame(kStep);
  EXPECT_EQ(clicks, 0);
  // The release must not set the content moving again either.
  EXPECT_FLOAT_EQ(content.localPosition.y, stopped);
  e.input().pointerDown({540, 900});
  e.input().pointerUp({540, 900});
  e.frame(kStep);
  EXPECT_EQ(clicks, 1) << "the next tap is a tap again";
}

TEST_F(EngineTest, CloneCopiesComponentsAndSubtree) {
  Object& tmpl = make("template");
  tmpl.localPosition = {1, 2, 3};
  tmpl.add<engine::Label>().text = "+5";
  tmpl.add<engine::FadeGroup>().alpha = 0.5f;
  tmpl.addChild("inner");
  Object& copy = tmpl.clone(e.sceneRoot());
  ASSERT_NE(copy.get<engine::Label>(), nullptr);
  EXPECT_EQ(copy.get<engine::Label>()->text, "+5");
  // The copy keeps the name of its template.
  EXPECT_EQ(copy.get<engine::Label>()->object().name(), "template");
  EXPECT_FLOAT_EQ(copy.get<engine::FadeGroup>()->alpha, 0.5f);
  EXPECT_EQ(copy.localPosition, (engine::Vec3{1, 2, 3}));
  EXPECT_NE(copy.find("inner"), nullptr);
}

TEST_F(EngineTest, WorldPositionFollowsParentsAndCanBeSet) {
  Object& parent = make("p");
  parent.localPosition = {100, 200, 0};
  parent.localScale = {2, 2, 1};
  Object& child = parent.addChild("c");
  child.localPosition = {10, 10, 0};
  // The parent's scale applies before its position: 100 + 2 * 10 = 120 and 200 + 2 * 10 = 220.
  EXPECT_EQ(child.worldPosition(), (engine::Vec3{120, 220, 0}));
  child.setWorldPosition({300, 300, 0});
  // Setting the world position undoes the parent: (300 - 100) / 2 = 100 and (300 - 200) / 2 = 50.
  EXPECT_EQ(child.localPosition, (engine::Vec3{100, 50, 0}));
  EXPECT_EQ(e.find("p/c"), &child);
  // A path starts below the scene root, whose own name is left out, and can be given back to
  // find().
  EXPECT_EQ(child.path(), "p/c");
}

}  // namespace

namespace {

// Where a tween is started within a frame.
enum class Starter { Update, Routine, TweenCompletion };

struct TweenStartCase {
  const char* name;
  Starter starter;
  int framesBeforeItMoves;  // after the frame that starts it
};

// GoogleTest finds this by the argument's type and prints the name instead of the raw bytes.
void PrintTo(const TweenStartCase& c, std::ostream* out) {
  *out << c.name;
}

class TweenStart : public EngineTest, public ::testing::WithParamInterface<TweenStartCase> {};

// Tweens advance after the updates and before the routines: a tween started by an update moves
// in the same frame, one started by a routine or by another tween's end from the next frame on.
TEST_P(TweenStart, MovesFromTheFrameTheOrderSays) {
  const TweenStartCase& c = GetParam();
  Object& mover = make("mover");
  auto& starter = mover.add<Recorder>(calls, "starter");
  // Moves x to 100 in one second, so a frame of 0.1 s takes it to 10.
  const auto startTween = [&] { e.tweens().moveLocal(mover, 0, 100, 1); };
  bool started = false;
  starter.onUpdate = [&] {
    // The hook runs every frame; without this guard later frames would start further moves.
    if (started) return;
    started = true;
    if (c.starter == Starter::Update) startTween();
    // With no delay the routine runs in this same frame, but after the tweens have advanced, so
    // the move has to wait for the next one.
    if (c.starter == Starter::Routine) e.routines().after(mover, 0, startTween);
    // This helper tween lasts 0.05 s and so ends within its first frame of 0.1 s. The move it
    // starts then sits out the rest of that frame's tween step.
    if (c.starter == Starter::TweenCompletion)
      e.tweens().value(mover, 0, 1, 0.05f).setOnComplete(startTween);
  };
  e.frame(0.1f);  // starts the move
  // For an update start this loop does not run, as the mover already stands at 10. In the other
  // cases it runs once: x is still 0, and the frame that follows brings it to 10.
  for (int frame = 1; frame <= c.framesBeforeItMoves; ++frame) {
    EXPECT_FLOAT_EQ(mover.localPosition.x, 0) << "frame " << frame;
    e.frame(0.1f);
  }
  EXPECT_FLOAT_EQ(mover.localPosition.x, 10) << "one tenth of the way after its first frame";
}

INSTANTIATE_TEST_SUITE_P(Starters, TweenStart,
                         ::testing::Values(TweenStartCase{"Update", Starter::Update, 0},
                                           TweenStartCase{"Routine", Starter::Routine, 1},
                                           TweenStartCase{"TweenCompletion",
                                                          Starter::TweenCompletion, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A behaviour that cannot do without the object its scene gives it.
class NeedsTarget : public engine::Behaviour {
 public:
  Object* target = nullptr;
  void requireReferences(engine::SceneReferences& references) const override {
    // The name given here is what a report shows after the holder's own, as in "Holder: target".
    references.require(target, "target");
  }
};

TEST_F(EngineTest, ASceneBuiltWithAReferenceUnsetFailsLoudlyWhenReferencesAreStrict) {
  e.registerScene("Wired", [](Object& root) {
    Object& holder = root.addChild("Holder");
    holder.add<NeedsTarget>().target = &root.addChild("Target");
  });
  e.registerScene("Broken", [](Object& root) { root.addChild("Holder").add<NeedsTarget>(); });

  e.setStrictReferences(true);
  EXPECT_NO_THROW(e.loadScene("Wired"));
  // The check runs as part of the load, so the fault shows before any frame does.
  EXPECT_THROW(e.loadScene("Broken"), std::logic_error);
  EXPECT_EQ(e.unsetReferences(), Calls{"Holder: target"});

  // Emptied so that the search below can match only what the lenient load writes.
  h.log.clear();
  e.setStrictReferences(false);
  e.loadScene("Broken");
  // Without strictness the incomplete scene still becomes the current one, and the log alone tells
  // of the gap.
  EXPECT_EQ(e.sceneName(), "Broken");
  EXPECT_TRUE(h.log.contains("scene Broken left references unset: Holder: target;"));
}

}  // namespace
