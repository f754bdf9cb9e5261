#pragma once
#include <filesystem>
#include <iosfwd>

#include "app/options.h"
#include "app/script.h"
#include "engine/engine.h"

namespace app {

// Plays the script without a window: silent audio, and a wall clock that starts at a fixed
// date and moves with the frames, so a run is fully repeatable.
int RunHeadless(const Options& options, const std::filesystem::path& dataDir,
                const engine::AppInfo& info, const Script& script, std::ostream& out,
                std::ostream& err);

}  // namespace app
