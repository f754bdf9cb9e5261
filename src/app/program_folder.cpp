/*
 * Tries two folders placed relative to the program, taking the first that holds the texts file,
 * and otherwise returns the path compiled in as ZOO_ASSET_DIR without checking it.
 */
#include "app/program_folder.h"

#include <filesystem>
#include <system_error>

#include "engine/program_folder.h"
#include "engine/utf8_path.h"

namespace app {
namespace {

bool holdsAssets(const std::filesystem::path& folder) {
  // With ec, a folder that cannot be examined counts as holding nothing instead of throwing.
  std::error_code ec;
  return std::filesystem::is_regular_file(folder / "localized_texts" / "text.xml", ec);
}

}  // namespace

std::string ShippedAssetFolder() {
  const std::filesystem::path program = engine::os::ProgramFolder();
  if (!program.empty()) {
    for (const std::filesystem::path& folder :
         {program / "assets", program.parent_path() / "share" / "zoo" / "assets"})
      if (holdsAssets(folder)) return engine::Utf8Of(folder);
  }
  return ZOO_ASSET_DIR;
}

}  // namespace app
