/*
 * Rounds by truncating toward zero, then stepping one away from zero according to the remaining
 * fraction and the midpoint mode; decimal places are handled by scaling up, rounding to a whole
 * number and dividing back.
 */
#include "game/core/numbers/rounding.h"

#include <cmath>

namespace core_round {

namespace {
template <class F>
F round_whole_t(F v, midpoint mode) {
  if (!std::isfinite(v)) return v;
  F w = std::trunc(v);
  const F f = v - w;  // exact for binary floating point
  if (mode == midpoint::away_from_zero) {
    if (std::fabs(f) >= F(0.5)) w += (f > 0 ? F(1) : F(-1));
    return w;
  }
  if (f > F(0.5)) return w + F(1);
  if (f < F(-0.5)) return w - F(1);
  if (f == F(0.5) || f == F(-0.5)) {
    const F other = w + (f > 0 ? F(1) : F(-1));
    // Parity of the truncated value settles ties: 2.5 stays at 2, 3.5 moves to 4.
    return std::fmod(w, F(2)) == F(0) ? w : other;
  }
  return w;
}
}  // namespace

double round_whole(double v, midpoint mode) { return round_whole_t(v, mode); }
float round_whole(float v, midpoint mode) { return round_whole_t(v, mode); }

double round_digits(double v, int digits, midpoint mode) {
  if (digits < 0) digits = 0;
  if (digits > 15) digits = 15;
  // The negated test also returns NaN unchanged.
  if (!(std::fabs(v) < 1e16)) return v;
  static const double pow10[16] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const double p = pow10[digits];
  return round_whole(v * p, mode) / p;
}

}  // namespace core_round
