#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace app {

using Program = int (*)(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The body of main() of each program: `zoo sim ...` runs the simulator, anything else the
// program given.
int ProgramMain(int argc, char** argv, Program program);

}  // namespace app
