#include "app/program_folder.h"

#include <system_error>

namespace app {
namespace {

bool holdsAssets(const std::filesystem::path& folder) {
  std::error_code ec;
  return std::filesystem::is_regular_file(folder / "localized_texts" / "text.xml", ec);
}

}  // namespace

std::filesystem::path ProgramFolder() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : self.parent_path();
}

std::filesystem::path ShippedAssetFolder() {
  const std::filesystem::path program = ProgramFolder();
  if (!program.empty()) {
    for (const std::filesystem::path& folder :
         {program / "assets", program.parent_path() / "share" / "zoo" / "assets"})
      if (holdsAssets(folder)) return folder;
  }
  return ZOO_ASSET_DIR;
}

}  // namespace app
