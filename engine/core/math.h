// Small 2D/3D value types shared by the whole engine.
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

struct vec2 {
  float x = 0.0f, y = 0.0f;

  constexpr vec2() = default;
  constexpr vec2(float x_, float y_) : x(x_), y(y_) {}

  constexpr vec2 operator+(vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr vec2 operator-(vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr vec2 operator-() const { return {-x, -y}; }
  constexpr vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr vec2& operator+=(vec2 o) { x += o.x; y += o.y; return *this; }
  constexpr vec2& operator-=(vec2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  // Compares exactly, without a tolerance, so two results that differ only by rounding are
  // unequal. The same holds for the other types here.
  constexpr bool operator==(const vec2&) const = default;

  float length() const { return std::sqrt(x * x + y * y); }
  constexpr float sqr_length() const { return x * x + y * y; }
  static constexpr float dot(vec2 a, vec2 b) { return a.x * b.x + a.y * b.y; }
  static float distance(vec2 a, vec2 b) { return (a - b).length(); }
  static constexpr vec2 scale(vec2 a, vec2 b) { return {a.x * b.x, a.y * b.y}; }
  // t is not clamped: from 2 to 10, t = 0.25 gives 4 and t = 1.5 gives 14. Pass t through clamp01
  // where overshoot is unwanted.
  static constexpr vec2 lerp(vec2 a, vec2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
};

constexpr vec2 operator*(float s, vec2 v) { return v * s; }

struct vec3 {
  float x = 0.0f, y = 0.0f, z = 0.0f;

  constexpr vec3() = default;
  constexpr vec3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
  // Not explicit, so a vec2 passed where a vec3 is expected converts silently with z = 0. Handing
  // a vec2 to a position setter therefore also resets the depth.
  constexpr vec3(vec2 v, float z_ = 0.0f) : x(v.x), y(v.y), z(z_) {}

  constexpr vec2 xy() const { return {x, y}; }
  constexpr vec3 operator+(vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr vec3 operator-(vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr vec3 operator-() const { return {-x, -y, -z}; }
  constexpr vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr vec3& operator+=(vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  constexpr vec3& operator-=(vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr bool operator==(const vec3&) const = default;

  float length() const { return std::sqrt(x * x + y * y + z * z); }
  static float distance(vec3 a, vec3 b) { return (a - b).length(); }
  static constexpr vec3 lerp(vec3 a, vec3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
};

constexpr vec3 operator*(float s, vec3 v) { return v * s; }

// Linear colour with straight alpha, each channel in [0, 1].
struct color {
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

  constexpr color() = default;
  constexpr color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  // Tints channel by channel, alpha included; white leaves the other colour unchanged.
  constexpr color operator*(const color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const color&) const = default;
  constexpr color with_alpha(float alpha) const { return {r, g, b, alpha}; }

  static constexpr color white() { return {1, 1, 1, 1}; }
  static constexpr color black() { return {0, 0, 0, 1}; }
  // Black with zero alpha, and lerp blends every channel on its own: halfway from clear() to
  // white() is (0.5, 0.5, 0.5, 0.5), a grey. To fade a colour without darkening it, start from its
  // with_alpha(0).
  static constexpr color clear() { return {0, 0, 0, 0}; }
  static constexpr color lerp(const color& a, const color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
  // 8-bit channels.
  static constexpr color from_rgba8(std::uint8_t r8, std::uint8_t g8, std::uint8_t b8, std::uint8_t a8 = 255) {
    // Dividing by 255 rather than 256 makes 255 map to exactly 1; 51 gives about 0.2.
    return {r8 / 255.0f, g8 / 255.0f, b8 / 255.0f, a8 / 255.0f};
  }
};

// Axis-aligned rectangle: position of the lower-left (minimum) corner and size.
struct rect {
  // Sizes are not normalised. With a negative w, x_max() lies left of x and contains() is false
  // for every point.
  float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;

  constexpr rect() = default;
  constexpr rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), w(w_), h(h_) {}

  constexpr float x_max() const { return x + w; }
  constexpr float y_max() const { return y + h; }
  constexpr vec2 min() const { return {x, y}; }
  constexpr vec2 max() const { return {x + w, y + h}; }
  constexpr vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
  constexpr vec2 size() const { return {w, h}; }
  // The minimum edges are inside and the maximum edges outside, so a point on the border shared by
  // two adjacent rectangles belongs to one of them. For {0, 0, 10, 5}, (0, 0) is in and (10, 2) is
  // out.
  constexpr bool contains(vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  // Strict comparisons: rectangles that only touch along an edge, such as x from 0 to 10 and x
  // from 10 to 15, do not overlap.
  constexpr bool overlaps(const rect& o) const {
    return o.x < x + w && o.x + o.w > x && o.y < y + h && o.y + o.h > y;
  }
  constexpr bool operator==(const rect&) const = default;
};

// 2D affine transform: [a c tx; b d ty; 0 0 1], applied to column vectors.
struct mat2d {
  // The defaults are the identity; trs relies on them for the fields it leaves alone.
  float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

  // Scales first, then rotates (counter-clockwise with y up), then translates.
  static mat2d trs(vec2 t, float rotation_deg, vec2 s);
  // The right operand acts first: (m * o).apply(p) equals m.apply(o.apply(p)) up to rounding,
  // which is why a parent's matrix stands on the left.
  mat2d operator*(const mat2d& o) const;
  constexpr vec2 apply(vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // Leaves out tx and ty, for directions and offsets, which turn and scale but have no place.
  constexpr vec2 apply_vector(vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  mat2d inverse() const;
};

constexpr float k_pi = 3.14159265358979323846f;
constexpr float k_deg2rad = k_pi / 180.0f;
constexpr float k_rad2deg = 180.0f / k_pi;

// NaN fails both comparisons and is returned as it is.
constexpr float clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

}  // namespace engine
