/*
 * Keeps the writers as raw pointers, one entry for each, and asks them to write in the order they
 * were added.
 */
#include "engine/held_writes.h"

#include <algorithm>

namespace engine {

void HeldWrites::add(HeldWriter& writer) {
  if (std::find(writers_.begin(), writers_.end(), &writer) == writers_.end())
    writers_.push_back(&writer);
}

void HeldWrites::remove(HeldWriter& writer) {
  writers_.erase(std::remove(writers_.begin(), writers_.end(), &writer), writers_.end());
}

void HeldWrites::writeAll() {
  for (HeldWriter* writer : writers_) writer->writeHeld();
}

}  // namespace engine
