#pragma once
#include <string>
#include <vector>

namespace sim {

struct Milestone {
  double seconds = 0;  // game time
  int zoo = 0;         // 1..6; 0 for the first habitat of the game
  std::string id;      // "first-habitat", "z1.penguin.stage3", "z1.diet.first", "z1.complete"
};

// Watches the records and notes the game time at which each milestone is first reached:
// the first habitat, each habitat's picture stages, each research item's first level and its
// maximum, and each zoo completed.
class Milestones {
 public:
  // Zoos already completed in the records count as seen. Every id noted begins with prefix.
  explicit Milestones(std::string prefix = "");

  // Looks at the records of the zoo being played (and the zoo states) at game time `seconds`.
  void observe(int zoo, double seconds);

  // The season's finale, named with the stars it earned ("finale.17-stars").
  void noteFinale(int zoo, double seconds, int stars);

  const std::vector<Milestone>& reached() const { return reached_; }
  bool has(const std::string& id) const;

  // Every milestone a game can reach, in no particular order.
  static std::vector<std::string> AllIds();

 private:
  void note(int zoo, double seconds, std::string id);

  std::vector<Milestone> reached_;
  std::vector<std::vector<int>> stagesSeen_;    // [zoo][tile] highest stage noted
  std::vector<std::vector<int>> researchSeen_;  // [zoo][item] 0 none, 1 first, 2 max
  std::vector<bool> completedSeen_;
  bool firstHabitatSeen_ = false;
  std::string prefix_;
};

}  // namespace sim
