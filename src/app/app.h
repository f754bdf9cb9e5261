#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace app {

// Runs the program with its command-line arguments (without the program name); returns the
// exit status: 0 done, 1 could not start, 2 a bad option or script.
int RunApp(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace app
