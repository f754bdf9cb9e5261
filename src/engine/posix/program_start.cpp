/*
 * Copies the arguments after the program's name into owned strings.
 */
#include "engine/program_start.h"

namespace engine::os {

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  return {argv + 1, argv + argc};
}

}  // namespace engine::os
