/*
 * Chooses the point group for a tile kind and places visitors by making them children of its
 * points. PreparePoints has to come before AddPerson, which refuses everyone while there are no
 * points.
 */
#include "zoo/peoples.h"

#include "engine/engine.h"
#include "engine/object.h"

int Peoples::GroupOfKind(int idx) {
  if (idx == 1 || idx == 2 || idx == ENTRANCE_KIND) return 0;
  if (idx == 3) return 1;
  if (idx == 4 || idx == 5) return 2;
  if (idx == 6) return 3;
  if (idx >= 7 && idx <= 18) return 4;
  return -1;
}

void Peoples::PreparePoints(int idx) {
  const int group = GroupOfKind(idx);
  for (engine::Object* g : goGoPeoplesPoints)
    if (g) g->setActive(false);
  // A kind without a group leaves this null, so the point list ends up empty.
  _goSelectedPoints = group >= 0 && group < static_cast<int>(goGoPeoplesPoints.size())
                          ? goGoPeoplesPoints[group]
                          : nullptr;
  _tPoints.clear();
  if (_goSelectedPoints) {
    _goSelectedPoints->setActive(true);
    for (const auto& point : _goSelectedPoints->children()) _tPoints.push_back(point.get());
  }
  pointsCount = static_cast<int>(_tPoints.size());
  _iPointIdx = 0;
}

bool Peoples::AddPerson(engine::Object& person) {
  if (pointsCount <= 0) return false;
  _iPointIdx = engine().random().between(0, pointsCount - 1);
  engine::Object& point = *_tPoints[_iPointIdx];
  // The visitor's own current point counts as taken too, so a success always means a move.
  if (point.childCount() > 0) return false;
  person.setParent(point);
  person.localPosition = {0, 0, 0};
  return true;
}
