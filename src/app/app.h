#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace app {

// Runs the desktop program with its command-line arguments (without the program name) and
// returns the exit status: 0 done, 1 could not start, 2 a bad option or script. It loads no
// window library: headless runs play here, and a run with a window becomes the window program.
int RunApp(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace app
