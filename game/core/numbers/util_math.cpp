/*
 * Provides stateless arithmetic for interpolation, plane geometry, travel timing and rotations.
 * Integer blends are computed in float and pass through saturating_trunc, so out-of-range results
 * stop at the type's limits. Overloads taking vectors mostly forward to the component forms, which
 * hold the formulas. make_rotation and z_degrees share one axis order, so a z angle can be read
 * back from the quaternion.
 */
#include "game/core/numbers/util_math.h"

#include <cmath>
#include <limits>

template <class I>
I saturating_trunc(double v) {
  // NaN must leave here, because it fails both limit tests below and converting it to an integer
  // is undefined.
  if (std::isnan(v)) return 0;
  const double t = std::trunc(v);
  if (t <= static_cast<double>(std::numeric_limits<I>::min())) return std::numeric_limits<I>::min();
  // The int64 maximum becomes 2^63 as a double, one too large for the type, so equality has to
  // saturate as well.
  if (t >= static_cast<double>(std::numeric_limits<I>::max())) return std::numeric_limits<I>::max();
  return static_cast<I>(t);
}
// The template body is visible only in this file, so another integer type needs its own
// instantiation here to link.
template int saturating_trunc<int>(double);
template std::int64_t saturating_trunc<std::int64_t>(double);

// For a quaternion from make_rotation both terms carry the factor cos x, which atan2 cancels while
// it is positive. The result lies between -180 and 180.
float quaternion::z_degrees() const {
  // Inverse of the z-only rotation: z = 2 atan2(qz, qw) for a pure z turn,
  // general form from the rotation matrix otherwise.
  const double siny = 2.0 * (static_cast<double>(w) * z + static_cast<double>(x) * y);
  const double cosy = 1.0 - 2.0 * (static_cast<double>(z) * z + static_cast<double>(x) * x);
  return static_cast<float>(std::atan2(siny, cosy) * 57.29577951308232);
}

util_math& util_math::instance() {
  static util_math inst;
  return inst;
}

// The ratio is not limited, so 0 to 10 at 1.5 gives 15; fractions are cut, so 0.25 gives 2. Float
// holds every whole number only up to 2^24, so larger ends can shift.
int util_math::interpolate(int in_min, int in_max, float in_ratio) const {
  const float v = static_cast<float>(in_min) * (1.0f - in_ratio) + static_cast<float>(in_max) * in_ratio;
  return saturating_trunc<int>(v);
}

std::int64_t util_math::interpolate(std::int64_t in_min, std::int64_t in_max, float in_ratio) const {
  const float v = static_cast<float>(in_min) * (1.0f - in_ratio) + static_cast<float>(in_max) * in_ratio;
  return saturating_trunc<std::int64_t>(v);
}

float util_math::interpolate(float in_min, float in_max, float in_ratio) const {
  return in_min * (1.0f - in_ratio) + in_max * in_ratio;
}

float util_math::interpolate(float in_min, float in_max, float in_ratio_value_min, float in_ratio_value_max,
                             float in_ratio_value) const {
  const float span = in_ratio_value_max - in_ratio_value_min;
  // An empty or reversed range gives 0, not in_min.
  if (span <= 0.0f) return 0.0f;
  const float t = engine::clamp01((in_ratio_value - in_ratio_value_min) / span);
  return t * in_max + (1.0f - t) * in_min;
}

int util_math::interpolate(int in_min, int in_max, int in_ratio_value_min, int in_ratio_value_max,
                           int in_ratio_value) const {
  // Widened first, since bounds far apart would overflow an int subtraction.
  const std::int64_t span = static_cast<std::int64_t>(in_ratio_value_max) - in_ratio_value_min;
  if (span <= 0) return 0;
  const float t = engine::clamp01(
      static_cast<float>(static_cast<std::int64_t>(in_ratio_value) - in_ratio_value_min) / static_cast<float>(span));
  return saturating_trunc<int>(t * static_cast<float>(in_max) + (1.0f - t) * static_cast<float>(in_min));
}

std::int64_t util_math::interpolate(std::int64_t in_min, std::int64_t in_max, std::int64_t in_ratio_value_min,
                                    std::int64_t in_ratio_value_max, std::int64_t in_ratio_value) const {
  if (in_ratio_value_min == in_ratio_value_max) return 0;
  // The ends return the integers themselves, which the float blend below could round.
  if (in_ratio_value <= in_ratio_value_min) return in_min;
  if (in_ratio_value >= in_ratio_value_max) return in_max;
  const float num = static_cast<float>(in_ratio_value) - static_cast<float>(in_ratio_value_min);
  const float den = static_cast<float>(in_ratio_value_max) - static_cast<float>(in_ratio_value_min);
  const float t = engine::clamp01(num / den);
  return saturating_trunc<std::int64_t>(t * static_cast<float>(in_max) + (1.0f - t) * static_cast<float>(in_min));
}

