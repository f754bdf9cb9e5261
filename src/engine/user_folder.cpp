/*
 * Fallback data folder, resolved against the working directory at each call.
 */
#include "engine/user_folder.h"

#include <system_error>

namespace engine {

std::filesystem::path CurrentDirectoryDataFolder() {
  std::filesystem::path folder = std::filesystem::current_path() / "zoo-data";
  std::error_code ignored;
  // A failure here goes unreported; the path is returned regardless.
  std::filesystem::create_directories(folder, ignored);
  return folder;
}

}  // namespace engine
