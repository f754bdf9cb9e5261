/*
 * Picks the app's data folder from the environment, XDG_DATA_HOME before HOME, and creates it;
 * without either variable, or when a folder cannot be made, there is no path.
 */
#include "engine/user_folder.h"

#include <cerrno>
#include <cstdlib>
#include <string>

#include <sys/stat.h>

namespace engine {
namespace {

const char* nonEmptyVariable(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

std::string withSlash(std::string folder) {
  // back() needs a non-empty string, which nonEmptyVariable ensures for both callers.
  if (folder.back() != '/') folder += '/';
  return folder;
}

// Makes every missing folder along the path, each open to the user alone.
bool makeFolders(const std::string& path) {
  // Starts past the root slash; the slash UserDataFolder puts at the end makes the last folder
  // count too.
  for (size_t slash = path.find('/', 1); slash != std::string::npos;
       slash = path.find('/', slash + 1)) {
    if (::mkdir(path.substr(0, slash).c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  return true;
}

}  // namespace

std::optional<std::filesystem::path> UserDataFolder(std::string_view app) {
  std::string path;
  if (const char* dataHome = nonEmptyVariable("XDG_DATA_HOME"))
    path = withSlash(dataHome);
  else if (const char* home = nonEmptyVariable("HOME"))
    path = withSlash(home) + ".local/share/";
  else
    return std::nullopt;
  path.append(app).append("/");
  if (!makeFolders(path)) return std::nullopt;
  return std::filesystem::path(path);
}

}  // namespace engine
