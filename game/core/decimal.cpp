/*
 * Parses, prints, rounds and compares decimals held as a 128-bit coefficient and a scale, the
 * value being the coefficient divided by ten to the scale. Conversions to and from double go
 * through text, so parse and to_string define the format for both.
 */
#include "game/core/decimal.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

using int128 = decimal::int128;

// 10^28 - 1: the largest coefficient of 28 digits.
constexpr int128 pow10(int n) {
  int128 v = 1;
  for (int i = 0; i < n; ++i) v *= 10;
  return v;
}
constexpr int128 k_max_coefficient = pow10(28) - 1;

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}  // namespace

std::optional<decimal> decimal::parse(std::string_view in_text) {
  std::size_t b = 0, e = in_text.size();
  while (b < e && is_space(in_text[b])) ++b;
  while (e > b && is_space(in_text[e - 1])) --e;
  std::string_view t = in_text.substr(b, e - b);
  if (t.empty()) return std::nullopt;

  bool negative = false;
  std::size_t i = 0;
  if (t[i] == '+' || t[i] == '-') {
    negative = t[i] == '-';
    ++i;
  }
  int128 coefficient = 0;
  int scale = 0;
  int digits = 0;
  bool any_digit = false;
  bool in_fraction = false;
  for (; i < t.size(); ++i) {
    const char c = t[i];
    if (c == '.') {
      if (in_fraction) return std::nullopt;
      in_fraction = true;
      continue;
    }
    if (c < '0' || c > '9') break;
    any_digit = true;
    // Leading zeros of the whole part add no digit.
    if (coefficient == 0 && c == '0' && !in_fraction) continue;
    // Only significant digits count towards the 28. A 29th in the whole part fails the parse,
    // since dropping it would change the magnitude.
    if (digits >= 28) {
      // Further fraction digits beyond 28 significant ones are dropped.
      if (in_fraction) continue;
      return std::nullopt;
    }
    coefficient = coefficient * 10 + (c - '0');
    if (coefficient != 0) ++digits;
    if (in_fraction) ++scale;
  }
  if (!any_digit) return std::nullopt;
  int exponent = 0;
  if (i < t.size()) {
    if (t[i] != 'e' && t[i] != 'E') return std::nullopt;
    ++i;
    const char* first = t.data() + i;
    const char* last = t.data() + t.size();
    // from_chars does not accept a leading plus, which to_chars writes in forms such as 1e+22.
    if (first < last && *first == '+') ++first;
    auto [p, ec] = std::from_chars(first, last, exponent);
    if (ec != std::errc() || p != last) return std::nullopt;
  }
  // Folds the exponent into the scale: 1.5e3 starts as 15 with scale 1, drops to scale -2, and the
  // loop below turns it into 1500 with scale 0.
  scale -= exponent;
  while (scale < 0) {
    // Tested before multiplying, so the coefficient stays within 28 digits.
    if (coefficient > k_max_coefficient / 10) return std::nullopt;
    coefficient *= 10;
    ++scale;
  }
  // Digits past the 28th place are cut off, not rounded, so 1e-30 becomes zero.
  while (scale > MAX_SCALE) {
    coefficient /= 10;
    --scale;
  }
  if (coefficient > k_max_coefficient) return std::nullopt;
  return decimal(negative ? -coefficient : coefficient, scale);
}

std::optional<decimal> decimal::from_double(double in_value) {
  if (!std::isfinite(in_value)) return std::nullopt;
  char buf[64];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, in_value);
  if (ec != std::errc()) return std::nullopt;
  return parse(std::string_view(buf, static_cast<std::size_t>(p - buf)));
}

double decimal::to_double() const { return std::strtod(to_string().c_str(), nullptr); }

std::optional<std::int64_t> decimal::to_int64() const {
  const int128 div = pow10(scale_);
  int128 q = coefficient_ / div;
  const int128 r = coefficient_ % div;
  const int128 twice = (r < 0 ? -r : r) * 2;
  // Division truncates towards zero, so rounding steps away from zero. For 2.5, q is 2 and twice
  // equals div, but 2 is even and stays; 3.5 goes to 4 and -3.5 to -4.
  if (twice > div || (twice == div && (q % 2 != 0))) q += coefficient_ < 0 ? -1 : 1;
  if (q > INT64_MAX || q < INT64_MIN) return std::nullopt;
  return static_cast<std::int64_t>(q);
}

std::string decimal::to_string() const {
  int128 c = coefficient_ < 0 ? -coefficient_ : coefficient_;
  std::string digits;
  // Runs at least once so that zero prints as 0.
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(c % 10)));
    c /= 10;
  } while (c != 0);
  // Pads so that a digit stands before the point: 5 with scale 3 becomes 0005, then 0.005.
  // Trailing zeros stay, so 150 with scale 2 prints 1.50.
  if (static_cast<int>(digits.size()) <= scale_) digits.insert(0, static_cast<std::size_t>(scale_) + 1 - digits.size(), '0');
  if (scale_ > 0) digits.insert(digits.size() - static_cast<std::size_t>(scale_), 1, '.');
  if (coefficient_ < 0) digits.insert(digits.begin(), '-');
  return digits;
}

int decimal::compare(const decimal& a, const decimal& b) {
  // Bring both to the larger scale; a coefficient that would overflow is
  // compared by sign and magnitude first.
  int128 ca = a.coefficient_, cb = b.coefficient_;
  int sa = a.scale_, sb = b.scale_;
  // At most one of the two loops runs. For 1.5 against 1.50, 15 becomes 150 and the two are equal
  // despite their different scales.
  while (sa < sb) {
    if (ca > k_max_coefficient * 10 || ca < -k_max_coefficient * 10) break;
    ca *= 10;
    ++sa;
  }
  while (sb < sa) {
    if (cb > k_max_coefficient * 10 || cb < -k_max_coefficient * 10) break;
    cb *= 10;
    ++sb;
  }
  if (sa == sb) return ca < cb ? -1 : (ca > cb ? 1 : 0);
  // Reached only when one coefficient passed the limit with its scale still the smaller. That
  // value is then over ten times the other in magnitude, so the rounding of doubles cannot change
  // the order.
  const double da = a.to_double(), db = b.to_double();
  return da < db ? -1 : (da > db ? 1 : 0);
}
