#pragma once
#include <filesystem>

namespace app {

// The folder the running program's file is in; empty where the system does not say.
std::filesystem::path ProgramFolder();

// The folder of the shipped data (the texts): beside the program ("assets", as in an unpacked
// archive), else where an install puts it ("../share/zoo/assets" from the program's folder),
// else the build's own source folder.
std::filesystem::path ShippedAssetFolder();

}  // namespace app
