/*
 * Paints each row of kVehicles as one 240 x 120 picture and registers it as "car/" plus the row's
 * index. The vehicle function lays down the ground shadow, lets the row's shape choose the body
 * painter, then adds lights and wheels on top. All coordinates are pixels of that canvas, with y
 * growing downwards, and the bodies are placed against the shared axle height kWheelY.
 */
#include <array>
#include <string>

#include "engine/sprites.h"
#include "scenes/art/families.h"
#include "scenes/art/scenery.h"

// The road traffic, seen from the side and driving to the right. Look 0 is the bus that
// stops at the bus stop.
namespace art {

using namespace palette;

namespace {

constexpr float kWheelY = 92, kWheelR = 17;
constexpr Color kGlass = rgb(0x9FDCF7);

enum class Shape { Bus, Car, Truck };

struct Vehicle {
  Shape shape;
  Color body;
  float left, right;            // body ends
  float roof;                   // top of the cabin
  float cabinBack, cabinFront;  // where a car's cabin meets the body
  float wheelBack, wheelFront;
  const char* sign;  // roof sign text, or none
};

// A row's position is its look number, so reordering rows changes which picture each name gives.
// The bus and truck leave the cabin ends at 0 because their painters don't read them.
constexpr std::array<Vehicle, 5> kVehicles{{
    {Shape::Bus, kGold, 8, 232, 14, 0, 0, 50, 186, nullptr},
    {Shape::Car, kRed, 30, 210, 20, 58, 172, 66, 172, nullptr},
    {Shape::Car, kBlue, 14, 226, 24, 56, 184, 56, 184, nullptr},
    {Shape::Car, rgb(0xFFD23F), 20, 220, 24, 54, 176, 60, 178, "TAXI"},
    {Shape::Truck, kGreen, 16, 226, 16, 0, 0, 56, 186, nullptr},
}};

void wheel(Picture& p, float x) {
  p.ellipse({x, kWheelY}, kWheelR + 3, kWheelR + 3, kShadow);
  p.ellipse({x, kWheelY}, kWheelR, kWheelR, rgb(0x2C2C2C));
  p.ellipse({x, kWheelY}, kWheelR * 0.55f, kWheelR * 0.55f, rgb(0xBFC5CC));
  p.ellipse({x - 2, kWheelY - 2}, kWheelR * 0.2f, kWheelR * 0.2f, kWhite);
}

// The first two corners must be the bottom and top of the left edge, since the 7 pixel highlight
// is built along them.
void glass(Picture& p, std::vector<Vec2> corners) {
  p.polygon(corners, kGlass);
  p.polygon(
      {corners[0], corners[1], {corners[1].x + 7, corners[1].y}, {corners[0].x + 7, corners[0].y}},
      kWhite.withAlpha(0.55f));
}

void glassBox(Picture& p, Box b) {
  glass(p, {{b.x, b.bottom()}, {b.x, b.y}, {b.right(), b.y}, {b.right(), b.bottom()}});
}

void lights(Picture& p, const Vehicle& v) {
  p.ellipse({v.right - 6, 66}, 6, 5, rgb(0xFFF3B0));
  p.rect({v.left + 1, 62, 6, 10}, kRed, 3);
}

void bus(Picture& p, const Vehicle& v) {
  litRect(p, {v.left, v.roof, v.right - v.left, kWheelY - v.roof}, 16, v.body,
          {.rim = 4, .shadow = 0, .shine = 0.2f});
  // For the bus this runs at x = 24, 60, 96 and 132; the next window, at 168, would end at 198,
  // past the limit of 192 that keeps the front glass clear.
  for (float x = v.left + 16; x + 30 < v.right - 40; x += 36) glassBox(p, {x, v.roof + 12, 30, 30});
  glassBox(p, {v.right - 34, v.roof + 12, 26, 50});
  // The stripe ends at x = 196, 2 pixels short of the front glass.
  p.rect({v.left + 4, 70, v.right - v.left - 40, 6}, kRed, 3);
  outlinedText(p, "ZOO", {v.left + 96, 62}, 18, kWhite, darker(kOrange, 0.2f));
}

void car(Picture& p, const Vehicle& v) {
  // The roof is narrower than the cabin's foot by the slope at both ends: the red car's foot spans
  // 58 to 172 and its roof 88 to 142. A cabin must therefore be well over 60 wide to leave room
  // for two windows.
  const float base = 56, slope = 30;
  p.polygon({{v.cabinBack, base},
             {v.cabinBack + slope, v.roof},
             {v.cabinFront - slope, v.roof},
             {v.cabinFront, base}},
            darker(v.body, 0.3f));
  p.polygon({{v.cabinBack + 5, base},
             {v.cabinBack + slope + 2, v.roof + 5},
             {v.cabinFront - slope - 2, v.roof + 5},
             {v.cabinFront - 5, base}},
            v.body);
  const float mid = (v.cabinBack + v.cabinFront) / 2;
  glass(p, {{v.cabinBack + 13, base},
            {v.cabinBack + slope + 4, v.roof + 10},
            {mid - 3, v.roof + 10},
            {mid - 3, base}});
  glass(p, {{mid + 3, base},
            {mid + 3, v.roof + 10},
            {v.cabinFront - slope - 4, v.roof + 10},
            {v.cabinFront - 13, base}});
  // Drawn after the cabin and starting 4 pixels above its base, so it hides the seam and the lower
  // edge of the windows. It ends at y = 98, 6 below the axles.
  litRect(p, {v.left, 52, v.right - v.left, kWheelY - 46}, 20, v.body,
          {.rim = 4, .shadow = 0, .shine = 0.15f});
  p.line({mid, 60}, {mid, 84}, 2, darker(v.body, 0.3f));
  p.rect({mid + 8, 64, 12, 4}, darker(v.body, 0.35f), 2);
  if (v.sign) {
    // The sign reaches 2 pixels below the roof line, so no gap shows between them.
    litRect(p, {mid - 22, v.roof - 16, 44, 18}, 5, kWhite, {.rim = 2, .shadow = 0, .shine = 0});
    p.text(v.sign, {mid, v.roof - 8}, 12, kInk);
  }
}

void truck(Picture& p, const Vehicle& v) {
  const float cabinLeft = v.right - 62;
  // With the right end at 226 the cabin starts at 164 and the cargo box ends at 160, leaving a 4
  // pixel gap.
  const Box cargo{v.left, v.roof, cabinLeft - v.left - 4, kWheelY - v.roof - 8};
  litRect(p, cargo, 10, kCream, {.rim = 4, .shadow = 0, .shine = 0});
  p.glyph("🍎", {cargo.cx() - 30, cargo.cy() - 2}, 36);
  p.glyph("🥕", {cargo.cx() + 22, cargo.cy() - 2}, 36);
  // The chassis overlaps the bottom 8 pixels of the cargo box and bridges the gap; the cabin,
  // drawn next, covers its front part.
  p.rect({v.left, kWheelY - 16, v.right - v.left - 10, 10}, rgb(0x4A4A4A), 4);
  litRect(p, {cabinLeft, 34, v.right - cabinLeft, kWheelY - 34}, 16, v.body,
          {.rim = 4, .shadow = 0, .shine = 0.2f});
  glass(p, {{cabinLeft + 12, 62}, {cabinLeft + 12, 42}, {v.right - 22, 42}, {v.right - 8, 62}});
}

void vehicle(Picture& p, const Vehicle& v) {
  groundShadow(p, {120, 108}, (v.right - v.left) * 0.48f, 7);
  switch (v.shape) {
    case Shape::Bus:
      bus(p, v);
      break;
    case Shape::Car:
      car(p, v);
      break;
    case Shape::Truck:
      truck(p, v);
      break;
  }
  // Lights and wheels come last because the body would otherwise hide them; the wheels stand half
  // below the bus body, which ends at the axle.
  lights(p, v);
  wheel(p, v.wheelBack);
  wheel(p, v.wheelFront);
}

}  // namespace

void registerVehicles(engine::SpriteBank& bank) {
  for (size_t i = 0; i < kVehicles.size(); ++i)
    paint(bank, "car/" + std::to_string(i), 240, 120,
          [&](Picture& p) { vehicle(p, kVehicles[i]); });
}

}  // namespace art
