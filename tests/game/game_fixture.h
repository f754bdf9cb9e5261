#pragma once
#include <gtest/gtest.h>

#include <string_view>

#include "core/defines.h"
#include "engine/components.h"
#include "engine/headless.h"
#include "engine/object.h"
#include "scenes/art/art.h"
#include "scenes/scenes.h"
#include "text/text_manager.h"
#include "zoo/game.h"
#include "zoo/zoo_tile.h"

// The real "Game" scene, headless, over a fresh data directory with the shared state at its
// first use, texts loaded and the random source seeded. A test sets up the records it needs,
// then calls loadZoo(z), which picks zoo z the way the map does and runs the scene's first
// frame (dt 0). Frames are 1/60 s unless given.
class GameTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1 / 60.f;
  static constexpr uint32_t kSeed = 20260101;

  GameTest() : h(dir.path(), Info()), e(h.engine) {
    h.log.setEcho(false);
    Defines::ResetToFirstUse();
    Defines::UseStorage(&h.files, &h.prefs, &h.log);
    TextManager::ResetForTests();
    e.random().seed(kSeed);
    RegisterArt(e.sprites());
    RegisterScenes(e);
    e.sceneRoot().addChild("Texts").add<TextManager>();
    e.frame(0);
  }
  ~GameTest() override { Defines::UseStorage(nullptr, nullptr, nullptr); }

  static engine::AppInfo Info() {
    engine::AppInfo info;
    info.assetDir = ZOO_SOURCE_DIR "/assets";
    return info;
  }

  void loadZoo(int zoo) {
    Defines::iActiveZoo = zoo;
    Defines::iTileType = Defines::ZooLayout(zoo);
    e.loadScene("Game");
    e.frame(0);
  }

  Game& game() { return *Game::instance; }
  ZooTile& tile(int i) { return *game()._ztAllTiles[i]; }

  void frames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) e.frame(dt);
  }
  void runFor(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) e.frame(kFrame);
  }

  engine::Object& at(std::string_view path) {
    engine::Object* o = e.find(path);
    if (!o) ADD_FAILURE() << "no object " << path;
    return o ? *o : e.sceneRoot();
  }
  // A press and release at a canvas point, handed out in the next frame.
  void tapAt(engine::Vec2 point) {
    e.input().pointerDown(point);
    e.input().pointerUp(point);
    e.frame(kFrame);
  }
  // Taps the centre of the object at path, as the player would: a board scrolls first when
  // the object lies outside its view.
  void tap(std::string_view path) {
    engine::Object& o = at(path);
    bringIntoView(o);
    const engine::Vec3 p = o.worldPosition();
    tapAt({p.x, p.y});
  }
  static void bringIntoView(engine::Object& o) {
    for (engine::Object* view = o.parent(); view; view = view->parent()) {
      auto* scroll = view->get<engine::ScrollView>();
      if (!scroll) continue;
      const float half = view->size.y * view->worldScale().y / 2;
      const float dy = o.worldPosition().y - view->worldPosition().y;
      if (dy > half - o.size.y / 2 || dy < o.size.y / 2 - half) scroll->scrollBy(-dy);
      return;
    }
  }
  bool shown(std::string_view path) {
    const engine::Object* o = e.find(path);
    return o && o->activeInHierarchy();
  }

  engine::TempDir dir;
  engine::Headless h;
  engine::Engine& e;
};
