/*
 * Turns the command line of the simulator into SimOptions and holds the usage text.
 * ParseSimOptions looks each argument up in a table of known options, takes the next argument as
 * its value and gives it to a small parser that checks form and range. The first bad argument ends
 * the parsing with a message built from the same table. Whether a milestone name exists is not
 * decided here, so any --until text that is no duration is passed on as a name.
 */
#include "app/sim/sim_options.h"
#include "core/float_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace sim {
namespace {

// The options that take a value (--help is the only one without), with the form of the value.
struct ValueOption {
  std::string_view name, form;
};
// The forms complete the error messages, as in "option --zoo needs a zoo from 1 to 6, not '7'". An
// option added here also needs its own branch in ParseSimOptions, or its value ends up as the
// chart's file name. Limits written in a form must be kept equal to those checked there.
constexpr ValueOption kValueOptions[] = {
    {"--strategy", "greedy, patient or tapper"},
    {"--every", "a number of seconds above 0"},
    {"--session", "a number of minutes above 0"},
    {"--hours", "a number of hours above 0"},
    {"--taps", "a number of taps a second from 0 to 60"},
    {"--until", "a game time (90m, 36h, 2d) or a milestone (z6.complete)"},
    {"--seed", "a whole number from 0 to 4294967295"},
    {"--zoo", "a zoo from 1 to 6"},
    {"--seasons", "a number of seasons from 1 to 20"},
    {"--csv", "a file name"},
    {"--chart", "a file name"},
};

bool parseNumber(const std::string& text, double& out) {
  // Infinity and NaN are refused here, so the range checks that follow compare real numbers.
  return core::ParseDecimal(text, out) && std::isfinite(out);
}

bool parsePositive(const std::string& text, double& out) {
  return parseNumber(text, out) && out > 0;
}

bool parseStrategy(const std::string& text, Strategy& out) {
  // Compares with StrategyName, so the names are spelled in one place. A new strategy has to be
  // added to this list as well as to StrategyName, whose default answers "greedy".
  for (Strategy s : {Strategy::Greedy, Strategy::Patient, Strategy::Tapper})
    if (text == StrategyName(s)) {
      out = s;
      return true;
    }
  return false;
}

// A duration, else a milestone name.
Until parseUntil(const std::string& text) {
  // Either way the whole Until is replaced, so a time such as 90m, 5400 seconds, also clears the
  // default milestone. A text like 0 or -5m is not a positive duration and so becomes a milestone
  // name, which RunSim then looks up.
  if (auto seconds = ParseDuration(text)) return {*seconds, ""};
  return {0, text};
}

bool parseWhole(const std::string& text, int lo, int hi, int& out) {
  double value = 0;
  // The range is checked on the double before the cast, so a huge number cannot overflow the int.
  // 3.5 is refused because its floor is 3, and out keeps its old value on failure.
  if (!parseNumber(text, value) || value != std::floor(value) || value < lo || value > hi)
    return false;
  out = static_cast<int>(value);
  return true;
}

bool parseSeed(const std::string& text, uint32_t& seed) {
  // from_chars takes no leading space or sign for an unsigned number and reports one that does not
  // fit, such as 4294967296. Comparing ptr with the end refuses trailing characters, as in 12x.
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
  return ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace

const char* StrategyName(Strategy strategy) {
  switch (strategy) {
    case Strategy::Patient:
      return "patient";
    case Strategy::Tapper:
      return "tapper";
    default:
      return "greedy";
  }
}

std::optional<double> ParseDuration(const std::string& text) {
  if (text.empty()) return std::nullopt;
  // A number without a letter counts as seconds. For 36h the letter is cut off and 36 * 3600 =
  // 129600 comes back.
  double unit = 1;
  std::string number = text;
  switch (text.back()) {
    case 's':
      number.pop_back();
      break;
    case 'm':
      unit = 60;
      number.pop_back();
      break;
    case 'h':
      unit = 3600;
      number.pop_back();
      break;
    case 'd':
      unit = 86400;
      number.pop_back();
      break;
    default:
      break;
  }
  double value = 0;
  // Zero is refused too, which leaves 0 free to mean "no time limit" in Until.
  if (!parsePositive(number, value)) return std::nullopt;
  return value * unit;
}

// The defaults in brackets are typed by hand, so a changed default in SimOptions must be changed
// here too.
std::string SimUsageText() {
  return "usage: zoo sim [options]   (see docs/simulator.md)\n"
         "  --strategy NAME    greedy (default), patient or tapper\n"
         "  --every N          seconds of game time between looks at the prices (10)\n"
         "  --session M        patient: minutes played per session (10)\n"
         "  --hours H          patient: hours from one session to the next (4)\n"
         "  --taps T           tapper: taps per second (5)\n"
         "  --until WHAT       a game time (90m, 36h, 2d) or a milestone (z6.complete)\n"
         "  --seed N           seed of the random draws (1)\n"
         "  --zoo Z            start in zoo Z (1..6), the zoos before it completed\n"
         "  --seasons N        play N seasons one after another (1)\n"
         "  --csv FILE         also write the milestone table as CSV\n"
         "  --chart FILE       draw money and income over time as SVG\n"
         "  --help             print this text\n";
}

std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& args,
                                          std::string& error) {
  // Starts from the defaults. An option given twice keeps its last value.
  SimOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Parsing goes on after --help, so a bad argument behind it is still reported as an error.
    if (a == "--help" || a == "-h") {
      o.help = true;
      continue;
    }
    const auto option = std::find_if(std::begin(kValueOptions), std::end(kValueOptions),
                                     [&](const ValueOption& o) { return o.name == a; });
    if (option == std::end(kValueOptions)) {
      error = "unknown option '" + a + "'";
      return std::nullopt;
    }
    if (i + 1 >= args.size()) {
      error = "option " + a + " needs " + std::string(option->form);
      return std::nullopt;
    }
    // The next argument is taken as the value whatever it looks like: after --csv, even --help is
    // a file name.
    const std::string& v = args[++i];
    // Some branches store the value before its range is checked. That does no harm, because o is
    // dropped when ok is false.
    bool ok = true;
    if (a == "--strategy")
      ok = parseStrategy(v, o.strategy);
    else if (a == "--every")
      ok = parsePositive(v, o.buyEverySeconds);
    else if (a == "--session")
      ok = parsePositive(v, o.sessionMinutes);
    else if (a == "--hours")
      ok = parsePositive(v, o.sessionEveryHours);
    else if (a == "--taps")
      ok = parseNumber(v, o.tapsPerSecond) && o.tapsPerSecond >= 0 && o.tapsPerSecond <= 60;
    else if (a == "--until")
      o.until = parseUntil(v);
    else if (a == "--seed")
      ok = parseSeed(v, o.seed);
    else if (a == "--zoo")
      ok = parseWhole(v, 1, 6, o.firstZoo);
    else if (a == "--seasons")
      ok = parseWhole(v, 1, kMostSeasons, o.seasons);
    else if (a == "--csv")
      o.csvFile = v;
    else
      o.chartFile = v;
    if (!ok) {
      error = "option " + a + " needs " + std::string(option->form) + ", not '" + v + "'";
      return std::nullopt;
    }
  }
  // Checked after the loop because the two options may come in either order or be left at their
  // defaults: --session 300 alone fails against the default 4 hours, 240 minutes. It applies to
  // every strategy, and Valuation::patientShare relies on it for a time away that is not negative.
  if (o.sessionMinutes > o.sessionEveryHours * 60) {
    error = "a session (--session) cannot be longer than the time between sessions (--hours)";
    return std::nullopt;
  }
  return o;
}

}  // namespace sim
