#pragma once
#include <vector>

#include "engine/behaviour.h"

namespace engine {
class Image;
class Label;
class Object;
}  // namespace engine

// The achievements page: the count earned, then every achievement of the table by group, with
// its name, what it asks for, a bar of the progress and the day it was earned. Opened from the
// map and from the pause window; the window that opened it hands it the back key.
class AchievementsWindow : public engine::Behaviour {
 public:
  // One row per entry of the table, in its order.
  struct Row {
    engine::Image* icon = nullptr;
    engine::Label* name = nullptr;
    engine::Label* condition = nullptr;
    engine::Label* state = nullptr;
    engine::Object* bar = nullptr;
    engine::Object* fill = nullptr;
  };

  engine::Object* goShadow = nullptr;
  engine::Object* goSelf = nullptr;
  engine::Label* txtCount = nullptr;
  std::vector<Row> rows;

  void requireReferences(engine::SceneReferences& references) const override;

  // Shows the rows as the record and the progress stand now, in the language chosen.
  void OpenWindow();
  void CloseWindow();
  bool IsActive() const;
};
