#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace app {

// The program that opens the window, installed beside this one.
constexpr const char* kWindowProgram = "zoo-window";

// Hands this process over to the window program with the same arguments (engine/hand_over.h):
// on POSIX the process keeps its id, so whoever started the game can still signal and wait for
// it; on Windows the window ends with it. 1, having said why, when that fails.
int BecomeWindowProgram(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace app
