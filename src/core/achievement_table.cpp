/*
 * Gives access to the compile-time achievement table and finds positions by linear scan.
 */
#include "core/achievement_table.h"

namespace achievements {

std::span<const Achievement> Table() {
  return table::kAll;
}

int IndexOf(std::string_view id) {
  for (int i = 0; i < kCount; ++i)
    if (table::kAll[i].id == id) return i;
  return -1;
}

}  // namespace achievements
