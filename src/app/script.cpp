/*
 * Turns the text of a play script into Commands in one pass. Each line is split into words, the
 * first word picks a Grammar entry, and parseArgs reads the remaining words into the fields its
 * kind uses. The word list keeps the command name at index 0, so arguments start at index 1. The
 * first bad line ends the parse with its number and a message, and the commands read before it are
 * dropped.
 */
#include "app/script.h"
#include "core/float_text.h"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

namespace app {
namespace {

using Kind = Command::Kind;

// Limits keep a hostile script from asking for absurd work.
constexpr long long kMaxFrames = 100'000'000;
// Holds for both signs and also bounds the coordinates of 'tap', which go through parseNumber too.
constexpr double kMaxSeconds = 1e9;

// Splits at any run of whitespace, so indentation and the '\r' of a Windows line end vanish. There
// is no quoting: an argument cannot hold a space.
std::vector<std::string> splitWords(std::string_view line) {
  std::vector<std::string> words;
  std::istringstream in{std::string(line)};
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The whole word must be digits: "12x" stops at the 'x', so end falls short and it is refused. A
// number too large for long long fails through ec. Zero is allowed.
bool parseCount(const std::string& s, long long& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size() && out >= 0 && out <= kMaxFrames;
}

// Lets negative numbers through; a caller that needs a length tests the sign itself.
bool parseNumber(const std::string& s, double& out) {
  return core::ParseDecimal(s, out) && std::isfinite(out) && std::abs(out) <= kMaxSeconds;
}

struct Grammar {
  Kind kind;
  size_t minArgs, maxArgs;
};

const std::map<std::string, Grammar, std::less<>>& grammar() {
  static const std::map<std::string, Grammar, std::less<>> g{
      {"frames", {Kind::Frames, 1, 2}}, {"wait", {Kind::Wait, 1, 1}},
      {"click", {Kind::Click, 1, 1}},   {"where", {Kind::Where, 1, 1}},
      {"tap", {Kind::Tap, 2, 2}},       {"back", {Kind::Back, 0, 0}},
      {"focus", {Kind::Focus, 1, 1}},   {"pause", {Kind::Pause, 1, 1}},
      {"clock", {Kind::Clock, 1, 1}},   {"scene", {Kind::Scene, 1, 1}},
      {"dump", {Kind::Dump, 0, 0}},     {"screenshot", {Kind::Screenshot, 1, 1}},
      {"quit", {Kind::Quit, 0, 0}},     {"play", {Kind::Play, 0, 0}},
      {"key", {Kind::Key, 1, 1}},
  };
  return g;
}

// The keys a script can press: those that move or press the focus, and the back keys.
bool parseKey(const std::string& name, Command& c) {
  using engine::NavKey;
  static const std::map<std::string, NavKey, std::less<>> keys{
      {"tab", NavKey::Next},    {"shift+tab", NavKey::Previous}, {"up", NavKey::Up},
      {"down", NavKey::Down},   {"left", NavKey::Left},          {"right", NavKey::Right},
      {"enter", NavKey::Press}, {"space", NavKey::Press},
  };
  // The back keys have no NavKey here. The flag marks them and key keeps its default, so whoever
  // runs the command must look at flag before key.
  c.flag = name == "escape" || name == "backspace";
  if (c.flag) return true;
  const auto it = keys.find(name);
  if (it == keys.end()) return false;
  c.key = it->second;
  return true;
}

// Fills the command's arguments; returns an error message or "".
std::string parseArgs(Command& c, const std::vector<std::string>& a) {
  switch (c.kind) {
    case Kind::Frames:
      if (!parseCount(a[1], c.count)) return "bad frame count '" + a[1] + "'";
      // Set before the optional length is looked at, so "frames 30" runs 30 frames of 1/60 s, half
      // a second in all.
      c.seconds = 1.0 / 60;
      if (a.size() == 3 && (!parseNumber(a[2], c.seconds) || c.seconds < 0))
        return "bad frame length '" + a[2] + "'";
      return "";
    case Kind::Wait:
      if (!parseNumber(a[1], c.seconds) || c.seconds < 0) return "bad seconds '" + a[1] + "'";
      return "";
    case Kind::Clock:
      if (!parseNumber(a[1], c.seconds)) return "bad seconds '" + a[1] + "'";
      return "";
    case Kind::Tap:
      if (!parseNumber(a[1], c.x) || !parseNumber(a[2], c.y)) return "bad point";
      return "";
    case Kind::Key:
      if (!parseKey(a[1], c))
        return "unknown key '" + a[1] +
               "' (tab, shift+tab, up, down, left, right, enter, space, escape, backspace)";
      return "";
    case Kind::Focus:
      if (a[1] != "lost" && a[1] != "gained") return "focus takes 'lost' or 'gained'";
      c.flag = a[1] == "gained";
      return "";
    case Kind::Pause:
      if (a[1] != "on" && a[1] != "off") return "pause takes 'on' or 'off'";
      c.flag = a[1] == "on";
      return "";
    case Kind::Click:
    case Kind::Where:
    case Kind::Scene:
    case Kind::Screenshot:
      c.text = a[1];
      return "";
    case Kind::Back:
    case Kind::Dump:
    case Kind::Quit:
    case Kind::Play:
      return "";
  }
  return "";
}

}  // namespace

std::optional<Script> ParseScript(std::string_view text, ScriptError& error) {
  Script script;
  int lineNo = 0;
  while (!text.empty()) {
    const size_t eol = text.find('\n');
    std::string_view line = text.substr(0, eol);
    text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
    // Counted before blank lines and remarks are skipped, so the number in an error matches the
    // line in the script.
    ++lineNo;
    const auto words = splitWords(line);
    // Only a '#' that begins the first word makes a remark. In "back # now" it is an argument, and
    // the line fails because 'back' takes none.
    if (words.empty() || words[0][0] == '#') continue;
    auto it = grammar().find(words[0]);
    if (it == grammar().end()) {
      error = {lineNo, "unknown command '" + words[0] + "'"};
      return std::nullopt;
    }
    const Grammar& g = it->second;
    const size_t args = words.size() - 1;
    // parseArgs indexes the words without looking at their number, so it relies on this test
    // having passed.
    if (args < g.minArgs || args > g.maxArgs) {
      error = {lineNo, "wrong number of arguments for '" + words[0] + "'"};
      return std::nullopt;
    }
    Command c;
    c.kind = g.kind;
    c.line = lineNo;
    if (std::string msg = parseArgs(c, words); !msg.empty()) {
      error = {lineNo, msg};
      return std::nullopt;
    }
    script.commands.push_back(std::move(c));
  }
  return script;
}

}  // namespace app
