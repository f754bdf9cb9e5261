#pragma once
#include <filesystem>
#include <string>

#include <sys/types.h>

// The real program, started as a child process with its output thrown away. The program is the
// one built beside the tests, or the one ZOO_PROGRAM_UNDER_TEST names (to measure another
// build with the same tests).
class Program {
 public:
  enum class Kind { Headless, Window };  // a window on SDL's offscreen driver

  Program(const std::filesystem::path& script, const std::filesystem::path& dataDir,
          Kind kind = Kind::Headless);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Waits for the end; the exit status, or -1 when it did not exit normally.
  int wait();
  // Whether it has ended (then it is waited for).
  bool ended();
  // Ends it at once, as a power cut or the system killing it would.
  void kill();
  // Asks it to end, as a logout or a system shutting down does (SIGTERM), and waits.
  int terminate();

 private:
  pid_t pid_ = -1;
};
