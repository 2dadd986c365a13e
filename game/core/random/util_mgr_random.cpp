/*
 * Turns draws from the global source into whole, float and BBNumber ranges and into probability
 * rolls. It holds no state of its own, so a source installed through game_random takes effect on
 * the next call. Several early returns consume no draw, which matters to the sequence a seed
 * replays.
 */
#include "game/core/random/util_mgr_random.h"

#include <cmath>
#include <limits>

#include "game/core/random/random_source.h"
#include "game/core/numbers/rounding.h"
#include "game/core/numbers/util_math.h"

util_mgr_random& util_mgr_random::instance() {
  static util_mgr_random inst;
  return inst;
}

int util_mgr_random::random_value(int in_value_min, int in_value_max, bool in_is_use_max) const {
  // Equal bounds give that value even in the half-open form, without a draw.
  if (in_value_min == in_value_max) return in_value_min;
  // The inclusive form draws in [min, max + 1); at the top of the int range
  // the bound cannot grow, and the draw stays half-open.
  if (in_is_use_max && in_value_max < std::numeric_limits<int>::max()) {
    return game_random::global().range_int(in_value_min, in_value_max + 1);
  }
  return game_random::global().range_int(in_value_min, in_value_max);
}

std::int64_t util_mgr_random::random_value(std::int64_t in_value_min, std::int64_t in_value_max,
                                           bool in_is_use_max) const {
  if (in_value_min == in_value_max) return in_value_min;
  const float lo = static_cast<float>(in_value_min);
  const float hi = static_cast<float>(in_is_use_max ? in_value_max + (in_value_max < std::numeric_limits<std::int64_t>::max() ? 1 : 0)
                                                    : in_value_max);
  const float r = game_random::global().range_float(lo, hi);
  // The largest int64 becomes 2^63 as a float, one past the range, so a plain cast of the result
  // could be undefined.
  return saturating_trunc<std::int64_t>(core_round::round_whole(r, core_round::midpoint::to_even));
}

float util_mgr_random::random_value(float in_value_min, float in_value_max) const {
  if (in_value_min == in_value_max) return in_value_min;
  return game_random::global().range_float(in_value_min, in_value_max);
}

BBNumber util_mgr_random::random_value(const BBNumber& in_value_min, const BBNumber& in_value_max) const {
  const double e_min = in_value_min.exponent();
  const double e_max = in_value_max.exponent();
  if (e_min > e_max) return in_value_min;
  const float s_min = static_cast<float>(in_value_min.significand());
  const float s_max = static_cast<float>(in_value_max.significand());
  if (e_min == e_max) {
    const float s = s_min == s_max ? s_min : random_value(s_min, s_max);
    return BBNumber(static_cast<double>(s), e_min);
  }
  // The exponent is drawn first, each whole one equally likely, so the result is not uniform by
  // value: from 2e3 to 5e5, exponents 3, 4 and 5 come up a third of the time each.
  int e = random_value(saturating_trunc<int>(e_min), saturating_trunc<int>(e_max), true);
  float s;
  if (static_cast<double>(e) == e_min) {
    s = random_value(s_min, 9.0f);
  } else if (static_cast<double>(e) == e_max && in_value_max.significand() == 1.0) {
    // With a maximum of 1e5, exponent 5 would allow only the significand 1. Drawing 1 to 10 one
    // exponent lower spreads this case over 1e4 to 1e5, and a drawn 10 still reaches the maximum.
    s = game_random::global().range_float(1.0f, 10.0f);
    e -= 1;
  } else if (static_cast<double>(e) == e_max) {
    s = random_value(1.0f, s_max);
  } else {
    s = random_value(1.0f, 9.0f);
  }
  return BBNumber(static_cast<double>(s), static_cast<double>(e));
}

bool util_mgr_random::is_random_prob_ok(float in_prob) const {
  // Drawn before the chance is tested, so certain and impossible rolls use up a draw like the
  // others and later results stay in step.
  const float r = game_random::global().chance_roll(in_prob);
  if (in_prob >= 1.0f) return true;
  // A roll can be exactly 0, which would pass r <= in_prob at a chance of 0.
  if (in_prob <= 0.0f) return false;
  return r <= in_prob;
}

// Applies the same rule to a roll the caller already has, without drawing.
bool util_mgr_random::is_prob_ok(float in_value, float in_prob) const {
  if (in_prob >= 1.0f) return true;
  if (in_prob <= 0.0f) return false;
  return in_value <= in_prob;
}
