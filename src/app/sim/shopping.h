#pragma once
#include <optional>

#include "app/sim/level_curve.h"
#include "app/sim/sim_options.h"

class Game;

namespace sim {

// Something the strategy may buy next.
struct Purchase {
  enum class Kind { Level, Research } kind = Kind::Level;
  int index = 0;          // the tile, or the research item
  double price = 0;       // in money
  double incomeGain = 0;  // income per minute it adds, as the game will compute it
};

// How a strategy values money: the zoo's income per minute, plus what its way of playing adds
// to it (taps for the tapper, the offline earnings for the patient player).
class Valuation {
 public:
  explicit Valuation(const SimOptions& options) : options_(options) {}

  // Worth of a purchase in money per minute that the player will see.
  double worth(const Purchase& p) const;
  // Worth of the zoo's present income, the same way.
  double incomeWorth() const;

 private:
  // Share of the hours away that the offline earnings pay, at a cap of capMinutes.
  double patientShare(double capMinutes) const;
  const SimOptions& options_;
};

// The least worth per unit of money that brings a goal price closer. With money m, a present
// worth V per minute and the goal G, a purchase of price p and worth w shortens the wait
// (G - m) / V to (G - m + p) / (V + w) exactly when w / p > V / (G - m). No goal (0): any worth.
double WorthwhileRatio(const Valuation& valuation, double money, double goal);

// The affordable purchase that adds the most worth per unit of money, if that is more than
// minRatio; else nothing. Looks at one level of every habitat and every research item.
std::optional<Purchase> BestPurchase(const Game& game, const LevelCurve& curve,
                                     const Valuation& valuation, double money, double minRatio);

}  // namespace sim
