#pragma once
#include <optional>
#include <string>

namespace engine {

// The system's clipboard for text. A platform may refuse it (a browser without the user's
// permission): setText then returns false and text() gives nothing.
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual bool setText(const std::string& text) = 0;
  // The clipboard's text, or nothing when it holds none or cannot be read.
  virtual std::optional<std::string> text() const = 0;
};

// A clipboard kept in memory: headless runs and tests.
class MemoryClipboard : public Clipboard {
 public:
  bool setText(const std::string& text) override {
    text_ = text;
    return true;
  }
  std::optional<std::string> text() const override { return text_; }

 private:
  std::optional<std::string> text_;
};

}  // namespace engine
