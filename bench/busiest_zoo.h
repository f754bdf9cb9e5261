#pragma once
#include <filesystem>

#include "core/achievements.h"
#include "core/defines.h"
#include "core/defines_saves.h"
#include "core/defines_state.h"
#include "core/pref_keys.h"
#include "engine/headless.h"
#include "engine/object.h"
#include "scenes/art/art.h"
#include "scenes/scenes.h"
#include "text/text_manager.h"
#include "zoo/game.h"

// The busiest zoo there is, loaded headless with every picture and scene registered: the sixth
// zoo with every habitat at its last level, 75 visitors and every food stand open. Shared by
// the benchmarks that run or draw its frames.
class BusiestZoo {
 public:
  static constexpr int kZoo = 5;
  static constexpr float kFrame = 1 / 60.f;

  BusiestZoo() : h(dir.path(), Info()) {
    h.log.setEcho(false);
    Defines::ResetToFirstUse();
    Defines::UseStorage(&h.files, &h.prefs, &h.log);
    TextManager::ResetForTests();
    RegisterArt(h.engine.sprites());
    RegisterScenes(h.engine);
    h.engine.sceneRoot().addChild("Texts").add<TextManager>();
    h.engine.frame(0);
    Fill();
    Defines::iActiveZoo = kZoo;
    Defines::iTileType = Defines::ZooLayout(kZoo);
    h.engine.loadScene("Game");
    h.engine.frame(0);
  }
  ~BusiestZoo() { Defines::UseStorage(nullptr, nullptr, nullptr); }
  BusiestZoo(const BusiestZoo&) = delete;
  BusiestZoo& operator=(const BusiestZoo&) = delete;

  engine::Engine& engine() { return h.engine; }

  // Writes the zoo's records and the preferences of a player past the tutorials into folder,
  // for running the real program on the busiest zoo. The achievements its records reach are
  // earned and saved, their toasts seen long ago, so no toast moves on a screen measured still.
  void SaveTo(const std::filesystem::path& folder) {
    h.prefs.setInt(PrefKeys::TUTORIAL, 1);
    h.prefs.setInt(PrefKeys::MAP_TUTORIAL, 1);
    Achievements::UseClock(&h.engine.clock());
    Achievements::NoticeAll();
    while (Achievements::TakeToast() >= 0) {
    }
    Achievements::UseClock(nullptr);
    Defines::SaveAchievements();
    Defines::SaveData();
    for (const auto& file : std::filesystem::directory_iterator(dir.path()))
      std::filesystem::copy_file(file.path(), folder / file.path().filename(),
                                 std::filesystem::copy_options::overwrite_existing);
  }

  // One frame; a tap gain every half second keeps one floating amount rising at all times.
  void frame() {
    if (frames_++ % 30 == 0) Game::instance->ClickForGain();
    h.engine.frame(kFrame);
  }

 private:
  static engine::AppInfo Info() {
    engine::AppInfo info;
    info.assetDir = ZOO_SOURCE_DIR "/assets";
    return info;
  }
  static void Fill() {
    const auto layout = Defines::ZooLayout(kZoo);
    for (int t = 0; t < Defines::TILES_PER_LEVEL; ++t) {
      if (layout[t] < Defines::TILE_OUTLET) continue;
      Defines::data.iZooData[kZoo][t] = 5;
      Defines::data.iZooData2[kZoo][t] = Defines::MAX_LEVEL;
    }
    Defines::data.iPeoplePerZoo[kZoo] = 75;
    Defines::data.iStandActive[kZoo].fill(1);
    Defines::data.iUnlockedZoo.fill(1);
  }

  engine::TempDir dir;
  engine::Headless h;
  int frames_ = 0;
};
