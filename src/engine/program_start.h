#pragma once
#include <string>
#include <vector>

namespace engine::os {

// Readies the standard streams and gives the program's arguments (after its name) in UTF-8.
// On Windows the streams are binary, so lines end in "\n" as everywhere else; a window program
// started from a console writes to it; the arguments come from the wide command line.
std::vector<std::string> ProgramArguments(int argc, char** argv);

}  // namespace engine::os
