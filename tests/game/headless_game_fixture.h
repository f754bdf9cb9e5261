#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/defines_saves.h"
#include "core/defines_state.h"
#include "engine/components.h"
#include "engine/headless.h"
#include "engine/object.h"
#include "scenes/art/art.h"
#include "scenes/scenes.h"
#include "text/text_manager.h"

// A headless game over a fresh data directory with every scene and picture registered and
// the shared state at its first use, so a test starts from a fresh install. Frames are
// 1/60 s unless given.
class HeadlessGameTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1 / 60.f;

  HeadlessGameTest() : h(dir.path(), Info()), e(h.engine) {
    h.log.setEcho(false);
    Defines::ResetToFirstUse();
    Defines::UseStorage(&h.files, &h.prefs, &h.log);
    TextManager::ResetForTests();
    RegisterArt(e.sprites());
    RegisterScenes(e);
  }
  ~HeadlessGameTest() override { Defines::UseStorage(nullptr, nullptr, nullptr); }

  static engine::AppInfo Info() {
    engine::AppInfo info;
    info.assetDir = ZOO_SOURCE_DIR "/assets";
    return info;
  }

  void frames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) e.frame(dt);
  }
  // Runs frames until at least seconds have passed.
  void runFor(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) e.frame(kFrame);
  }
  // Runs frames until the scene is name; false after limit seconds.
  bool runUntilScene(const std::string& name, float limit = 10) {
    for (float t = 0; t < limit && e.sceneName() != name; t += kFrame) e.frame(kFrame);
    return e.sceneName() == name;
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
    engine::ScrollIntoView(o);
    const engine::Vec3 p = o.worldPosition();
    tapAt({p.x, p.y});
  }
  bool shown(std::string_view path) {
    const engine::Object* o = e.find(path);
    return o && o->activeInHierarchy();
  }

  engine::TempDir dir;
  engine::Headless h;
  engine::Engine& e;
};
