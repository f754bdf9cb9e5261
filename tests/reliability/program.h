#pragma once
#include <filesystem>
#include <string>

#include <sys/types.h>

// The real program, started as a child process with its output thrown away.
class Program {
 public:
  Program(const std::filesystem::path& script, const std::filesystem::path& dataDir);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Waits for the end; the exit status, or -1 when it did not exit normally.
  int wait();
  // Ends it at once, as a power cut or the system killing it would.
  void kill();

 private:
  pid_t pid_ = -1;
};
