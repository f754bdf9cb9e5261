#include "app/sim/simulation.h"

#include <chrono>
#include <cmath>
#include <functional>

#include "app/sim/level_curve.h"
#include "app/sim/shopping.h"
#include "app/sim/sim_player.h"
#include "app/sim/sim_world.h"
#include "core/defines_state.h"
#include "core/season.h"
#include "core/tally.h"
#include "engine/behaviour.h"
#include "engine/object.h"
#include "zoo/game.h"

namespace sim {
namespace {

constexpr double kFrameSeconds = 1;
constexpr double kSampleSeconds = 60;
constexpr int kCompleted = 2;
// A look at the prices stops after this many purchases even if money is left (it never is
// reached in play; it bounds a look should a purchase keep failing to change anything).
constexpr int kMostPurchasesPerLook = 100000;

// Runs the player's part inside each frame, where the screen's taps are handled, so that what a
// tap sets off (a scene load, a window fade) happens when it would in the game.
class PlayerTurn : public engine::Behaviour {
 public:
  std::function<void(float)> act;
  void update(float dt) override { act(dt); }
};

class Run {
 public:
  explicit Run(const SimOptions& options)
      : options_(options), world_(options.seed), player_(world_.engine()), valuation_(options) {
    curve_.measure(world_.engine());
    world_.startFrom(options.firstZoo - 1);
    auto& turn = world_.engine().persistentRoot().addChild("SimPlayer").add<PlayerTurn>();
    // Frames of no length only hand over the program's going away and coming back.
    turn.act = [this](float dt) {
      if (dt > 0 && player_.attend(zoo_)) act(dt);
    };
    milestones_.emplace();
    zoo_ = options.firstZoo - 1;
    target_ = options.until.milestone;
    if (options.seasons > 1 && target_ == SimOptions{}.until.milestone)
      target_ = SeasonPrefix(options.seasons) + target_;
  }

  SimResult play() {
    const auto start = std::chrono::steady_clock::now();
    world_.launch();
    while (!finished()) step();
    result_.milestones = std::move(earlier_);
    const auto& last = milestones_->reached();
    result_.milestones.insert(result_.milestones.end(), last.begin(), last.end());
    result_.frames = world_.frames();
    result_.gameSeconds = world_.gameSeconds();
    result_.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return std::move(result_);
  }

 private:
  double now() const { return world_.gameSeconds(); }

  void step() {
    if (options_.strategy == Strategy::Patient &&
        now() >= sessionStart_ + options_.sessionMinutes * 60)
      goAway();
    world_.frame(kFrameSeconds);
    if (player_.game()) {
      zoo_ = Defines::iActiveZoo;
      milestones_->observe(zoo_, now());
    }
    if (options_.seasons > 1 && Season::Finished() && !finaleNoted_) {
      milestones_->noteFinale(zoo_, now(), Season::LastFinale()[core::kFinaleStars]);
      finaleNoted_ = true;
    }
    if (world_.engine().sceneName() == "Finale" && Season::Number() < options_.seasons)
      beginNextSeason();
    if (now() >= nextSample_) sample();
  }

  // The player's part of one frame: a look at the prices when it is due, and the taps.
  void act(double dt) {
    if (now() >= nextLook_) {
      shop();
      nextLook_ = now() + options_.buyEverySeconds;
    }
    if (options_.strategy != Strategy::Tapper) return;
    tapsDue_ += options_.tapsPerSecond * dt;
    for (; tapsDue_ >= 1; tapsDue_ -= 1) player_.tap();
  }

  void shop() {
    for (int i = 0; i < kMostPurchasesPerLook; ++i) {
      const int zoo = Defines::iActiveZoo;
      const bool completed = Defines::data.iUnlockedZoo[zoo] == kCompleted;
      if (!completed && Defines::_nbTotalCoins.IsGreater(Defines::nbNewOutlet[zoo])) {
        player_.buyNextZoo();
        break;
      }
      Game* game = player_.game();
      if (!game) break;
      // Only purchases that bring the new-zoo purchase closer.
      const double money = Amount(Defines::_nbTotalCoins);
      const double goal = completed ? 0 : Amount(Defines::nbNewOutlet[zoo]);
      const auto best =
          BestPurchase(*game, curve_, valuation_, money, WorthwhileRatio(valuation_, money, goal));
      if (!best) break;
      const bool bought = best->kind == Purchase::Kind::Level ? player_.buyLevel(best->index)
                                                              : player_.buyResearch(best->index);
      if (!bought) break;
    }
    milestones_->observe(Defines::iActiveZoo, now());
    player_.closeWindows();
  }

  // From the finale into the next season; its milestones carry its number.
  void beginNextSeason() {
    player_.startNextSeason();
    const auto& reached = milestones_->reached();
    earlier_.insert(earlier_.end(), reached.begin(), reached.end());
    milestones_.emplace(SeasonPrefix(Season::Number()));
    finaleNoted_ = false;
    zoo_ = 0;
    nextLook_ = now();
  }

  // The patient player puts the phone away until the next session: the program loses focus
  // and is paused, time passes without frames, and it comes back.
  void goAway() {
    sample();
    player_.closeWindows();
    engine::Engine& e = world_.engine();
    e.setPaused(true);
    e.setFocus(false);
    world_.frame(0);
    sessionStart_ += options_.sessionEveryHours * 3600;
    world_.passTime(static_cast<int64_t>(std::llround(sessionStart_ - now())));
    e.setPaused(false);
    e.setFocus(true);
    world_.frame(0);
    nextLook_ = now();
  }

  void sample() {
    result_.samples.push_back({now(), zoo_ + 1, Season::Number(), Amount(Defines::_nbTotalCoins),
                               Amount(Defines::nbGainPerMinute)});
    nextSample_ = now() + kSampleSeconds;
  }

  bool finished() {
    const Until& until = options_.until;
    if (!target_.empty() && milestones_->has(target_)) return end("reached " + target_);
    if (until.seconds > 0 && now() >= until.seconds) return end("game time reached");
    if (now() >= kLongestRunSeconds) return end("a year of game time passed");
    return false;
  }

  bool end(std::string reason) {
    sample();
    result_.endReason = std::move(reason);
    result_.statistics = Tally::record;
    return true;
  }

  const SimOptions& options_;
  SimWorld world_;
  Player player_;
  Valuation valuation_;
  LevelCurve curve_;
  std::optional<Milestones> milestones_;
  std::vector<Milestone> earlier_;  // of the seasons before this one
  std::string target_;
  bool finaleNoted_ = false;
  SimResult result_;
  int zoo_ = 0;
  double nextLook_ = 0, nextSample_ = 0, sessionStart_ = 0, tapsDue_ = 0;
};

}  // namespace

std::string SeasonPrefix(int season) {
  return season > 1 ? "s" + std::to_string(season) + "." : "";
}

SimResult RunSimulation(const SimOptions& options) {
  return Run(options).play();
}

}  // namespace sim
