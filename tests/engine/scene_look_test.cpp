/*
 * Checks the number SceneLook gives for an engine's scene: equal while nothing drawn has changed,
 * different after each kind of visible change. A test takes the number of a small tree, alters the
 * tree and takes it again, with no frame run in between.
 */
#include "engine/scene_look.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/components.h"
#include "engine/engine.h"
#include "engine/headless.h"
#include "engine/object.h"

namespace {

using engine::Object;

// A small tree: a panel with a fade, a picture and a label under it.
struct Tree {
  // Members are built in this order and destroyed in reverse: the directory must exist before the
  // engine that is given its path, and the engine before the references into its scene.
  engine::TempDir dir;
  engine::Headless h{dir.path()};
  engine::Engine& e = h.engine;
  Object& panel = e.sceneRoot().addChild("Panel");
  Object& picture = panel.addChild("Picture");
  Object& caption = panel.addChild("Caption");
  engine::FadeGroup& fade = panel.add<engine::FadeGroup>();
  engine::Image& image = picture.add<engine::Image>();
  engine::Label& label = caption.add<engine::Label>();
  Tree() { label.text = "12K"; }
};

TEST(SceneLook, EveryChangeOfWhatIsDrawnChangesTheLook) {
  const struct {
    const char* what;
    std::function<void(Tree&)> change;
  } cases[] = {
      {"a move", [](Tree& t) { t.picture.localPosition.x += 1; }},
      {"a scale", [](Tree& t) { t.panel.localScale.y = 1.1f; }},
      {"a turn", [](Tree& t) { t.caption.localEuler.z = 5; }},
      {"a size", [](Tree& t) { t.picture.size.x = 40; }},
      {"hiding", [](Tree& t) { t.caption.setActive(false); }},
      {"another picture", [](Tree& t) { t.image.sprite.id = 3; }},
      {"greyed", [](Tree& t) { t.image.greyed = true; }},
      {"a colour", [](Tree& t) { t.image.color.a = 0.5f; }},
      {"a text", [](Tree& t) { t.label.text = "12.3K"; }},
      {"fewer letters shown", [](Tree& t) { t.label.visibleCharacters = 2; }},
      {"a fade", [](Tree& t) { t.fade.alpha = 0.9f; }},
      {"a new object", [](Tree& t) { t.panel.addChild("More"); }},
      {"a sibling moved in front", [](Tree& t) { t.caption.setSiblingIndex(0); }},
  };
  for (const auto& c : cases) {
    // A new tree for each case, so that a difference can come only from that one change.
    Tree t;
    const uint64_t before = engine::SceneLook(t.e);
    EXPECT_EQ(engine::SceneLook(t.e), before) << "an unchanged tree";
    c.change(t);
    EXPECT_NE(engine::SceneLook(t.e), before) << c.what;
  }
}

TEST(SceneLook, ChangesUnderAHiddenObjectAreNotSeen) {
  Tree t;
  // Hidden before the first number is taken, because hiding itself changes the look. Picture and
  // label both sit below the panel, and the same kinds of change do count in the test above, where
  // they are shown.
  t.panel.setActive(false);
  const uint64_t before = engine::SceneLook(t.e);
  t.picture.localPosition.x += 10;
  t.label.text = "hidden";
  EXPECT_EQ(engine::SceneLook(t.e), before);
}

}  // namespace
