#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  bool headless = false;
  std::string script;             // --script FILE
  std::string dataDir;            // --data-dir DIR; empty = the platform's per-user folder
  std::string language;           // --lang NAME ("German", ...); empty = the system's
  std::string assetDir;           // --assets DIR; empty = the shipped assets
  uint32_t seed = 0;              // --seed N; 0 = from the time (window) or 1 (headless)
  int width = 540, height = 960;  // --size WxH of the window
  bool software = false;          // --software: the software renderer
  std::string iconFile;           // --write-icon FILE: write the game's icon as a PNG and end
  int iconSize = 512;             // --icon-size N: its pixels each way
  bool verbose = false;           // --verbose: also say what the program is doing
  bool help = false, version = false;
};

// Parses argv; on a bad option returns nothing and sets error.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string UsageText();

}  // namespace app
