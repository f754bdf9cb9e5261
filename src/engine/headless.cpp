/*
 * Assembles an engine that runs without a window, and makes uniquely named scratch directories
 * that remove themselves.
 */
#include "engine/headless.h"

#include <atomic>
#include <chrono>
#include <string>
#include <system_error>

#include <unistd.h>

namespace engine {

Headless::Headless(std::filesystem::path dataDir, AppInfo info)
    : files(std::move(dataDir), log),
      prefs(files, log),
      engine(clock, files, prefs, log, audio, std::move(info)) {
  log.setEcho(false);
}

TempDir::TempDir() {
  // The counter keeps names apart when two are made within one clock tick; the process id does so
  // between processes.
  static std::atomic<int> counter{0};
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  path_ = std::filesystem::temp_directory_path() /
          ("zoo-" + std::to_string(getpid()) + "-" + std::to_string(stamp) + "-" +
           std::to_string(counter++));
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  // With an error_code a failed removal cannot throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace engine
