#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace app {

// Runs the window program with its command-line arguments (without the program name), the way
// RunApp does, but opens the window itself; headless runs play here too, as the browser build
// is this one program.
int RunWindowApp(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace app
