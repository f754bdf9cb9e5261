/*
 * Chooses by the first argument alone: after sim the simulator gets the remaining arguments,
 * otherwise the given program gets the whole list.
 */
#include "app/program_main.h"

#include <iostream>

#include "app/sim/sim_command.h"
#include "engine/program_start.h"

namespace app {

int ProgramMain(int argc, char** argv, Program program) {
  const std::vector<std::string> args = engine::os::ProgramArguments(argc, argv);
  if (!args.empty() && args.front() == "sim")
    return sim::RunSim({args.begin() + 1, args.end()}, std::cout, std::cerr);
  return program(args, std::cout, std::cerr);
}

}  // namespace app
