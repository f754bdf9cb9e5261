#include "engine/program_folder.h"

#include <vector>

#include <windows.h>

namespace engine::os {

std::filesystem::path ProgramFolder() {
  // The name may be longer than MAX_PATH; a buffer too small is filled to its end.
  for (DWORD size = MAX_PATH; size <= 32768; size *= 2) {
    std::vector<wchar_t> name(size);
    const DWORD length = GetModuleFileNameW(nullptr, name.data(), size);
    if (length == 0) return {};
    if (length < size)
      return std::filesystem::path(name.data(), name.data() + length).parent_path();
  }
  return {};
}

}  // namespace engine::os
