#include "app/state_dump.h"

#include <nlohmann/json.hpp>

#include "core/defines.h"
#include "engine/engine.h"
#include "engine/object.h"

namespace app {
namespace {

// The price of a habitat's next level as the records hold it (start price when none is stored).
std::string priceText(int zoo, int tile) {
  const auto& pair = Defines::data.fUpgrades[zoo * Defines::TILES_PER_LEVEL + tile];
  if (pair[0] != 0) return Numbers(pair[0], static_cast<int>(pair[1]), 2).GetNbAsString();
  if (Defines::iTileType.empty()) return "";
  const int type = Defines::iTileType[tile];
  if (type < Defines::TILE_OUTLET) return "";
  return Defines::nbStartCost[type - Defines::TILE_OUTLET].GetNbAsString();
}

// Windows are the objects named "...Window" (or "Pause", "Settings" ...) directly under a
// scene's Canvas; the shown ones are open.
nlohmann::json openWindows(const engine::Engine& e) {
  nlohmann::json names = nlohmann::json::array();
  const engine::Object* canvas = e.find("Canvas");
  if (!canvas) return names;
  for (const auto& child : canvas->children()) {
    const std::string& n = child->name();
    const bool isWindow = n.size() > 6 && n.compare(n.size() - 6, 6, "Window") == 0;
    if (isWindow && child->activeSelf()) names.push_back(n);
  }
  return names;
}

}  // namespace

std::string DumpState(const engine::Engine& e) {
  const int zoo = Defines::iActiveZoo;
  nlohmann::json j;
  j["scene"] = e.sceneName();
  j["zoo"] = zoo;
  j["money"] = Defines::_nbTotalCoins.GetNbAsString();
  j["income"] = Defines::nbGainPerMinute.GetNbAsString();
  j["tap_gain"] = Defines::TAP_GAIN.GetNbAsString();
  nlohmann::json levels, stages, prices;
  for (int t = 0; t < Defines::TILES_PER_LEVEL; ++t) {
    levels.push_back(Defines::data.iZooData2[zoo][t]);
    stages.push_back(Defines::data.iZooData[zoo][t]);
    prices.push_back(priceText(zoo, t));
  }
  j["levels"] = levels;
  j["stages"] = stages;
  j["prices"] = prices;
  j["research"] = Defines::data.iBonusLevels[zoo];
  j["zoos"] = Defines::data.iUnlockedZoo;
  j["windows"] = openWindows(e);
  return j.dump();
}

}  // namespace app
