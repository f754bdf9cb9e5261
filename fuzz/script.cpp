// The play-script parser on any text: it never crashes, and it either gives commands or says
// on which line it stopped.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  app::ScriptError error;
  const auto script =
      app::ParseScript(std::string_view(reinterpret_cast<const char*>(data), size), error);
  if (!script && (error.line < 1 || error.message.empty())) std::abort();
  return 0;
}
