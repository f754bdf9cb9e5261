/*
 * Turns simple measures into layered paint steps for the other pictures. Points come from
 * onCircle(), which arc() and regularPolygon() build on, and stars, rays, arrows and gears are
 * assembled from those points as small convex polygons. The lit shapes, plants, rock and pond
 * paint their shadow first and their highlights last, because a later step covers an earlier one.
 * Angles are in degrees throughout, and Scatter supplies repeatable random numbers from a seed.
 */
#include "scenes/art/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {

namespace {
float radians(float degrees) {
  return degrees * std::numbers::pi_v<float> / 180.f;
}
}  // namespace

Vec2 onCircle(Vec2 centre, float radius, float degrees) {
  const float a = radians(degrees);
  // The sine is subtracted because y grows downwards: 90 degrees gives centre.y - radius, the top
  // of the circle.
  return {centre.x + radius * std::cos(a), centre.y - radius * std::sin(a)};
}

std::vector<Vec2> arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, int steps) {
  std::vector<Vec2> points;
  // Gives steps + 1 points, so 20 steps make 21. steps must be at least 1, since it is the
  // divisor.
  for (int i = 0; i <= steps; ++i)
    points.push_back(
        onCircle(centre, radius, fromDegrees + (toDegrees - fromDegrees) * float(i) / steps));
  return points;
}

std::vector<Vec2> regularPolygon(Vec2 centre, float radius, int sides, float startDegrees) {
  std::vector<Vec2> points;
  // The first corner is not repeated at the end, unlike arc() over 360 degrees, whose first and
  // last points coincide.
  for (int i = 0; i < sides; ++i)
    points.push_back(onCircle(centre, radius, startDegrees + 360.f * float(i) / sides));
  return points;
}

void litRect(Picture& p, Box box, float radius, Color face, Lit look) {
  if (look.shadow > 0) p.rect(box.moved(look.shadow * 0.5f, look.shadow), palette::kShadow, radius);
  const float rim = look.rim;
  if (rim > 0) p.rect(box, darker(face, 0.3f), radius);
  const float lip = rim * 0.8f;
  // The face gives up the rim on all sides and the lip at the bottom. A box 580 by 200 with rim 12
  // has a lip of 9.6 and a face of 556 by 166.4.
  Box inner{box.x + rim, box.y + rim, box.w - 2 * rim, box.h - 2 * rim - lip};
  const float innerRadius = std::max(0.f, radius - rim);
  // The same shape moved down by the lip and then covered by the face leaves only a strip along
  // the bottom, ending exactly at the rim.
  if (lip > 0) p.rect(inner.moved(0, lip), darker(face, 0.15f), innerRadius);
  p.rect(inner, face, innerRadius);
  if (look.shine > 0) {
    // The margin keeps the highlight away from the rounded corners, and its 4% share keeps a gap
    // when the corners are square.
    const float margin = std::max(innerRadius * 0.4f, inner.w * 0.04f);
    Box band{inner.x + margin, inner.y + inner.h * 0.08f, inner.w - 2 * margin, inner.h * 0.34f};
    // Half the band's height caps the corner radius, as the band is much flatter than the face.
    p.rect(band, lighter(face, look.shine).withAlpha(face.a * 0.9f),
           std::min(innerRadius, band.h / 2));
  }
}

void litEllipse(Picture& p, Vec2 centre, float rx, float ry, Color face, Lit look) {
  if (look.shadow > 0)
    p.ellipse({centre.x + look.shadow * 0.5f, centre.y + look.shadow}, rx, ry, palette::kShadow);
  const float rim = look.rim;
  if (rim > 0) p.ellipse(centre, rx, ry, darker(face, 0.3f));
  p.ellipse({centre.x, centre.y + rim * 0.35f}, rx - rim, ry - rim * 1.2f, darker(face, 0.12f));
  // The face sits higher than the lip ellipse before it, so a crescent shows below. With ry 50 and
  // rim 6 the face ends 41 below the centre and the lip about 45.
  p.ellipse({centre.x, centre.y - rim * 0.2f}, rx - rim, ry - rim * 1.3f, face);
  if (look.shine > 0)
    p.ellipse({centre.x - rx * 0.18f, centre.y - ry * 0.42f}, rx * 0.5f, ry * 0.26f,
              lighter(face, look.shine).withAlpha(face.a * 0.9f));
}

void groundShadow(Picture& p, Vec2 at, float rx, float ry) {
  p.ellipse({at.x + rx * 0.12f, at.y}, rx, ry, palette::kShadow);
}

