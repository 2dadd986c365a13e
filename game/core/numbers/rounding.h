// Decimal rounding of doubles and floats to a number of places, with the two
// midpoint rules the game uses (to even, away from zero).
#pragma once

namespace core_round {

enum class midpoint { to_even, away_from_zero };

// Whole-number rounding.
double round_whole(double v, midpoint mode);
float round_whole(float v, midpoint mode);

// value x 10^digits rounded, then divided back; values of magnitude 1e16 and
// more are returned as they are (they have no decimals left). Digits 0..15.
double round_digits(double v, int digits, midpoint mode);

}  // namespace core_round
