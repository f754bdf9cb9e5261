/*
 * Hands everything after a leading "sim" to the simulator, any other command line to the game.
 */
#include <iostream>

#include "app/app.h"
#include "app/sim/sim_command.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args.front() == "sim")
    return sim::RunSim({args.begin() + 1, args.end()}, std::cout, std::cerr);
  return app::RunApp(args, std::cout, std::cerr);
}
