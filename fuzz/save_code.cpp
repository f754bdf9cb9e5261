// The save-code decoder on any bytes: it never crashes, and a code it accepts holds records
// that load and can be saved, and encodes again to a code that decodes to the same game.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/record_codec.h"
#include "core/save_code.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  core::SavedGame saved;
  std::string detail;
  if (core::DecodeSaveCode(text, saved, detail) != core::CodeProblem::None) return 0;
  if (!core::recordProblem(saved.game).empty() || !core::recordProblem(saved.level).empty() ||
      !core::recordProblem(saved.stats).empty())
    std::abort();
  core::SavedGame again;
  if (core::DecodeSaveCode(core::EncodeSaveCode(saved), again, detail) != core::CodeProblem::None ||
      !(again == saved))
    std::abort();
  return 0;
}
