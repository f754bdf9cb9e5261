#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/sdl/fonts.h"
#include "engine/sdl/sprite_painter.h"
#include "sdl_fixture.h"

namespace {

using BandedPaintingTest = SdlTest;

// Every picture of the game painted band after band of rows has the pixels of it painted
// whole, in bands of one row, of a few rows and of more rows than a nested picture has; and
// painting the next picture whole afterwards is not disturbed by what the bands kept.
TEST_F(BandedPaintingTest, BandsOfRowsComeOutAsThePicturePaintedWhole) {
  ASSERT_TRUE(opened);
  engine::sdl::Fonts fonts(h.log);
  engine::sdl::SpritePainter painter(fonts, h.log);
  // The game's art nests no pictures: one that does, mirrored and crossing many bands.
  engine::PaintOp disc;
  disc.kind = engine::PaintOp::Kind::Ellipse;
  disc.x = 20, disc.y = 30, disc.w = 18, disc.h = 28;
  e.sprites().add("banded-inner", {40, 60, {disc}});
  engine::PaintOp nested;
  nested.kind = engine::PaintOp::Kind::Sprite;
  nested.text = "banded-inner";
  nested.x = 45, nested.y = 40, nested.w = 50, nested.h = 70;
  nested.mirror = true;
  e.sprites().add("banded-outer", {90, 90, {nested}});
  const engine::SpriteBank& bank = e.sprites();
  ASSERT_GT(bank.count(), 100);
  for (int id = 0; id < bank.count(); ++id) {
    const engine::SpriteRecipe& recipe = bank.recipe(id);
    if (recipe.width <= 0 || recipe.height <= 0) continue;
    // Small enough to keep the test quick, large enough for shapes to cross bands.
    const float scale = std::min(1.0f, 90.0f / float(std::max(recipe.width, recipe.height)));
    const int w = engine::sdl::SpritePainter::side(recipe.width, scale);
    const int h = engine::sdl::SpritePainter::side(recipe.height, scale);
    const std::vector<uint32_t> whole = painter.paint(bank, id, w, h).toArgb();
    for (int rows : {1, 7, 40}) {
      std::vector<uint32_t> banded;
      for (int top = 0; top < h; top += rows) {
        const engine::sdl::Canvas band = painter.paintRows(bank, id, w, h, top, rows);
        ASSERT_EQ(band.top(), top);
        const std::vector<uint32_t> pixels = band.toArgb();
        banded.insert(banded.end(), pixels.begin(), pixels.end());
      }
      ASSERT_EQ(banded, whole) << bank.name(id) << " in bands of " << rows << " rows";
    }
  }
}

}  // namespace
