#pragma once

#include <cstdint>

namespace engine {

// Points, origin bottom left, y up.
struct Vec2 {
  float x = 0;
  float y = 0;

  float Length() const;
  friend bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
};

struct Size {
  float width = 0;
  float height = 0;

  constexpr Vec2 Centre() const { return {width / 2, height / 2}; }
  friend bool operator==(Size, Size) = default;
};

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
  constexpr bool Contains(Vec2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  constexpr bool Overlaps(Rect other) const {
    return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
           other.y < y + height;
  }
  // Has no area when they do not overlap.
  Rect Intersection(Rect other) const;
  friend bool operator==(Rect, Rect) = default;
};

struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  friend bool operator==(Color, Color) = default;
};

// x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Scales, turns clockwise, then moves.
  static Transform Place(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

  constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The smallest upright rectangle that holds the transformed one.
  Rect Bounds(Rect rect) const;
  Transform Inverse() const;
  // `inner` first, then `outer`.
  friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
    const Vec2 origin = outer.Apply({inner.tx, inner.ty});
    return {outer.a * inner.a + outer.c * inner.b,
            outer.b * inner.a + outer.d * inner.b,
            outer.a * inner.c + outer.c * inner.d,
            outer.b * inner.c + outer.d * inner.d,
            origin.x,
            origin.y};
  }
};

constexpr Rect RectOf(Size size) { return {0, 0, size.width, size.height}; }

inline constexpr Vec2 kCentreAnchor{0.5F, 0.5F};
inline constexpr Size kDesignSize{800, 480};
inline constexpr float kPixelsPerPoint = 2;  // of all rasterised art

}  // namespace engine