void standingGlyph(Picture& p, const std::string& emoji, Vec2 feet, float size, bool mirror) {
  groundShadow(p, {feet.x, feet.y - size * 0.04f}, size * 0.38f, size * 0.1f);
  // The centre is 0.48 of the size above the feet, not half, so the emoji sinks slightly into its
  // shadow: 3 pixels at size 150.
  p.glyph(emoji, {feet.x, feet.y - size * 0.48f}, size, mirror);
}

void star(Picture& p, Vec2 centre, float outer, float inner, int points, Color color) {
  const float step = 360.f / points;
  // Inner corners lie half a step off the tips. With 5 points the step is 72, the first tip is at
  // 90 and its neighbours are at 54 and 126.
  const auto corners = regularPolygon(centre, inner, points, 90 + step / 2);
  p.polygon(corners, color);
  for (int i = 0; i < points; ++i)
    p.polygon(
        {corners[(i + points - 1) % points], onCircle(centre, outer, 90 + step * i), corners[i]},
        color);
}

void rays(Picture& p, Vec2 centre, float radius, int count, Color a, Color b) {
  const float step = 360.f / count;
  for (int i = 0; i < count; ++i) {
    // Starting a quarter step early centres the ray on its angle: with 20 rays the first runs from
    // 85.5 to 94.5 degrees. An even count is needed for the colours to alternate all the way
    // round.
    const float from = 90 + step * (i - 0.25f);
    p.polygon({centre, onCircle(centre, radius, from), onCircle(centre, radius, from + step / 2)},
              i % 2 ? b : a);
  }
}

void stroke(Picture& p, const std::vector<Vec2>& points, float thickness, Color color) {
  // Writing i + 1 < size() instead of subtracting keeps an empty list from wrapping the unsigned
  // size. Fewer than two points draw nothing.
  for (size_t i = 0; i + 1 < points.size(); ++i) p.line(points[i], points[i + 1], thickness, color);
  // Discs fill the notches where segments meet; the two ends get none.
  for (size_t i = 1; i + 1 < points.size(); ++i)
    p.ellipse(points[i], thickness / 2, thickness / 2, color);
}

void arrow(Picture& p, Vec2 centre, float length, float degrees, Color color) {
  const Vec2 tip = onCircle(centre, length * 0.5f, degrees);
  const Vec2 neck = onCircle(centre, length * 0.02f, degrees);
  const Vec2 tail = onCircle(centre, length * 0.5f, degrees + 180);
  // Both are measured from the axis to one side, so length 100 gives a shaft 44 wide and a head 95
  // wide.
  const float head = length * 0.5f, shaft = length * 0.22f;
  p.polygon(
      {tip, onCircle(neck, head * 0.95f, degrees + 90), onCircle(neck, head * 0.95f, degrees - 90)},
      color);
  p.polygon({onCircle(neck, shaft, degrees + 90), onCircle(tail, shaft, degrees + 90),
             onCircle(tail, shaft, degrees - 90), onCircle(neck, shaft, degrees - 90)},
            color);
}

void gear(Picture& p, Vec2 centre, float radius, Color color, Color hole) {
  constexpr int kTeeth = 8;
  for (int i = 0; i < kTeeth; ++i) {
    const float a = 360.f / kTeeth * i;
    // Teeth start at 0.7 of the radius, inside the 0.76 disc painted later, so their roots are
    // hidden and no gap shows.
    const Vec2 base = onCircle(centre, radius * 0.7f, a), top = onCircle(centre, radius, a);
    const float half = radius * 0.2f;
    p.polygon({onCircle(base, half, a + 90), onCircle(top, half * 0.8f, a + 90),
               onCircle(top, half * 0.8f, a - 90), onCircle(base, half, a - 90)},
              color);
  }
  p.ellipse(centre, radius * 0.76f, radius * 0.76f, color);
  // The hole is paint, not a cut-out, so its colour has to match what lies behind the gear.
  p.ellipse(centre, radius * 0.32f, radius * 0.32f, hole);
}

void glyphBadge(Picture& p, Vec2 centre, float radius, Color face, const std::string& emoji) {
  litEllipse(p, centre, radius, radius, face, {.rim = radius * 0.09f, .shadow = radius * 0.1f});
  p.glyph(emoji, {centre.x, centre.y - radius * 0.04f}, radius * 1.15f);
}

