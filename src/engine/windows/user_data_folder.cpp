#include "engine/user_folder.h"

#include <memory>
#include <system_error>

#include <shlobj.h>
#include <windows.h>

namespace engine {

// The folder in the user's roaming application data (%APPDATA%), where SDL's preference path
// is too: C:\Users\NAME\AppData\Roaming\APP\.
std::optional<std::filesystem::path> UserDataFolder(std::string_view app) {
  PWSTR found = nullptr;
  const HRESULT result = SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &found);
  const std::unique_ptr<wchar_t, decltype(&CoTaskMemFree)> owned(found, CoTaskMemFree);
  if (FAILED(result) || !found) return std::nullopt;
  // The separator at the end, as the desktop's other folders have it.
  std::filesystem::path folder = std::filesystem::path(found) / std::string(app) / "";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return std::nullopt;
  return folder;
}

}  // namespace engine
