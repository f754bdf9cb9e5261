#include "app/program_main.h"

#include <iostream>

#include "app/sim/sim_command.h"

namespace app {

int ProgramMain(int argc, char** argv, Program program) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args.front() == "sim")
    return sim::RunSim({args.begin() + 1, args.end()}, std::cout, std::cerr);
  return program(args, std::cout, std::cerr);
}

}  // namespace app
