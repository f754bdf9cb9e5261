#pragma once

namespace core {

class SaveStore;

// Adds every record of the game to the store, each with its file: the game record
// (Defines::data), the level record (Defines::lvlData), the statistics of all seasons and of
// this one (Tally::record, Tally::season), the season (Season::record) and the achievements
// earned (Achievements::record).
void AddGameRecords(SaveStore& store);

}  // namespace core
