#pragma once
#include <filesystem>
#include <memory>

#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/prefs.h"

namespace engine {

// Everything an engine needs to run without a window: a manual clock, silent audio, and files
// and prefs in a data directory. Used by tests, the scripted driver and the simulator.
struct Headless {
  explicit Headless(std::filesystem::path dataDir, AppInfo info = {});

  Log log;
  ManualClock clock;
  SilentAudio audio;
  Files files;
  Prefs prefs;
  Engine engine;
};

// A fresh, empty directory under the system's temporary folder, removed on destruction.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace engine
