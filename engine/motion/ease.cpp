/*
 * Computes eased progress from a time fraction and converts eases to and from their text names.
 * evaluate_ease settles the two ends first, then picks a formula; the power and bounce families
 * share the small helpers above it. parse_ease and ease_name both use one name table whose
 * positions stand for the enum values.
 */
#include "engine/motion/ease.h"

#include <cmath>

#include "engine/core/math.h"

namespace engine {
namespace {

float out_bounce(float t) {
  // Four parabolas with the same steepness, n being d squared, so the first reaches 1 at t = 1/d.
  // Each later piece shifts t to its own low point (0.75, 0.9375, 0.984375) and meets its
  // neighbours at 1.
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float power_in(float t, int p) {
  float r = 1.0f;
  for (int i = 0; i < p; ++i) r *= t;
  return r;
}

float power_out(float t, int p) { return 1.0f - power_in(1.0f - t, p); }

// Two half-size copies of the power curve, the second turned round, meeting at 0.5. With p = 2, t
// = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float power_in_out(float t, int p) {
  if (t < 0.5f) return power_in(2.0f * t, p) * 0.5f;
  return 1.0f - power_in(2.0f - 2.0f * t, p) * 0.5f;
}

// The order must match enum ease exactly, since an index here is cast straight to an ease and
// back.
constexpr std::string_view k_names[] = {
    "linear",
    "in_sine", "out_sine", "in_out_sine",
    "in_quad", "out_quad", "in_out_quad",
    "in_cubic", "out_cubic", "in_out_cubic",
    "in_quart", "out_quart", "in_out_quart",
    "in_quint", "out_quint", "in_out_quint",
    "in_expo", "out_expo", "in_out_expo",
    "in_circ", "out_circ", "in_out_circ",
    "in_back", "out_back", "in_out_back",
    "in_elastic", "out_elastic", "in_out_elastic",
    "in_bounce", "out_bounce", "in_out_bounce",
};

}  // namespace

float evaluate_ease(ease e, float t, float s) {
  // Exact ends are needed because some formulas only come close: in_expo would give 2^-10 at 0.
  // The range check also keeps the square roots of the circ eases off negative numbers.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  switch (e) {
    case ease::linear: return t;
    case ease::in_sine: return 1.0f - std::cos(t * k_pi * 0.5f);
    case ease::out_sine: return std::sin(t * k_pi * 0.5f);
    case ease::in_out_sine: return -(std::cos(k_pi * t) - 1.0f) * 0.5f;
    case ease::in_quad: return power_in(t, 2);
    case ease::out_quad: return power_out(t, 2);
    case ease::in_out_quad: return power_in_out(t, 2);
    case ease::in_cubic: return power_in(t, 3);
    case ease::out_cubic: return power_out(t, 3);
    case ease::in_out_cubic: return power_in_out(t, 3);
    case ease::in_quart: return power_in(t, 4);
    case ease::out_quart: return power_out(t, 4);
    case ease::in_out_quart: return power_in_out(t, 4);
    case ease::in_quint: return power_in(t, 5);
    case ease::out_quint: return power_out(t, 5);
    case ease::in_out_quint: return power_in_out(t, 5);
    case ease::in_expo: return std::pow(2.0f, 10.0f * t - 10.0f);
    case ease::out_expo: return 1.0f - std::pow(2.0f, -10.0f * t);
    case ease::in_out_expo:
      return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) * 0.5f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) * 0.5f;
    case ease::in_circ: return 1.0f - std::sqrt(1.0f - t * t);
    case ease::out_circ: return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case ease::in_out_circ:
      return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) * 0.5f
                      : (std::sqrt(1.0f - (2.0f - 2.0f * t) * (2.0f - 2.0f * t)) + 1.0f) * 0.5f;
    // Dips below 0 before rising: with the default s, t = 0.5 gives about -0.088.
    case ease::in_back: return (s + 1.0f) * t * t * t - s * t * t;
    case ease::out_back: {
      const float u = t - 1.0f;
      return 1.0f + (s + 1.0f) * u * u * u + s * u * u;
    }
    case ease::in_out_back: {
      // Each half is drawn at half height, so the overshoot is enlarged to keep the default dip
      // near 0.1, as in in_back.
      const float s2 = s * 1.525f;
      if (t < 0.5f) {
        const float u = 2.0f * t;
        return u * u * ((s2 + 1.0f) * u - s2) * 0.5f;
      }
      const float u = 2.0f * t - 2.0f;
      return (u * u * ((s2 + 1.0f) * u + s2) + 2.0f) * 0.5f;
    }
    case ease::in_elastic: {
      constexpr float c = 2.0f * k_pi / 3.0f;
      return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * c);
    }
    case ease::out_elastic: {
      constexpr float c = 2.0f * k_pi / 3.0f;
      return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * c) + 1.0f;
    }
    case ease::in_out_elastic: {
      constexpr float c = 2.0f * k_pi / 4.5f;
      // The phase makes w equal -1 at t = 0.5, so both branches give 0.5 there and join without a
      // step.
      const float w = std::sin((20.0f * t - 11.125f) * c);
      return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) * w) * 0.5f
                      : std::pow(2.0f, -20.0f * t + 10.0f) * w * 0.5f + 1.0f;
    }
    case ease::in_bounce: return 1.0f - out_bounce(1.0f - t);
    case ease::out_bounce: return out_bounce(t);
    case ease::in_out_bounce:
      return t < 0.5f ? (1.0f - out_bounce(1.0f - 2.0f * t)) * 0.5f : (1.0f + out_bounce(2.0f * t - 1.0f)) * 0.5f;
  }
  return t;
}

bool parse_ease(std::string_view name, ease& out) {
  for (std::size_t i = 0; i < std::size(k_names); ++i) {
    if (k_names[i] == name) {
      out = static_cast<ease>(i);
      return true;
    }
  }
  // An unknown name leaves out untouched, so a caller can preset a fallback.
  return false;
}

std::string_view ease_name(ease e) {
  const auto i = static_cast<std::size_t>(e);
  return i < std::size(k_names) ? k_names[i] : std::string_view("linear");
}

}  // namespace engine
