/*
 * Compares the shared records in Defines::data with what was seen before and appends a Milestone
 * for each step newly passed. The seen tables only move up, so observe notes a step once however
 * often it is called, and a step's time is that of the call that found it. AllIds builds its ids
 * with the same helpers, so the spelling agrees, but without the prefix.
 */
#include "app/sim/milestones.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "core/defines.h"
#include "core/defines_state.h"
#include "text/lstring.h"

namespace sim {
namespace {

constexpr int kCompleted = 2;

// Name text ids, by outlet index (tile type - first habitat type).
constexpr std::array<std::string_view, Defines::OUTLET_TYPES> kAnimals = {
    LString::ELEPHANT, LString::GAZELLE, LString::GORILLA,  LString::CROCODILE,
    LString::LION,     LString::ICEBEAR, LString::FLAMINGO, LString::TIGER,
    LString::PENGUIN,  LString::SEAL,    LString::ZEBRA,    LString::GIRAFFE};

// "BABY_ANIMALS" -> "baby-animals".
std::string Slug(std::string_view id) {
  std::string s(id);
  for (char& c : s)
    c = c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Zoos count from 0 in the records and from 1 in the ids: zoo 0 gives "z1.".
std::string ZooPrefix(int zoo) {
  std::string prefix(1, 'z');
  prefix += std::to_string(zoo + 1);
  prefix += '.';
  return prefix;
}

// The type must be a habitat's, TILE_OUTLET or above, because the difference indexes kAnimals.
std::string StageId(int zoo, int type, int stage) {
  return ZooPrefix(zoo) + Slug(kAnimals[type - Defines::TILE_OUTLET]) + ".stage" +
         std::to_string(stage);
}

std::string ResearchId(int zoo, int item, bool max) {
  return ZooPrefix(zoo) + Slug(core::kResearchTable[static_cast<size_t>(item)].name) +
         (max ? ".max" : ".first");
}

std::string CompleteId(int zoo) {
  return ZooPrefix(zoo) + "complete";
}

}  // namespace

// Defines::data must already hold the records the run starts from. Only completed zoos are taken
// over: stages and research start at 0, so those already in the records are noted by the first
// observe of their zoo.
Milestones::Milestones(std::string prefix)
    : stagesSeen_(Defines::ZOO_COUNT, std::vector<int>(Defines::TILES_PER_LEVEL, 0)),
      researchSeen_(Defines::ZOO_COUNT, std::vector<int>(Defines::RESEARCH_ITEMS, 0)),
      completedSeen_(Defines::ZOO_COUNT, false),
      prefix_(std::move(prefix)) {
  // Zoos completed before the run began are not milestones of this run.
  for (int z = 0; z < Defines::ZOO_COUNT; ++z)
    completedSeen_[z] = Defines::data.iUnlockedZoo[z] == kCompleted;
}

void Milestones::note(int zoo, double seconds, std::string id) {
  reached_.push_back({seconds, zoo, prefix_ + id});
}

void Milestones::observe(int zoo, double seconds) {
  const auto layout = Defines::ZooLayout(zoo);
  for (int t = 0; t < Defines::TILES_PER_LEVEL && !layout.empty(); ++t) {
    if (layout[t] < Defines::TILE_OUTLET) continue;
    // Anything above the top picture stage counts as the top one, so no id goes beyond those in
    // AllIds.
    const int stage = std::min(Defines::data.iZooData[zoo][t], Defines::TOP_PICTURE_STAGE);
    int& seen = stagesSeen_[zoo][t];
    if (stage > 0 && !firstHabitatSeen_) {
      firstHabitatSeen_ = true;
      note(0, seconds, "first-habitat");
    }
    // Catches up on stages passed between two calls: with 1 seen and 4 reached, stages 2, 3 and 4
    // are all noted at the same time.
    for (; seen < stage; ++seen) note(zoo + 1, seconds, StageId(zoo, layout[t], seen + 1));
  }
  for (int i = 0; i < Defines::RESEARCH_ITEMS; ++i) {
    const int level = Defines::data.iBonusLevels[zoo][i];
    int& seen = researchSeen_[zoo][i];
    if (seen == 0 && level > 0) {
      note(zoo + 1, seconds, ResearchId(zoo, i, false));
      seen = 1;
    }
    // Not an else: an item that went from nothing to its maximum since the last call gets both ids
    // now, the first level before the maximum.
    if (seen == 1 && level >= Defines::iMaxBonus[i]) {
      note(zoo + 1, seconds, ResearchId(zoo, i, true));
      seen = 2;
    }
  }
  // Looks at every zoo, not just the one passed in, so a completion is noted whichever zoo is
  // being played.
  for (int z = 0; z < Defines::ZOO_COUNT; ++z) {
    if (completedSeen_[z] || Defines::data.iUnlockedZoo[z] != kCompleted) continue;
    completedSeen_[z] = true;
    note(z + 1, seconds, CompleteId(z));
  }
}

// Keeps no record of earlier calls, so each call adds another entry.
void Milestones::noteFinale(int zoo, double seconds, int stars) {
  note(zoo + 1, seconds, "finale." + std::to_string(stars) + "-stars");
}

// The id must include the prefix given to the constructor, since that is how it was stored.
bool Milestones::has(const std::string& id) const {
  return std::any_of(reached_.begin(), reached_.end(),
                     [&](const Milestone& m) { return m.id == id; });
}

std::vector<std::string> Milestones::AllIds() {
  std::vector<std::string> ids{"first-habitat"};
  for (int z = 0; z < Defines::ZOO_COUNT; ++z) {
    for (int type : Defines::ZooLayout(z))
      if (type >= Defines::TILE_OUTLET)
        for (int s = 1; s <= Defines::TOP_PICTURE_STAGE; ++s) ids.push_back(StageId(z, type, s));
    for (int i = 0; i < Defines::RESEARCH_ITEMS; ++i) {
      ids.push_back(ResearchId(z, i, false));
      ids.push_back(ResearchId(z, i, true));
    }
    ids.push_back(CompleteId(z));
  }
  return ids;
}

}  // namespace sim
