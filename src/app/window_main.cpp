/*
 * Passes the command line to ProgramMain with RunWindowApp as its runner.
 */
#include "app/program_main.h"
#include "app/window_app.h"

int main(int argc, char** argv) {
  return app::ProgramMain(argc, argv, app::RunWindowApp);
}
