#pragma once

#include <cstdint>
#include <cstring>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  // Compares floats exactly: 0 equals -0, though FloatBits tells them apart, and a NaN never
  // equals itself.
  friend bool operator==(const Vec2&, const Vec2&) = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend bool operator==(const Vec3&, const Vec3&) = default;
  Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
};

// A box in canvas pixels (y up) by its four edges.
struct Bounds {
  float left = 0, bottom = 0, right = 0, top = 0;
  friend bool operator==(const Bounds&, const Bounds&) = default;
  bool empty() const { return right <= left || top <= bottom; }
  bool contains(Vec2 at) const {
    return at.x >= left && at.x <= right && at.y >= bottom && at.y <= top;
  }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
  Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
};

// The bits of a float (std::bit_cast, which the browser build's library lacks).
inline uint32_t FloatBits(float value) {
  uint32_t bits;
  // Copying bytes keeps to the aliasing rules; 1.0f gives 0x3f800000.
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// The design canvas: portrait, in canvas pixels with y up and the origin at the bottom left.
inline constexpr float kCanvasWidth = 1080;
inline constexpr float kCanvasHeight = 1920;

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

}  // namespace engine