engine::vec3 util_math::interpolate(engine::vec3 in_min, engine::vec3 in_max, float in_ratio) const {
  const float t = engine::clamp01(in_ratio);
  return {in_min.x + (in_max.x - in_min.x) * t, in_min.y + (in_max.y - in_min.y) * t,
          in_min.z + (in_max.z - in_min.z) * t};
}

float util_math::distance(float x1, float y1, float x2, float y2) const {
  return std::sqrt(distance_sqr(x1, y1, x2, y2));
}
float util_math::distance(engine::vec2 pos1, engine::vec2 pos2) const { return distance(pos1.x, pos1.y, pos2.x, pos2.y); }
float util_math::distance_sqr(float x1, float y1, float x2, float y2) const {
  const float dx = x2 - x1;
  const float dy = y2 - y1;
  return dx * dx + dy * dy;
}
float util_math::distance_sqr(engine::vec2 pos1, engine::vec2 pos2) const {
  return distance_sqr(pos1.x, pos1.y, pos2.x, pos2.y);
}

float util_math::calc_angle(engine::vec2 pos1, engine::vec2 pos2, bool is_ui) const {
  const float rad = static_cast<float>(std::atan2(static_cast<double>(pos2.y - pos1.y), static_cast<double>(pos2.x - pos1.x)));
  float a = rad * RAD_TO_DEG;
  if (!is_ui) a -= 180.0f;
  // Without is_ui the angle lies between -360 and 0 here, so one added turn is enough: a target
  // straight to the right goes 0, -180, 180.
  if (a < 0.0f) a += 360.0f;
  return a;
}

engine::vec3 util_math::calc_dir(engine::vec3 src, engine::vec3 target, bool is_normalize) const {
  engine::vec3 d(target.x - src.x, target.y - src.y, 0.0f);
  if (!is_normalize) return d;
  const float len = d.length();
  // Shorter vectors return a default vec3, which avoids dividing by a length near zero.
  if (len > 1e-5f) return d / len;
  return {};
}

// A negative time_min or time_max means no such limit, and the minimum is tested first, so it wins
// if the two cross. Distance 10 at speed 4 takes 2.5, or 2 with time_max 2.
float util_math::calc_time(engine::vec2 start, engine::vec2 end, float vel, float time_min, float time_max) const {
  if (vel <= 0.0f) return time_min < 0.0f ? 0.0f : time_min;
  float d = distance(start, end);
  if (!(d >= 0.1f)) d = 0.1f;
  const float t = std::fabs(d / vel);
  if (time_min >= 0.0f && t < time_min) return time_min;
  if (time_max >= 0.0f && t > time_max) return time_max;
  return t;
}

float util_math::calc_vel(engine::vec2 start, engine::vec2 end, float time) const {
  if (time <= 0.0f) return 0.0f;
  float d = distance(start, end);
  // Coinciding points count as 0.1 apart, so the speed does not drop to 0; the negated test also
  // replaces NaN.
  if (!(d >= 0.1f)) d = 0.1f;
  return std::fabs(d / time);
}

quaternion util_math::make_rotation_z(float z) const { return make_rotation(0.0f, 0.0f, z); }

quaternion util_math::make_rotation(float x, float y, float z) const {
  // Applied about z first, then x, then y: q = qy * qx * qz.
  const double hx = static_cast<double>(x) * DEG_TO_RAD * 0.5;
  const double hy = static_cast<double>(y) * DEG_TO_RAD * 0.5;
  const double hz = static_cast<double>(z) * DEG_TO_RAD * 0.5;
  const double cx = std::cos(hx), sx = std::sin(hx);
  const double cy = std::cos(hy), sy = std::sin(hy);
  const double cz = std::cos(hz), sz = std::sin(hz);
  quaternion q;
  // With x and y at 0 this leaves w = cos(z/2) and q.z = sin(z/2), so 90 degrees gives about
  // 0.7071 for both.
  q.w = static_cast<float>(cy * cx * cz + sy * sx * sz);
  q.x = static_cast<float>(cy * sx * cz + sy * cx * sz);
  q.y = static_cast<float>(sy * cx * cz - cy * sx * sz);
  q.z = static_cast<float>(cy * cx * sz - sy * sx * cz);
  return q;
}

quaternion util_math::make_rotation(engine::vec3 degrees) const { return make_rotation(degrees.x, degrees.y, degrees.z); }

// Tests nearness to zero, so two numbers are compared by passing their difference; a tolerance of
// 0 matches nothing.
bool util_math::approximately(double value, double tolerance) const { return std::fabs(value) < tolerance; }
