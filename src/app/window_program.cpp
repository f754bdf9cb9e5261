/*
 * Hands the run over to the window program found beside this one and reports an error if that
 * fails.
 */
#include "app/window_program.h"

#include <cerrno>
#include <cstring>
#include <ostream>

#include "engine/hand_over.h"
#include "engine/utf8_path.h"

#include "app/program_folder.h"

namespace app {

int BecomeWindowProgram(const std::vector<std::string>& args, std::ostream& out,
                        std::ostream& err) {
  const auto program = engine::os::ProgramBeside(kWindowProgram);
  // What is written before the hand-over would be lost with this process's buffers.
  out.flush();
  err.flush();
  const int status = engine::os::HandOver(program, args);
  // Negative means the hand-over failed; zero or more is returned as the exit status.
  if (status >= 0) return status;
  // Copied before the output below, which may change errno.
  const int error = errno;
  err << "zoo: cannot open the game window: " << engine::Utf8Of(program) << ": "
      << std::strerror(error)
      << "\nReinstall the game; scripts still run without a window with --headless.\n";
  return 1;
}

}  // namespace app
