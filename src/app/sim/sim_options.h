#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sim {

enum class Strategy { Greedy, Patient, Tapper };

// When a run ends: at a game time, or when a named milestone is reached (both may be set; the
// first one met ends it).
struct Until {
  double seconds = 0;     // 0 = no time limit of its own
  std::string milestone;  // empty = no milestone
};

struct SimOptions {
  Strategy strategy = Strategy::Greedy;
  double buyEverySeconds = 10;   // N: how often the strategy looks at the prices
  double sessionMinutes = 10;    // M: length of a patient player's session
  double sessionEveryHours = 4;  // H: a patient player's sessions start this often
  double tapsPerSecond = 5;      // T: a tapper's taps
  Until until{0, "z6.complete"};
  uint32_t seed = 1;
  int firstZoo = 1;  // 1..6; the zoos before it count as completed
  int seasons = 1;   // seasons played one after another; the run's default end is the last one's
  std::string csvFile, chartFile;
  bool help = false;
};

// The most seasons a run plays.
inline constexpr int kMostSeasons = 20;

// Longest run, whatever --until says: a year of game time.
inline constexpr double kLongestRunSeconds = 365.0 * 24 * 3600;

// Parses the arguments after "sim"; on a bad one returns nothing and sets error.
std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& args, std::string& error);
// "90", "90s", "15m", "36h", "2d" as seconds; nothing for anything else.
std::optional<double> ParseDuration(const std::string& text);
std::string SimUsageText();
const char* StrategyName(Strategy strategy);

}  // namespace sim
