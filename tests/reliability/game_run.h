#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/defines.h"
#include "engine/headless.h"

// One run of the real game over a data directory, headless: the splash screen, the map, the
// zoo. Destroying it without quit() is a run that ends without notice, as in a crash.
class GameRun {
 public:
  static constexpr int kPenguin = Defines::PENGUIN_TILE;

  static inline const std::filesystem::path kAssets = ZOO_SOURCE_DIR "/assets";

  // prepare runs before the game reads anything (e.g. to inject a file fault).
  explicit GameRun(const std::filesystem::path& dataDir,
                   const std::function<void(engine::Files&)>& prepare = {},
                   const std::filesystem::path& assetDir = kAssets);
  ~GameRun();
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  // Runs frames of 1/60 s.
  void run(double seconds);
  // Runs until the map shows; false when it does not within a minute.
  bool reachMap();
  void enterZoo(int zoo);
  // Opens the habitat's window and buys one level with the window's button.
  void buy(int tile);
  // Taps the object at the path (false when it is not there) and runs a few frames.
  bool tap(std::string_view path);
  std::string scene() const { return h.engine.sceneName(); }
  // Log lines written since the given count of lines.
  std::vector<std::string> linesSince(std::size_t count) const;

  engine::Headless h;
};

// A script line that taps where the object is (a tap on nothing is harmless, where a click on a
// hidden object would end the script).
std::string TapAt(const engine::Object* o);

// The first tutorial done, so its steps stay out of the way.
void SkipTutorial(const std::filesystem::path& dataDir);

// The whole content of a file ("" when it cannot be read).
std::string ReadFile(const std::filesystem::path& file);
// Every file of the folder was left where it was: none was kept aside as damaged.
void ExpectNothingKeptAside(const std::filesystem::path& dataDir);

// A saved game past the first tutorial: the penguin habitat of the first zoo at level 1 and
// the given money in it.
void SaveStartingGame(const std::filesystem::path& dataDir, float money, int exponent);
