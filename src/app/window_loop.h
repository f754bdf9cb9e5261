#pragma once
#include <filesystem>
#include <iosfwd>

#include "app/options.h"
#include "app/script.h"
#include "engine/engine.h"

namespace app {

// Opens the game window and runs until the player quits; plays the script first when one is
// given (and then ends with it).
int RunWindow(const Options& options, const std::filesystem::path& dataDir,
              const engine::AppInfo& info, const Script* script, std::ostream& out,
              std::ostream& err);

}  // namespace app
