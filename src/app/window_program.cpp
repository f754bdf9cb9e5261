#include "app/window_program.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <system_error>

#include <unistd.h>

#include "app/program_folder.h"

namespace app {
namespace {

std::filesystem::path windowProgram() {
  return ProgramFolder() / kWindowProgram;
}

}  // namespace

int BecomeWindowProgram(const std::vector<std::string>& args, std::ostream& out,
                        std::ostream& err) {
  const std::string program = windowProgram().string();
  std::vector<std::string> words{program};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  // What is written before the exec would be lost with this process's buffers.
  out.flush();
  err.flush();
  ::execv(program.c_str(), argv.data());
  const int error = errno;
  err << "zoo: cannot open the game window: " << program << ": " << std::strerror(error)
      << "\nReinstall the game; scripts still run without a window with --headless.\n";
  return 1;
}

}  // namespace app
