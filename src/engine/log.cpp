/*
 * Puts the level's prefix before a line, echoes it to stderr if allowed and keeps it for contains
 * to search.
 */
#include "engine/log.h"

#include <cstdio>

namespace engine {

void Log::write(Level level, std::string_view line) {
  static constexpr const char* kPrefix[] = {"", "warning: ", "error: "};
  std::string full = kPrefix[static_cast<int>(level)];
  full += line;
  if (echo_ && (level != Level::Info || verbose_)) std::fprintf(stderr, "%s\n", full.c_str());
  // Dropping the oldest line first keeps at most kKeptLines.
  if (lines_.size() == kKeptLines) lines_.pop_front();
  lines_.push_back(std::move(full));
}

bool Log::contains(std::string_view fragment) const {
  for (const auto& l : lines_)
    if (l.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace engine