void outlinedText(Picture& p, const std::string& text, Vec2 centre, float size, Color fill,
                  Color outline) {
  // Sizes below about 29 use the minimum outline of 2; size 170 gets 11.9.
  const float t = std::max(2.f, size * 0.07f);
  p.text(text, {centre.x + t * 0.6f, centre.y + t * 1.6f}, size, palette::kShadow);
  // Eight shifted copies around the centre form the outline, and the fill must follow to cover
  // their middle.
  for (int i = 0; i < 8; ++i) p.text(text, onCircle(centre, t, 45.f * i), size, outline);
  p.text(text, centre, size, fill);
}

float Scatter::between(float lo, float hi) {
  // Unsigned overflow wraps, which the generator relies on. Each call advances the state, so
  // adding or removing a draw changes all later numbers from that Scatter.
  state_ = state_ * 1664525u + 1013904223u;
  // Dropping the low 8 bits leaves 24, which a float holds exactly.
  return lo + (hi - lo) * float(state_ >> 8) / float(1u << 24);
}

void tufts(Picture& p, Box area, int count, Color color, uint32_t seed) {
  Scatter scatter(seed);
  for (int i = 0; i < count; ++i) {
    const Vec2 at = scatter.inside(area);
    const float h = scatter.between(7, 13);
    // Tips lean out by 1.8 times the offset, so the outer blades fan to 7.2 pixels either side.
    for (float dx : {-4.f, 0.f, 4.f})
      p.polygon({{at.x + dx - 2, at.y}, {at.x + dx * 1.8f, at.y - h}, {at.x + dx + 2, at.y}},
                color);
  }
}

void bush(Picture& p, Vec2 feet, float size, Color leaves) {
  const float r = size / 2;
  groundShadow(p, feet, r * 1.1f, r * 0.28f);
  const Color dark = darker(leaves, 0.2f);
  // The two dark balls just touch the feet line; the lighter one overlaps them from above.
  p.ellipse({feet.x - r * 0.5f, feet.y - r * 0.55f}, r * 0.6f, r * 0.55f, dark);
  p.ellipse({feet.x + r * 0.5f, feet.y - r * 0.55f}, r * 0.6f, r * 0.55f, dark);
  p.ellipse({feet.x, feet.y - r * 0.95f}, r * 0.7f, r * 0.65f, leaves);
  p.ellipse({feet.x - r * 0.25f, feet.y - r * 1.2f}, r * 0.3f, r * 0.2f, lighter(leaves, 0.3f));
}

void rock(Picture& p, Vec2 feet, float size, Color stone) {
  const float r = size / 2;
  groundShadow(p, feet, r * 1.05f, r * 0.25f);
  p.polygon({{feet.x - r, feet.y},
             {feet.x - r * 0.8f, feet.y - r * 0.75f},
             {feet.x - r * 0.15f, feet.y - r * 1.1f},
             {feet.x + r * 0.6f, feet.y - r * 0.85f},
             {feet.x + r, feet.y}},
            darker(stone, 0.2f));
  // This lighter face is smaller than the outline and set to the left, leaving a dark edge at the
  // right and bottom.
  p.polygon({{feet.x - r * 0.8f, feet.y - r * 0.2f},
             {feet.x - r * 0.65f, feet.y - r * 0.78f},
             {feet.x - r * 0.12f, feet.y - r},
             {feet.x + r * 0.45f, feet.y - r * 0.75f},
             {feet.x + r * 0.3f, feet.y - r * 0.3f}},
            stone);
  p.polygon({{feet.x - r * 0.55f, feet.y - r * 0.7f},
             {feet.x - r * 0.12f, feet.y - r * 0.92f},
             {feet.x + r * 0.1f, feet.y - r * 0.75f}},
            lighter(stone, 0.35f));
}

void pond(Picture& p, Vec2 centre, float rx, float ry, Color water, Color shore) {
  p.ellipse({centre.x + 4, centre.y + 6}, rx, ry, palette::kShadow);
  p.ellipse(centre, rx, ry, shore);
  p.ellipse({centre.x, centre.y + ry * 0.05f}, rx * 0.88f, ry * 0.8f, darker(water, 0.15f));
  // The water is shifted down within the darker ellipse, so the dark band is wide at the far shore
  // and thin at the near one: 0.19 of ry against 0.05.
  p.ellipse({centre.x, centre.y + ry * 0.12f}, rx * 0.84f, ry * 0.68f, water);
  const Color ripple = lighter(water, 0.55f).withAlpha(0.8f);
  p.ellipse({centre.x - rx * 0.3f, centre.y - ry * 0.15f}, rx * 0.22f, ry * 0.07f, ripple);
  p.ellipse({centre.x + rx * 0.25f, centre.y + ry * 0.3f}, rx * 0.16f, ry * 0.05f, ripple);
}

}  // namespace art
