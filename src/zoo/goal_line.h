#pragma once
#include "engine/behaviour.h"
#include "zoo/next_goal.h"

namespace engine {
class Label;
class Object;
}  // namespace engine
class Game;

// The line under the header with the zoo's next goal, its price and about how long the current
// earnings take to pay for it: "New zoo: 10B · about 2 h 14 min". Tapping it opens the window
// that buys it. Refreshed every kRefreshSeconds; hidden while the tutorial or the welcome back
// is shown, and when nothing is left to buy.
class GoalLine : public engine::Behaviour {
 public:
  Game* gScript = nullptr;
  engine::Object* goLine = nullptr;  // the line's button, shown while there is a goal
  engine::Label* txtGoal = nullptr;

  static constexpr float kRefreshSeconds = 0.5f;

  void requireReferences(engine::SceneReferences& references) const override;
  void update(float dt) override;

  // Works the goal out again and shows it.
  void Refresh();
  // Opens the upgrade window of the goal's habitat, or the main building for the new zoo.
  void OpenGoal();
  const NextGoal& Goal() const { return goal_; }

 private:
  NextGoal goal_;
  float fSinceRefresh_ = 0;
};
