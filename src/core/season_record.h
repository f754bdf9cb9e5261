#pragma once
#include <array>

#include "core/game_data.h"

namespace core {

// The finales kept, newest first.
inline constexpr int kKeptFinales = 8;
// The columns of a finale's summary.
enum FinaleColumn {
  kFinaleSeason,  // 0: no finale in this row
  kFinaleSeconds,
  kFinaleTaps,
  kFinaleSpins,
  kFinaleTopHabitats,  // habitats at the top level, in every zoo
  kFinaleResearch,     // research levels bought, in every zoo
  kFinaleAchievements,
  kFinaleStars,  // the stars the season earned
  kFinaleColumns
};

}  // namespace core

// The seasons, file "/season.gd": the season in play, the stars in force and the summaries of
// the last finales.
struct SeasonRecord {
  int iSeason = 1;
  int iStars = 0;
  // The achievements earned when this season began: those earned since count for its stars.
  int iAchievementsAtStart = 0;
  std::array<std::array<int, core::kFinaleColumns>, core::kKeptFinales> iFinales{};
  std::array<AmountPair, core::kKeptFinales> fFinaleEarned{};

  friend bool operator==(const SeasonRecord&, const SeasonRecord&) = default;
};
