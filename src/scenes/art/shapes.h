#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "scenes/art/palette.h"
#include "scenes/art/picture.h"

// Shapes shared by every family of pictures. The light comes from the top left, so shadows
// fall to the bottom right and highlights sit along the top.
namespace art {

// A point on a circle; degrees count counter-clockwise from the right, as seen on screen.
Vec2 onCircle(Vec2 centre, float radius, float degrees);
// Points along an arc from one angle to another, both ends included.
std::vector<Vec2> arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, int steps);
// A regular polygon whose first corner sits at startDegrees.
std::vector<Vec2> regularPolygon(Vec2 centre, float radius, int sides, float startDegrees);

struct Lit {
  float rim = 6;       // darker border
  float shadow = 8;    // offset of the drop shadow (0 = none)
  float shine = 0.3f;  // strength of the top highlight (0 = none)
};

// A rounded box with a drop shadow, a darker rim, a thicker lower lip and a top highlight.
void litRect(Picture& p, Box box, float radius, Color face, Lit look = {});
// The same for an ellipse.
void litEllipse(Picture& p, Vec2 centre, float rx, float ry, Color face, Lit look = {});
// A flat shadow on the ground.
void groundShadow(Picture& p, Vec2 at, float rx, float ry);
// An emoji standing on the ground with its shadow; feet is the bottom centre.
void standingGlyph(Picture& p, const std::string& emoji, Vec2 feet, float size,
                   bool mirror = false);
// A star with the given number of points, drawn as convex pieces.
void star(Picture& p, Vec2 centre, float outer, float inner, int points, Color color);
// Rays from the centre, alternating two colours, each covering half of its sector.
void rays(Picture& p, Vec2 centre, float radius, int count, Color a, Color b);
// A thick polyline with round joints.
void stroke(Picture& p, const std::vector<Vec2>& points, float thickness, Color color);

// A fat arrow pointing at degrees (0 = right, 90 = up), drawn as a head and a shaft.
void arrow(Picture& p, Vec2 centre, float length, float degrees, Color color);
// A gear wheel with teeth around a hole of the given colour.
void gear(Picture& p, Vec2 centre, float radius, Color color, Color hole);
// A round badge with an emoji on it.
void glyphBadge(Picture& p, Vec2 centre, float radius, Color face, const std::string& emoji);
// A text line with an outline and a drop shadow, for titles and labels painted into pictures.
void outlinedText(Picture& p, const std::string& text, Vec2 centre, float size, Color fill,
                  Color outline);

// Deterministic scatter, so a picture looks the same at every start.
class Scatter {
 public:
  explicit Scatter(uint32_t seed) : state_(seed * 2654435761u + 1) {}
  float between(float lo, float hi);
  Vec2 inside(Box box) { return {between(box.x, box.right()), between(box.y, box.bottom())}; }

 private:
  uint32_t state_;
};

// Small grass blades scattered over an area.
void tufts(Picture& p, Box area, int count, Color color, uint32_t seed);
// A round bush of overlapping leaf balls.
void bush(Picture& p, Vec2 feet, float size, Color leaves);
// A grey boulder.
void rock(Picture& p, Vec2 feet, float size, Color stone = palette::kStone);
// A pond with a lighter shore and ripples.
void pond(Picture& p, Vec2 centre, float rx, float ry, Color water, Color shore);

}  // namespace art
