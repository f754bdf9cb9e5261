#pragma once
#include <filesystem>

namespace engine::os {

// The folder of the running program's file; empty when the system does not say.
std::filesystem::path ProgramFolder();

}  // namespace engine::os
