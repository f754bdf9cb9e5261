/*
 * Runs the program as a child and keeps its process id in pid_, which is positive only while that
 * child has still to be waited for. Once wait() or ended() has collected it, pid_ is -1 and later
 * calls, the destructor's included, signal nothing.
 */
#include "reliability/program.h"

#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

Program::Program(const std::filesystem::path& script, const std::filesystem::path& dataDir,
                 Kind kind) {
  const char* other = std::getenv("ZOO_PROGRAM_UNDER_TEST");
  const std::string program = other ? other : ZOO_PROGRAM;
  std::vector<std::string> args = {program, "--script", script.string(), "--data-dir",
                                   dataDir.string()};
  if (kind == Kind::Headless) args.insert(args.begin() + 1, "--headless");
  // Declared out here because env keeps a pointer into it until the spawn.
  std::string offscreen = "SDL_VIDEODRIVER=offscreen";
  std::vector<char*> env;
  for (char** e = environ; *e; ++e) env.push_back(*e);
  if (kind == Kind::Window) env.insert(env.begin(), offscreen.data());  // the first one counts
  env.push_back(nullptr);
  // Points into the strings of args, which must not change from here on.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), env.data()) != 0)
    pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
}

Program::~Program() {
  kill();
}

int Program::wait() {
  if (pid_ <= 0) return -1;
  int status = 0;
  const pid_t ended = ::waitpid(pid_, &status, 0);
  // The system may give a collected id to another process, so it is forgotten before anything can
  // signal it.
  pid_ = -1;
  return ended > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int Program::terminate() {
  if (pid_ > 0) ::kill(pid_, SIGTERM);
  return wait();
}

bool Program::ended() {
  if (pid_ <= 0) return true;
  int status = 0;
  if (::waitpid(pid_, &status, WNOHANG) != pid_) return false;
  pid_ = -1;
  return true;
}

void Program::kill() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  // Collects the killed child, which would otherwise stay a zombie.
  wait();
}
