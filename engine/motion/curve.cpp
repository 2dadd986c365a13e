/*
 * Turns time-sorted keys into values, floats for curve and colours for gradient. The constructors
 * and add both finish with sort, because evaluate finds its segment by binary search and takes the
 * first and last keys as the time limits. Outside those limits evaluate returns the end key's
 * value; inside, it blends the two keys around t.
 */
#include "engine/motion/curve.h"

#include <algorithm>

namespace engine {

curve::curve(std::initializer_list<key> keys) : keys_(keys) { sort(); }

void curve::sort() {
  // Stable order matters for keys that share a time: the one added later stays later, so at an
  // inner time evaluate starts from it and the curve can jump there.
  std::stable_sort(keys_.begin(), keys_.end(), [](const key& a, const key& b) { return a.time < b.time; });
}

void curve::add(float time, float value, key_interp interp) {
  keys_.push_back({time, value, interp});
  sort();
}

float curve::evaluate(float t) const {
  if (keys_.empty()) return 0.0f;
  if (t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  // Finds the first key after t, and the key before it starts the segment. With times 0, 1, 3 and
  // t = 2 this points at index 2, so i is 1.
  const auto it = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const key& k) { return v < k.time; });
  const std::size_t i = static_cast<std::size_t>(it - keys_.begin()) - 1;
  const key& a = keys_[i];
  const key& b = keys_[i + 1];
  const float span = b.time - a.time;
  if (span <= 0.0f) return b.value;
  const float u = (t - a.time) / span;
  switch (a.interp) {
    case key_interp::stepped: return a.value;
    case key_interp::linear: return a.value + (b.value - a.value) * u;
    case key_interp::smooth: break;
  }
  // Cubic Hermite with slopes from the neighbours (flat at the ends).
  auto slope = [&](std::size_t k) {
    if (k == 0 || k + 1 >= keys_.size()) return 0.0f;
    const float dt = keys_[k + 1].time - keys_[k - 1].time;
    return dt > 0.0f ? (keys_[k + 1].value - keys_[k - 1].value) / dt : 0.0f;
  };
  // Slopes are per unit of time; multiplying by the span makes them per unit of u, which the
  // Hermite weights below expect.
  const float m0 = slope(i) * span, m1 = slope(i + 1) * span;
  const float u2 = u * u, u3 = u2 * u;
  return (2 * u3 - 3 * u2 + 1) * a.value + (u3 - 2 * u2 + u) * m0 + (-2 * u3 + 3 * u2) * b.value + (u3 - u2) * m1;
}

gradient::gradient(std::initializer_list<key> keys) : keys_(keys) { sort(); }

void gradient::sort() {
  std::stable_sort(keys_.begin(), keys_.end(), [](const key& a, const key& b) { return a.time < b.time; });
}

void gradient::add(float time, color c) {
  keys_.push_back({time, c});
  sort();
}

color gradient::evaluate(float t) const {
  if (keys_.empty()) return color::white();
  if (t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  const auto it = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const key& k) { return v < k.time; });
  const std::size_t i = static_cast<std::size_t>(it - keys_.begin()) - 1;
  const float span = keys_[i + 1].time - keys_[i].time;
  const float u = span > 0.0f ? (t - keys_[i].time) / span : 1.0f;
  return color::lerp(keys_[i].value, keys_[i + 1].value, u);
}

}  // namespace engine
