// Shared arithmetic: interpolation with its several end rules, 2D distances,
// angles, directions, travel times and speeds, rotations from Euler angles
// and a tolerance test. Single precision unless stated.
#pragma once

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>

#include "engine/core/math.h"

// A rotation as a unit quaternion (x, y, z, w).
struct quaternion {
  float x = 0.0f, y = 0.0f, z = 0.0f, w = 1.0f;
  // Rotation about the screen axis in degrees (what a 2D transform uses).
  float z_degrees() const;
};

class util_math {
 public:
  static constexpr const char* TAG = "util_math";
  static constexpr float DEG_TO_RAD = 0.017453292f;
  static constexpr float RAD_TO_DEG = 57.29578f;

  static util_math& instance();

  // Unclamped: min x (1 - ratio) + max x ratio, in float.
  int interpolate(int in_min, int in_max, float in_ratio) const;
  std::int64_t interpolate(std::int64_t in_min, std::int64_t in_max, float in_ratio) const;
  float interpolate(float in_min, float in_max, float in_ratio) const;
  // By a ratio value between two bounds (clamped; each form has its own ends).
  float interpolate(float in_min, float in_max, float in_ratio_value_min, float in_ratio_value_max,
                    float in_ratio_value) const;
  int interpolate(int in_min, int in_max, int in_ratio_value_min, int in_ratio_value_max, int in_ratio_value) const;
  std::int64_t interpolate(std::int64_t in_min, std::int64_t in_max, std::int64_t in_ratio_value_min,
                           std::int64_t in_ratio_value_max, std::int64_t in_ratio_value) const;
  // Ratio clamped to [0, 1].
  engine::vec3 interpolate(engine::vec3 in_min, engine::vec3 in_max, float in_ratio) const;

  float distance(float x1, float y1, float x2, float y2) const;
  float distance(engine::vec2 pos1, engine::vec2 pos2) const;
  float distance_sqr(float x1, float y1, float x2, float y2) const;
  float distance_sqr(engine::vec2 pos1, engine::vec2 pos2) const;

  // Degrees in [0, 360); the opposite direction when not for the interface.
  float calc_angle(engine::vec2 pos1, engine::vec2 pos2, bool is_ui) const;
  engine::vec3 calc_dir(engine::vec3 src, engine::vec3 target, bool is_normalize) const;
  float calc_time(engine::vec2 start, engine::vec2 end, float vel, float time_min, float time_max) const;
  float calc_vel(engine::vec2 start, engine::vec2 end, float time) const;

  quaternion make_rotation_z(float z) const;
  quaternion make_rotation(float x, float y, float z) const;
  quaternion make_rotation(engine::vec3 degrees) const;

  bool approximately(double value, double tolerance = 1e-10) const;

 private:
  util_math() = default;
};

// The engine's approximate float equality: the difference is below a
// millionth of the larger magnitude, or below 8 x the smallest normal float
// near zero. Used where a setter skips an unchanged value.
inline bool float_approximately(float a, float b) {
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), FLT_MIN * 8.0f);
}

// Truncates toward zero into an integer type, saturating at its ends (NaN
// gives 0), so that out-of-range floats never reach undefined conversions.
template <class I>
I saturating_trunc(double v);
