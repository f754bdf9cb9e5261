// The save-record decoder on any bytes: it never crashes, and a record it accepts is written
// and read back unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/record_codec.h"

namespace {

template <typename Record>
void Check(std::string_view text) {
  Record decoded{};
  if (!core::decodeRecord(text, decoded).empty()) return;
  std::string again;
  core::encodeRecord(decoded, again);
  Record reread{};
  if (!core::decodeRecord(again, reread).empty() || !(reread == decoded)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Check<GameData>(text);
  Check<LevelData>(text);
  return 0;
}
