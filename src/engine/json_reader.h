#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// No file or code of the game nests deeper than a few levels. A deeper tree would overflow the
// stack of whatever walks it next (writing it out again, comparing it), so the reader refuses
// it while it parses, before the deep part is built.
inline constexpr int kMaxJsonDepth = 16;

// The tree of a JSON text, or nothing with `problem` set ("it is not valid JSON", or that it
// nests too deep).
std::optional<nlohmann::json> ReadJson(std::string_view text, std::string& problem);

}  // namespace engine
