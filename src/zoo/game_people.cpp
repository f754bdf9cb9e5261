/*
 * Opens the food stands and moves the visitors between the tiles and the entrance. The visitors
 * are a fixed pool gathered once from the holder's children, and RegeneratePeoples deals them out
 * anew each PEOPLE_PERIOD. A visitor passes through PlaceVisitor and PlacePerson to a tile or the
 * entrance, where a free walking point takes it as its child.
 */
#include <algorithm>

#include "core/defines_saves.h"
#include "core/defines_state.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "fx/traffic.h"
#include "zoo/entrace.h"
#include "zoo/game.h"
#include "zoo/zoo_tile.h"

void Game::UpdatePeoples() {
  _fTimerPeople += engine().deltaTime();
  if (_fTimerPeople < PEOPLE_PERIOD) return;
  // Keeps the remainder: 3.1 seconds leave 0.1 for the next period.
  _fTimerPeople -= PEOPLE_PERIOD;
  RegeneratePeoples();
  if (trafficScript) trafficScript->RegenerateTraffic(PEOPLE_PERIOD);
}

void Game::CreateStands() {
  const auto& open = Defines::data.iStandActive[Defines::iActiveZoo];
  for (size_t i = 0; i < _goStands.size() && i < open.size(); ++i)
    if (_goStands[i]) _goStands[i]->setActive(open[i] == 1);
}

// Records the stand as open even if the scene has no object for it.
void Game::UpdateStands(int idx) {
  if (idx < 0 || idx >= STANDS_COUNT) return;
  Defines::data.iStandActive[Defines::iActiveZoo][idx] = 1;
  if (idx < static_cast<int>(_goStands.size()) && _goStands[idx]) _goStands[idx]->setActive(true);
  Defines::SaveData();
}

void Game::CreatePeoples() {
  // The pool is gathered once only. When a zoo is built again, placed visitors are children of
  // walking points, so the holder's list would miss them.
  if (!_goPeoplesHolder.empty()) return;
  if (entraceScript) entraceScript->CreateEntrace();
  if (!peopleHolder) return;
  for (const auto& person : peopleHolder->children()) _goPeoplesHolder.push_back(person.get());
  for (engine::Object* person : _goPeoplesHolder) person->setActive(false);
}

// Every visitor jumps to a free point of a random location (the 14 tiles and the entrance).
// The location drawn after one visitor's last attempt is where the next visitor starts.
void Game::RegeneratePeoples() {
  const int wanted = Defines::data.iPeoplePerZoo[Defines::iActiveZoo];
  // The record may ask for more visitors than the scene holds; the clamp keeps the index inside
  // the pool.
  const int count = std::clamp(wanted, 0, static_cast<int>(_goPeoplesHolder.size()));
  int location = engine().random().between(0, TILES_COUNT);
  for (int i = 0; i < count; ++i) {
    engine::Object& person = *_goPeoplesHolder[i];
    if (!person.activeSelf()) person.setActive(true);
    if (PlaceVisitor(person, location)) continue;
    // A visitor that was never placed would stand at the holder's corner: keep it hidden.
    if (person.parent() == peopleHolder) person.setActive(false);
    if (!_bPlacementFailureLogged) {
      _bPlacementFailureLogged = true;
      engine().log().warning("zoo: too few free walking points; some visitors stay where they are");
    }
  }
}

bool Game::PlaceVisitor(engine::Object& person, int& location) {
  for (int attempt = 0; attempt < PLACE_ATTEMPTS; ++attempt) {
    const bool placed = PlacePerson(location, person);
    location = engine().random().between(0, TILES_COUNT);
    if (placed) return true;
  }
  return false;
}

// Indices below TILES_COUNT are tiles and TILES_COUNT itself means the entrance. A missing tile
// counts as a failed attempt.
bool Game::PlacePerson(int idx, engine::Object& person) {
  if (idx >= 0 && idx < TILES_COUNT)
    return _ztAllTiles[idx] && _ztAllTiles[idx]->PlacePerson(person);
  return entraceScript && entraceScript->PlacePerson(person);
}
