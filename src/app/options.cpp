/*
 * Turns the argument list into an Options value in one pass from left to right, where a repeated
 * option overwrites its earlier value. Numbers go through strict parsers that accept whole words
 * within fixed ranges, and the first bad argument ends the parse with a message. Rules that join
 * two options are checked after the pass.
 */
#include "app/options.h"

#include <charconv>

namespace app {
namespace {

// The end check refuses trailing text such as "12a"; an empty string, a sign or a value past 32
// bits fails in from_chars.
bool parseUint(const std::string& s, uint32_t& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

// Splits at the first 'x': "540x960" gives 540 and 960, while "540x960x2" fails because "960x2" is
// no number. The outputs are written only once both sides pass the limits.
bool parseSize(const std::string& s, int& w, int& h) {
  const size_t x = s.find('x');
  uint32_t a = 0, b = 0;
  if (x == std::string::npos || !parseUint(s.substr(0, x), a) || !parseUint(s.substr(x + 1), b))
    return false;
  if (a < 90 || b < 160 || a > 8192 || b > 8192) return false;
  w = static_cast<int>(a);
  h = static_cast<int>(b);
  return true;
}

bool parseIconSize(const std::string& s, int& size) {
  uint32_t n = 0;
  if (!parseUint(s, n) || n < 16 || n > 2048) return false;
  size = static_cast<int>(n);
  return true;
}

}  // namespace

std::string UsageText() {
  return "usage: zoo [options]\n"
         "       zoo sim [options]  the balance simulator (zoo sim --help)\n"
         "  --headless         run without a window (needs --script)\n"
         "  --script FILE      play a script of commands (see docs/scripting.md)\n"
         "  --data-dir DIR     keep saves and preferences in DIR\n"
         "  --lang NAME        language by English name (German, French, ...)\n"
         "  --assets DIR       folder of the shipped data\n"
         "  --seed N           seed of the random draws\n"
         "  --size WxH         window size in pixels (default 540x960)\n"
         "  --software         use the software renderer\n"
         "  --write-icon FILE  write the game's icon as a PNG file and end\n"
         "  --icon-size N      the icon's pixels each way (16 to 2048, default 512)\n"
         "  --version          print the version\n"
         "  --help             print this text\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument whatever it looks like and moves i past it, so the loop doesn't read
    // it as an option. The reference a still names the option itself, which the error text below
    // relies on.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    bool ok = true;
    if (a == "--headless")
      o.headless = true;
    else if (a == "--software")
      o.software = true;
    else if (a == "--help" || a == "-h")
      o.help = true;
    else if (a == "--version")
      o.version = true;
    else if (a == "--script")
      ok = value(o.script);
    else if (a == "--data-dir")
      ok = value(o.dataDir) && !o.dataDir.empty();  // "" would mean the real folder
    else if (a == "--lang")
      ok = value(o.language);
    else if (a == "--assets")
      ok = value(o.assetDir);
    else if (a == "--seed")
      ok = value(v) && parseUint(v, o.seed);
    else if (a == "--size")
      ok = value(v) && parseSize(v, o.width, o.height);
    else if (a == "--write-icon")
      ok = value(o.iconFile) && !o.iconFile.empty();
    else if (a == "--icon-size")
      ok = value(v) && parseIconSize(v, o.iconSize);
    else {
      error = "unknown option '" + a + "'";
      return std::nullopt;
    }
    if (!ok) {
      error = "option " + a + " needs a valid value";
      return std::nullopt;
    }
  }
  // Tested after the loop so that --script may come before or after --headless.
  if (o.headless && o.script.empty()) {
    error = "--headless needs --script FILE";
    return std::nullopt;
  }
  return o;
}

}  // namespace app
