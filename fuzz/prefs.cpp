// The prefs reader on any file content: it never crashes, and what it keeps survives a write
// and a read back.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/prefs.h"

namespace {

// One prefs file in memory.
class OneFile : public engine::Files {
 public:
  OneFile(engine::Log& log, std::string content)
      : Files("/nonexistent", log), content_(std::move(content)) {}
  bool exists(const std::string&) const override { return present_; }
  std::optional<std::string> read(const std::string&, std::size_t maxBytes) const override {
    if (!present_ || content_.size() > maxBytes) return std::nullopt;
    return content_;
  }
  bool write(const std::string&, const std::string& content, AtLink) override {
    content_ = content;
    present_ = true;
    return true;
  }
  bool keepAside(const std::string&, const std::string&) override {
    present_ = false;
    return true;
  }

 private:
  std::string content_;
  bool present_ = true;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Log log;
  log.setEcho(false);
  OneFile file(log, std::string(reinterpret_cast<const char*>(data), size));
  engine::Prefs prefs(file, log);
  const int music = prefs.getInt("MUSIC", -1);
  const float factor = prefs.getFloat("percVal", 1);
  const std::string text = prefs.getString("perc", "0%");
  prefs.setInt("tutorial", 1);  // writes every kept value
  engine::Prefs reread(file, log);
  if (reread.getInt("MUSIC", -1) != music || reread.getString("perc", "0%") != text ||
      !(reread.getFloat("percVal", 1) == factor || factor != factor))
    std::abort();
  return 0;
}
