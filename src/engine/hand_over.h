#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine::os {

// The file of the program called name in this program's folder ("name.exe" on Windows).
std::filesystem::path ProgramBeside(std::string_view name);

// Runs program with the arguments (UTF-8) in this one's place, with the same standard streams.
// On POSIX it replaces this process, which keeps its id, and returns only when that fails. On
// Windows it starts the program in a job that ends with this process, so ending this one ends
// it too, and gives its exit status. -1 (errno set) when it cannot be started.
int HandOver(const std::filesystem::path& program, const std::vector<std::string>& args);

}  // namespace engine::os
