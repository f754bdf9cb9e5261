#include "app/state_dump.h"

#include <nlohmann/json.hpp>

#include "core/achievements.h"
#include "core/defines.h"
#include "core/defines_state.h"
#include "core/season.h"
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

// A window is an object of the canvas with a "Shadow" child, the dimming layer every window
// puts behind itself; it is open while that shadow is shown. Windows keep their root shown and
// hide only their parts, or hide the root, so neither the root nor its name alone tells.
bool isOpenWindow(const engine::Object& o) {
  const engine::Object* shadow = o.find("Shadow");
  return shadow && shadow->activeInHierarchy();
}

// The open windows by the name of their object under the scene's Canvas (a window may sit one
// level below it, in its holder).
nlohmann::json openWindows(const engine::Engine& e) {
  nlohmann::json names = nlohmann::json::array();
  const engine::Object* canvas = e.find("Canvas");
  if (!canvas) return names;
  for (const auto& child : canvas->children()) {
    bool open = isOpenWindow(*child);
    for (const auto& part : child->children()) open = open || isOpenWindow(*part);
    if (open) names.push_back(child->name());
  }
  return names;
}

// The tap gain as it is paid: its display text is not renewed when it is set to a percentage.
std::string tapGainText() {
  Numbers tapGain = Defines::TAP_GAIN;
  tapGain.RenewString();
  return tapGain.GetNbAsString();
}

}  // namespace

std::string DumpState(const engine::Engine& e) {
  const int zoo = Defines::iActiveZoo;
  nlohmann::json j;
  j["scene"] = e.sceneName();
  j["zoo"] = zoo;
  // The zoo shows its live amounts; elsewhere they are the active zoo's as saved, which the zoo
  // starts from when it opens.
  const bool inZoo = e.sceneName() == "Game";
  j["money"] = inZoo ? Defines::_nbTotalCoins.GetNbAsString()
                     : Defines::FromPair(Defines::data.fMoneyPerZoo[zoo]).GetNbAsString();
  j["income"] = inZoo ? Defines::nbGainPerMinute.GetNbAsString()
                      : Defines::FromPair(Defines::data.fIncomePerZoo[zoo]).GetNbAsString();
  j["tap_gain"] = tapGainText();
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
  j["season"] = Season::Number();
  j["stars"] = Season::Stars();
  j["achievements"] = Achievements::EarnedIds();
  const engine::Object* focused = e.focus().current();
  j["focus"] = focused ? focused->path() : "";
  return j.dump();
}

}  // namespace app
