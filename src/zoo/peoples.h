#pragma once
#include <vector>

#include "engine/behaviour.h"

namespace engine {
class Object;
}

// The walking points of one tile or of the entrance. Points come in groups (one per tile
// kind); a point is free while it has no child, and a visitor standing on it is its child.
class Peoples : public engine::Behaviour {
 public:
  // Group order: 0 parks 1 and 2 and the entrance, 1 park 3, 2 parks 4 and 5, 3 centre,
  // 4 habitats.
  std::vector<engine::Object*> goGoPeoplesPoints;
  engine::Object* _goSelectedPoints = nullptr;
  int pointsCount = 0;
  std::vector<engine::Object*> _tPoints;
  int _iPointIdx = 0;

  // Tile kind of the entrance.
  static constexpr int ENTRANCE_KIND = 1000;

  // Shows only the group of the tile kind idx and takes its children as the points.
  void PreparePoints(int idx);
  // Tries one random point; on a free one the person becomes its child at its centre.
  bool AddPerson(engine::Object& person);
  // The group index used for a tile kind, or -1 for none.
  static int GroupOfKind(int idx);
};
