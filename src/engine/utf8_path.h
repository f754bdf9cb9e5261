#pragma once
#include <filesystem>
#include <string>
#include <string_view>

// The game keeps paths as UTF-8 text. A path's own form is UTF-16 on Windows, where the plain
// string conversions would go through the ANSI code page; these convert as UTF-8 everywhere.
namespace engine {

inline std::filesystem::path PathFromUtf8(std::string_view text) {
  return std::filesystem::path(
      std::u8string_view(reinterpret_cast<const char8_t*>(text.data()), text.size()));
}

inline std::string Utf8Of(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return {reinterpret_cast<const char*>(text.data()), text.size()};
}

}  // namespace engine
