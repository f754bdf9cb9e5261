#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace sim {

// "zoo sim ...": runs the balance simulator with the arguments after "sim" and returns the exit
// status: 0 done, 1 an output file could not be written, 2 a bad option.
int RunSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace sim
