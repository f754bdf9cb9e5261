/*
 * Paints a label's text into a texture and hands the same entry back while its look stays equal.
 * get() stamps the entry with the frame, and dropUnused() goes by that stamp.
 */
#include "engine/sdl/label_cache.h"

#include "engine/sdl/surfaces.h"
#include "engine/sdl/text_block.h"
#include "engine/sdl/utf8.h"

namespace engine::sdl {

const LabelCache::Entry& LabelCache::get(const Label& label, LabelLook look, uint64_t frame) {
  // A count at or past the end shows everything, the same picture as "all".
  if (look.visibleCharacters >= 0 && size_t(look.visibleCharacters) >= utf8Length(look.text))
    look.visibleCharacters = -1;
  auto [it, added] = entries_.try_emplace(&label);
  Entry& entry = it->second;
  entry.lastDrawn = frame;
  // A new entry holds a default look, which could equal the wanted one before anything is painted.
  if (!added && entry.look == look) return entry;
  const Canvas picture = renderTextBlock(
      fonts_, {look.text, look.pixels, float(look.wrapWidth), float(look.boxHeight), look.align,
               look.bold, look.outline, look.visibleCharacters, look.plain});
  entry.texture = textureOf(renderer_, picture);
  entry.width = picture.width();
  entry.height = picture.height();
  entry.look = std::move(look);
  ++renders_;
  return entry;
}

void LabelCache::dropUnused(uint64_t frame) {
  // An entry last drawn at frame 10 survives frame 130 and goes at 131.
  std::erase_if(entries_,
                [frame](const auto& e) { return e.second.lastDrawn + kKeptFrames < frame; });
}

}  // namespace engine::sdl
