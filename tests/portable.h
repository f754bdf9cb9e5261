#pragma once
// What the tests ask of the system where POSIX and Windows differ.
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <stdlib.h>
#else
#include <unistd.h>
#endif

namespace portable {

// Sets an environment variable (unless it is set and replace is false).
inline void SetVariable(const char* name, const std::string& value, bool replace = true) {
  if (!replace && std::getenv(name)) return;
#ifdef _WIN32
  _putenv_s(name, value.c_str());
#else
  ::setenv(name, value.c_str(), 1);
#endif
}

inline void UnsetVariable(const char* name) {
#ifdef _WIN32
  _putenv_s(name, "");
#else
  ::unsetenv(name);
#endif
}

inline std::tm UtcOf(std::time_t t) {
  std::tm utc{};
#ifdef _WIN32
  gmtime_s(&utc, &t);
#else
  gmtime_r(&t, &utc);
#endif
  return utc;
}

// Why a folder's or a file's mode does not refuse this test access ("" when it does): root may
// go anywhere, and Windows keeps no POSIX modes.
inline const char* ModesIgnoredBecause() {
#ifdef _WIN32
  return "Windows keeps no POSIX modes on files and folders";
#else
  return ::geteuid() == 0 ? "root goes past every mode" : "";
#endif
}

// Why the tests cannot make symbolic links here ("" when they can): Wine makes none, and Windows
// makes them only for administrators or in developer mode.
inline const char* LinksMissingBecause() {
  static const bool missing = [] {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path link = fs::temp_directory_path(error) / "zoo-link-probe";
    fs::remove(link, error);
    fs::create_symlink("nowhere", link, error);
    const bool made = !error;
    fs::remove(link, error);
    return !made;
  }();
  return missing ? "this system makes no symbolic links" : "";
}

}  // namespace portable
