#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace app {

// The program that opens the window, installed beside this one.
constexpr const char* kWindowProgram = "zoo-window";

// Replaces this process with the window program, handing it the same arguments; the process
// keeps its id, so whoever started the game can still signal and wait for it. Returns only
// when that fails, with 1, having said why.
int BecomeWindowProgram(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace app
