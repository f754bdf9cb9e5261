/*
 * Turns hex colour codes into float colours, shades them, and defines the shared named colours
 * from them. Everything is constexpr, so tables of colours in other files can be built at compile
 * time.
 */
#pragma once
#include <cstdint>

#include "engine/math.h"

namespace art {

using engine::Color;

// A colour from 0xRRGGBB.
constexpr Color rgb(uint32_t hex, float alpha = 1) {
  // Each channel is shifted down, masked to 8 bits and divided by 255: 0xF2D98C gives 242, 217 and
  // 140, or about 0.95, 0.85 and 0.55. Bits above the lowest 24 are ignored.
  return {float((hex >> 16) & 0xFF) / 255.f, float((hex >> 8) & 0xFF) / 255.f,
          float(hex & 0xFF) / 255.f, alpha};
}

// Towards black by amount (0..1), keeping the alpha.
constexpr Color darker(Color c, float amount = 0.25f) {
  // Scales the channels, so black stays black. The amount isn't clamped: above 1 the channels turn
  // negative.
  const float k = 1 - amount;
  return {c.r * k, c.g * k, c.b * k, c.a};
}

// Towards white by amount (0..1), keeping the alpha.
constexpr Color lighter(Color c, float amount = 0.25f) {
  // Closes that share of the gap to 1: a channel of 0.2 with amount 0.25 becomes 0.2 + 0.8 * 0.25
  // = 0.4.
  return {c.r + (1 - c.r) * amount, c.g + (1 - c.g) * amount, c.b + (1 - c.b) * amount, c.a};
}

// The shared colours: saturated and friendly, so every family of pictures matches.
namespace palette {
// The one translucent colour here, so the ground beneath a shadow shows through.
inline constexpr Color kShadow = rgb(0x1B2A1B, 0.28f);
inline constexpr Color kInk = rgb(0x3B2A20);
inline constexpr Color kWhite = rgb(0xFFFFFF);
inline constexpr Color kGrass = rgb(0x7CCB4A);
inline constexpr Color kGrassDark = rgb(0x5AA83A);
inline constexpr Color kGrassLight = rgb(0xA4E06A);
inline constexpr Color kDirt = rgb(0xC9A26B);
inline constexpr Color kSand = rgb(0xF2D98C);
// The habitat pictures declare biomes called kSavanna, kJungle and kIce, which hide these colours
// there.
inline constexpr Color kSavanna = rgb(0xE7C35A);
inline constexpr Color kJungle = rgb(0x3F9E3A);
inline constexpr Color kSnow = rgb(0xF1F7FF);
inline constexpr Color kIce = rgb(0xCDEBFA);
inline constexpr Color kWater = rgb(0x3FA9F5);
inline constexpr Color kDeepWater = rgb(0x2179C9);
inline constexpr Color kMurkyWater = rgb(0x5E9C7A);
inline constexpr Color kPaving = rgb(0xEBD7B0);
inline constexpr Color kStone = rgb(0xA9A9B4);
inline constexpr Color kWood = rgb(0xA8713A);
inline constexpr Color kWoodLight = rgb(0xD39B5C);
inline constexpr Color kCream = rgb(0xFFF6E2);
inline constexpr Color kGold = rgb(0xFFC52E);
inline constexpr Color kOrange = rgb(0xFF8A2B);
inline constexpr Color kRed = rgb(0xF0493E);
inline constexpr Color kPink = rgb(0xFF7BAC);
inline constexpr Color kPurple = rgb(0x9C5FE0);
inline constexpr Color kBlue = rgb(0x3D8BF2);
inline constexpr Color kTeal = rgb(0x2EC4B6);
inline constexpr Color kGreen = rgb(0x4CC93F);
inline constexpr Color kGrey = rgb(0xA3A8B3);
inline constexpr Color kAsphalt = rgb(0x5B6270);
}  // namespace palette

}  // namespace art
