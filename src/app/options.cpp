/*
 * Turns the argument list into Options, driven by a table. ParseOptions tries each argument as a
 * plain flag first, then looks it up among the options that take a value and lets that row's
 * function read the next argument. The first problem ends the parse with a message and no Options,
 * so a half-filled set never reaches the caller. Rules that span several options are checked after
 * the loop.
 */
#include "app/options.h"

#include <charconv>
#include <functional>
#include <string_view>

#include "app/language_choice.h"

namespace app {
namespace {

// The whole text must be digits: from_chars takes no sign or leading space for an unsigned type,
// and the test of end refuses "12x". Empty text and numbers above 4294967295 come back as an error
// code.
bool parseUint(const std::string& s, uint32_t& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

// Both bounds are included. The callers' limits stay at or below 8192, so the cast to int loses
// nothing, and out keeps its old value on failure.
bool parseInRange(const std::string& s, uint32_t low, uint32_t high, int& out) {
  uint32_t n = 0;
  if (!parseUint(s, n) || n < low || n > high) return false;
  out = static_cast<int>(n);
  return true;
}

// Splits at the first x: "540x960" gives 540 and 960, while "540x960x2" fails because "960x2" is
// not a number. The width may already be stored when the height is refused, which is harmless as
// ParseOptions then drops the Options.
bool parseSize(const std::string& s, int& w, int& h) {
  const size_t x = s.find('x');
  return x != std::string::npos && parseInRange(s.substr(0, x), 90, 8192, w) &&
         parseInRange(s.substr(x + 1), 160, 8192, h);
}

bool nonEmpty(const std::string& s, std::string& out) {
  out = s;
  return !s.empty();
}

// An option that takes a value: the form its value must have, said when it has another.
struct ValueOption {
  std::string_view name, form;
  // A reader that returns false may leave error empty; ParseOptions then builds the message from
  // form. Only --lang writes its own, to list the languages.
  std::function<bool(const std::string&, Options&, std::string& error)> read;
};

const ValueOption kValueOptions[] = {
    {"--script", "a file name",
     [](const std::string& v, Options& o, std::string&) { return nonEmpty(v, o.script); }},
    // "" would mean the player's own folder.
    {"--data-dir", "a folder name",
     [](const std::string& v, Options& o, std::string&) { return nonEmpty(v, o.dataDir); }},
    {"--lang", "a language",
     [](const std::string& v, Options& o, std::string& error) {
       return ChooseLanguage(v, o.language, error);
     }},
    {"--assets", "a folder name",
     [](const std::string& v, Options& o, std::string&) { return nonEmpty(v, o.assetDir); }},
    {"--seed", "a whole number from 0 to 4294967295",
     [](const std::string& v, Options& o, std::string&) { return parseUint(v, o.seed); }},
    {"--size", "WIDTHxHEIGHT in pixels, from 90x160 to 8192x8192 (for example 540x960)",
     [](const std::string& v, Options& o, std::string&) {
       return parseSize(v, o.width, o.height);
     }},
    {"--write-icon", "a file name",
     [](const std::string& v, Options& o, std::string&) { return nonEmpty(v, o.iconFile); }},
    {"--icon-size", "a whole number of pixels from 16 to 2048",
     [](const std::string& v, Options& o, std::string&) {
       return parseInRange(v, 16, 2048, o.iconSize);
     }},
};

// The pointer leads into the static table, so it stays valid; null means no such option.
const ValueOption* valueOption(std::string_view name) {
  for (const ValueOption& option : kValueOptions)
    if (option.name == name) return &option;
  return nullptr;
}

// False means only that the argument is no flag; it may still be an option with a value.
bool readFlag(const std::string& a, Options& o) {
  if (a == "--headless")
    o.headless = true;
  else if (a == "--software")
    o.software = true;
  else if (a == "--verbose")
    o.verbose = true;
  else if (a == "--help" || a == "-h")
    o.help = true;
  else if (a == "--version")
    o.version = true;
  else
    return false;
  return true;
}

}  // namespace

std::string UsageText() {
  return "usage: zoo [options]\n"
         "       zoo sim [options]  the balance simulator (zoo sim --help)\n"
         "  --headless         run without a window (needs --script)\n"
         "  --script FILE      play a script of commands (see docs/scripting.md)\n"
         "  --data-dir DIR     keep saves and preferences in DIR\n"
         "  --lang NAME        language by name or code (German, de, ...)\n"
         "  --assets DIR       folder of the shipped data\n"
         "  --seed N           seed of the random draws\n"
         "  --size WxH         window size in pixels (default 540x960)\n"
         "  --software         use the software renderer\n"
         "  --write-icon FILE  write the game's icon as a PNG file and end\n"
         "  --icon-size N      the icon's pixels each way (16 to 2048, default 512)\n"
         "  --verbose          also say what the program is doing\n"
         "  --version          print the version\n"
         "  --help             print this text\n";
}

// An option given twice keeps its last value, since each read overwrites the field.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (readFlag(a, o)) continue;
    const ValueOption* option = valueOption(a);
    if (!option) {
      error = "unknown option '" + a + "'";
      return std::nullopt;
    }
    if (i + 1 >= args.size()) {
      error = "option " + a + " needs " + std::string(option->form);
      return std::nullopt;
    }
    // The next argument is the value whatever it looks like: in "--script --headless" the script
    // is named "--headless" and the flag is not set.
    const std::string& v = args[++i];
    std::string problem;
    if (!option->read(v, o, problem)) {
      error = problem.empty()
                  ? "option " + a + " needs " + std::string(option->form) + ", not '" + v + "'"
                  : problem;
      return std::nullopt;
    }
  }
  // Tested after the loop, so --script may come before or after --headless.
  if (o.headless && o.script.empty()) {
    error = "--headless needs --script FILE";
    return std::nullopt;
  }
  return o;
}

}  // namespace app
