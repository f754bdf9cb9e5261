/*
 * Hands RunApp to ProgramMain, which calls it unless the first argument is sim.
 */
#include "app/app.h"
#include "app/program_main.h"

int main(int argc, char** argv) {
  return app::ProgramMain(argc, argv, app::RunApp);
}
