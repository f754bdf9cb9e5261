#pragma once
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/options.h"
#include "app/script.h"
#include "engine/engine.h"
#include "engine/folder_lock.h"

// The start every program of the game shares: the command line read, the script loaded and the
// data folder taken.
namespace app {

// What a program asks the system for: the player's data folder and language, and a way to tell
// a player who sees no terminal why the game cannot start.
struct SystemFacts {
  std::filesystem::path (*dataFolder)();
  std::string (*language)();
  void (*showError)(const std::string& message);
};

// A run ready to play: its options and script, and its data folder, held by the lock.
struct Run {
  Options options;
  Script script;
  std::filesystem::path dataDir;
  engine::AppInfo info;
  std::unique_ptr<engine::FolderLock> lock;

  const Script* scriptToPlay() const { return options.script.empty() ? nullptr : &script; }
};

// Reads the command line. Returns the options to run with, or the exit status when the run ends
// here: 0 after --help or --version, 2 for a bad option.
std::variant<Options, int> ReadOptions(const std::vector<std::string>& args, std::ostream& out,
                                       std::ostream& err);

// What keeps a folder from being the data folder (it is a file, or cannot be made), made if it
// is missing; empty when it can be.
std::string DataFolderProblem(const std::filesystem::path& dir);

// Loads the script and takes the data folder. Returns the run, or the exit status when it cannot
// start: 1 when the folder cannot be used, 2 for a bad script.

std::variant<Run, int> StartRun(Options options, const SystemFacts& system, std::ostream& err);

}  // namespace app
