/*
 * Stores a number as a significand times ten to an exponent, both doubles, so it can grow far past
 * the range of a double. Nonzero values are meant to be normalised, with the significand's size
 * from 1 up to but not including 10; comparison and the one-step rescaling after a product or
 * quotient rely on that. Constructors and operators bring results into this form, and most pass
 * them through zero_if_tiny. Zero is recognised by its significand alone and is tested before a
 * logarithm is taken. Conversions back to built-in types clamp at the limits defined here.
 */
#include "game/core/numbers/bb_number.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "game/core/numbers/infinity_number_mgr.h"
#include "game/core/numbers/rounding.h"
#include "game/core/text/text_form.h"
#include "game/core/text/util_mgr_format.h"

using core_round::midpoint;

// These limits are built by the raw and the double constructor, neither of which compares with
// Epsilon or Zero, so building them needs no other constant. The MIN_ values are the most negative
// ones, not the smallest positive ones.
const BBNumber BBNumber::Zero{0.0, 0.0, raw_tag{}};
const BBNumber BBNumber::One{1.0, 0.0, raw_tag{}};
const BBNumber BBNumber::MinusOne{-1.0, 0.0, raw_tag{}};
const BBNumber BBNumber::Epsilon{5e-324};
const BBNumber BBNumber::MAX_INT{2147483647.0};
const BBNumber BBNumber::MIN_INT{-2147483648.0};
const BBNumber BBNumber::MAX_LONG{9.223372036854776e18};
const BBNumber BBNumber::MIN_LONG{-9.223372036854776e18};
const BBNumber BBNumber::MAX_FLOAT{3.4028234663852886e38};
const BBNumber BBNumber::MIN_FLOAT{-3.4028234663852886e38};
const BBNumber BBNumber::MAX_DOUBLE{1.7976931348623157e308};
const BBNumber BBNumber::MIN_DOUBLE{-1.7976931348623157e308};

namespace {
double round8(double v) { return core_round::round_digits(v, BBNumber::ROUND_SIG_DIGITS, midpoint::away_from_zero); }
double sign_of(double v) { return v < 0.0 ? -1.0 : 1.0; }

// Reads a whole text as a double in the invariant form (digits, one '.',
// optional exponent, optional sign); false for anything else.
bool parse_double(std::string_view text, double& out, std::string& why) {
  // from_chars takes neither leading blanks nor a plus sign, so both are removed first.
  std::size_t b = 0, e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
  std::string_view t = text.substr(b, e - b);
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  if (t.empty()) {
    why = "empty number";
    return false;
  }
  const char* first = t.data();
  const char* last = t.data() + t.size();
  auto res = std::from_chars(first, last, out, std::chars_format::general);
  // from_chars leaves out untouched when the value does not fit, so it is set by hand. The sign of
  // the written exponent picks the side: 1e400 becomes infinity, 1e-400 becomes 0.
  if (res.ec == std::errc::result_out_of_range) {
    // Too large or too small for a double: keep the sign, as a double
    // reader of that kind would (infinity or zero).
    bool neg = t.front() == '-';
    std::string_view digits = t.substr(neg ? 1 : 0);
    std::size_t epos = digits.find_first_of("eE");
    bool tiny = epos != std::string_view::npos && epos + 1 < digits.size() && digits[epos + 1] == '-';
    out = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    if (neg) out = -out;
    return res.ptr == last;
  }
  // A number followed by other characters is refused too: for "12abc" reading stops at the a,
  // short of last.
  if (res.ec != std::errc() || res.ptr != last) {
    why = "input string was not in a correct format";
    return false;
  }
  return true;
}
}  // namespace

BBNumber::BBNumber(double v) {
  if (v == 0.0) return;
  exponent_ = std::floor(std::log10(std::fabs(v)));
  significand_ = v * std::pow(0.1, exponent_);
}

// Takes parts that are not normalised, even a fractional exponent, by adding up the logarithm of
// the whole value. For 25 and 3 the sum is 4.398, so the exponent is 4 and the significand
// 10^0.398, or 2.5. The logarithm loses the sign, which is put back at the end.
BBNumber::BBNumber(double in_significand, double in_exponent) {
  if (in_significand == 0.0) return;
  const double a = std::log10(std::fabs(in_significand));
  exponent_ = std::floor(a + in_exponent);
  significand_ = std::pow(10.0, a + in_exponent - exponent_) * sign_of(in_significand);
  *this = zero_if_tiny(*this);
}

// Widening a float exposes its binary error: 0.1f reads as 0.10000000149. Rounding the significand
// brings it back to 1.
BBNumber BBNumber::from_float(float v) {
  BBNumber r(static_cast<double>(v));
  r.significand_ = core_round::round_digits(r.significand_, 7, midpoint::to_even);
  return r;
}

// Keeps both parts exactly as given. The caller must pass a normalised pair or finish with
// zero_if_tiny or Rebalance as needed.
BBNumber BBNumber::raw(double in_significand, double in_exponent) {
  return BBNumber(in_significand, in_exponent, raw_tag{});
}

BBNumber BBNumber::zero_if_tiny(const BBNumber& v) {
  // A NaN significand can compare as less than Epsilon, so without this test NaN would silently
  // turn into Zero.
  if (std::isnan(v.significand_) || std::isnan(v.exponent_)) return v;
  // Abs makes the test hold for small negative values as well. A zero significand with a leftover
  // exponent also ends here as the plain Zero.
  if (Abs(v).CompareTo(Epsilon) < 0) return Zero;
  return v;
}

BBNumber::BBNumber(std::string_view in_text) {
  std::size_t b = 0, e = in_text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(in_text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(in_text[e - 1]))) --e;
  std::string_view text = in_text.substr(b, e - b);
  if (text.empty()) return;
  bool negative = false;
  // The sign is taken off before either reader runs and applied to the finished result.
  if (!(text.front() >= '0' && text.front() <= '9')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  auto& mgr = lib_infinity_number::infinity_number_mgr::instance();
  BBNumber result;
  if (mgr.is_exp(text)) {
    const std::string dotted = mgr.convert_dot(text);
    const std::size_t at = dotted.find('E');
    const std::string mantissa_text = dotted.substr(0, at);
    const std::string power_text = at == std::string::npos ? std::string() : dotted.substr(at + 1);
    double mantissa = 0.0, power = 0.0;
    std::string why;
    bool ok = false;
    for (int attempt = 0; attempt < 2 && !ok; ++attempt) {
      ok = parse_double(mantissa_text, mantissa, why) && (power_text.empty() || parse_double(power_text, power, why));
    }
    if (!ok) {
      throw format_error("BBNumber String parsing failed : " + why + "  value : " + std::string(in_text));
    }
    // "12.5E3" has mantissa 12.5 with logarithm 1.0969; added to the power this is 4.0969, so the
    // exponent is 4 and the significand 1.25. Rounding to 13 digits removes the error left by the
    // logarithm and the power. A zero mantissa skips this and leaves the result at its default.
    if (mantissa != 0.0) {
      const double c = std::log10(std::fabs(mantissa));
      result.exponent_ = std::floor(power + c);
      result.significand_ =
          core_round::round_digits(std::pow(10.0, power + c - result.exponent_), 13, midpoint::to_even) *
          sign_of(mantissa);
      result = zero_if_tiny(result);
    }
  } else {
    result = mgr.convert_to_bb(text);
  }
  if (negative) result = -result;
  // Reading a text never yields NaN or infinity: such a read failed.
  if (IsNaN(result) || IsInfinity(result)) result = Zero;
  *this = result;
}

// Values past the limits become the largest finite double of their sign, never infinity: 2e400
// gives the same as MAX_DOUBLE.
BBNumber::operator double() const {
  if (*this >= MAX_DOUBLE) return std::numeric_limits<double>::max();
  if (*this <= MIN_DOUBLE) return -std::numeric_limits<double>::max();
  return significand_ * std::pow(10.0, exponent_);
}

BBNumber::operator float() const {
  if (*this >= MAX_FLOAT) return std::numeric_limits<float>::max();
  if (*this <= MIN_FLOAT) return -std::numeric_limits<float>::max();
  return static_cast<float>(significand_ * std::pow(10.0, exponent_));
}

namespace {
template <class I>
I to_integer(double v) {
  // Casting a NaN or an infinity to an integer is undefined in C++, so such a value gives the
  // type's minimum.
  if (!std::isfinite(v)) return std::numeric_limits<I>::min();
  const double t = std::trunc(v);
  // The comparison includes equality because the largest 64-bit integer rounds up to 2^63 as a
  // double, and casting that back would overflow. In between, the fraction is cut towards zero:
  // 2.9 gives 2, -2.9 gives -2.
  if (t >= static_cast<double>(std::numeric_limits<I>::max())) return std::numeric_limits<I>::max();
  if (t <= static_cast<double>(std::numeric_limits<I>::min())) return std::numeric_limits<I>::min();
  return static_cast<I>(t);
}
}  // namespace

BBNumber::operator int() const {
  if (*this >= MAX_INT) return std::numeric_limits<int>::max();
  if (*this <= MIN_INT) return std::numeric_limits<int>::min();
  return to_integer<int>(significand_ * std::pow(10.0, exponent_));
}

BBNumber::operator std::int64_t() const {
  if (*this >= MAX_LONG) return std::numeric_limits<std::int64_t>::max();
  if (*this <= MIN_LONG) return std::numeric_limits<std::int64_t>::min();
  return to_integer<std::int64_t>(significand_ * std::pow(10.0, exponent_));
}

BBNumber operator+(const BBNumber& x, const BBNumber& y) {
  if (x.significand_ == 0.0) return y;
  if (y.significand_ == 0.0) return x;
  // When the exponents lie this far apart the smaller operand is dropped and the larger returned
  // unchanged. Adding a small amount again and again to a huge total therefore never moves it.
  if (x.exponent_ - y.exponent_ > BBNumber::ROUND_SIG_DIGITS + 1) return x;
  if (y.exponent_ - x.exponent_ > BBNumber::ROUND_SIG_DIGITS + 1) return y;
  double sum, e;
  // The smaller operand is scaled to the larger exponent. For 9500 + 700 the sum is 9.5 + 0.7 =
  // 10.2 at exponent 3; k is then 1, giving 1.02 at exponent 4.
  if (x.exponent_ >= y.exponent_) {
    sum = x.significand_ + y.significand_ * std::pow(0.1, x.exponent_ - y.exponent_);
    e = x.exponent_;
  } else {
    sum = x.significand_ * std::pow(0.1, y.exponent_ - x.exponent_) + y.significand_;
    e = y.exponent_;
  }
  const double k = std::floor(std::log10(std::fabs(sum)));
  BBNumber r = BBNumber::raw(sum * std::pow(0.1, k), e + k);
  // Exact cancellation arrives here as NaN: for 5 + -5 the sum is 0, k is minus infinity, and 0
  // times infinity is NaN. This line is what makes the result Zero; a NaN operand ends as Zero the
  // same way.
  if (std::isnan(r.significand_) || std::isnan(r.exponent_)) return BBNumber::Zero;
  return BBNumber::zero_if_tiny(r);
}

BBNumber operator-(const BBNumber& x, const BBNumber& y) {
  if (y.significand_ == 0.0) return x;
  if (x.significand_ == 0.0) return -y;
  if (x.exponent_ - y.exponent_ > BBNumber::ROUND_SIG_DIGITS + 1) return x;
  if (y.exponent_ - x.exponent_ > BBNumber::ROUND_SIG_DIGITS + 1) return -y;
  double diff, e;
  if (x.exponent_ >= y.exponent_) {
    diff = x.significand_ - y.significand_ * std::pow(0.1, x.exponent_ - y.exponent_);
    e = x.exponent_;
  } else {
    diff = x.significand_ * std::pow(0.1, y.exponent_ - x.exponent_) - y.significand_;
    e = y.exponent_;
  }
  // What is left of two nearly equal significands is rounding error, so it counts as zero. The
  // bound applies at the scale of the larger operand, not to the absolute value.
  if (std::fabs(diff) < 1e-10) diff = 0.0;
  const double a = std::fabs(diff);
  // Operands of opposite sign can add up past 10 but stay below 20, so one step is enough: 600 -
  // (-700) gives 13 at exponent 2, then 1.3 at 3.
  if (a >= 10.0) {
    diff *= 0.1;
    e += 1.0;
  } else if (a != 0.0 && a < 1.0) {
    const double k = std::trunc(std::log10(1.0 / a) + 1.0);
    diff *= std::pow(10.0, k);
    e -= k;
  }
  BBNumber r = BBNumber::raw(diff, e);
  if (std::isnan(r.significand_) || std::isnan(r.exponent_)) return BBNumber::Zero;
  return BBNumber::zero_if_tiny(r);
}

namespace {
// One step suffices for normalised operands: a product of significands lies below 100 and a
// quotient above 0.1. 4e3 times 5e2 gives 20 at exponent 5, then 2 at 6; 2 / 4 gives 0.5, then 5
// at -1.
BBNumber renorm_one_step(double s, double e) {
  const double a = std::fabs(s);
  if (a >= 10.0) {
    s *= 0.1;
    e += 1.0;
  } else if (a < 1.0) {
    s *= 10.0;
    e -= 1.0;
  }
  return BBNumber::raw(s, e);
}
}  // namespace

BBNumber operator*(const BBNumber& x, const BBNumber& y) {
  if (x.significand_ == 0.0 || y.significand_ == 0.0) return BBNumber::Zero;
  return BBNumber::zero_if_tiny(renorm_one_step(x.significand_ * y.significand_, x.exponent_ + y.exponent_));
}

BBNumber operator/(const BBNumber& x, const BBNumber& y) {
  // Division by zero yields Zero, not infinity or an exception, so callers that need to tell the
  // cases apart must test the divisor themselves.
  if (y.significand_ == 0.0) return BBNumber::Zero;
  if (y == BBNumber::One) return x;
  if (y == BBNumber::MinusOne) return -x;
  if (x.significand_ == 0.0) return BBNumber::Zero;
  return BBNumber::zero_if_tiny(renorm_one_step(x.significand_ / y.significand_, x.exponent_ - y.exponent_));
}

BBNumber BBNumber::Pow(const BBNumber& value, double p) {
  // The order matters: zero to the power 0 is One, while zero to another power, even a negative
  // one, is Zero.
  if (p == 0.0) return One;
  if (value.significand_ == 0.0) return Zero;
  // Catches a negative base with a fractional power, which has no real result; the logarithm below
  // uses the absolute value and would hide it.
  if (std::isnan(std::pow(value.significand_, p))) return BBNumber(std::numeric_limits<double>::quiet_NaN());
  // The power is taken on the logarithm, so it cannot overflow a double early. For 2000 squared,
  // 3.301 * 2 = 6.602 splits into exponent 6 and significand 10^0.602, or 4.
  const double e2 = (value.exponent_ + std::log10(std::fabs(value.significand_))) * p;
  const double fe = std::floor(e2);
  return zero_if_tiny(raw(std::pow(10.0, e2 - fe) * sign_of(value.significand_), fe));
}

// Adding the exponent to the significand's logarithm works beyond the range of a double: 2e500
// gives 500.301. A negative value gives NaN.
BBNumber BBNumber::Log10(const BBNumber& val) { return BBNumber(std::log10(val.significand_) + val.exponent_); }
// With base One the divisor is Zero, so the result is Zero by the rule of the division.
BBNumber BBNumber::Log(const BBNumber& log_base, const BBNumber& val) { return Log10(val) / Log10(log_base); }
BBNumber BBNumber::Abs(const BBNumber& val) { return raw(std::fabs(val.significand_), val.exponent_); }

// Rounds the significand, not the value, so digits counts places after the leading digit: 1234500
// with 2 digits becomes 1.23e6, or 1230000.
BBNumber BBNumber::Round(const BBNumber& val, int digits) {
  return raw(core_round::round_digits(val.significand_, digits, midpoint::away_from_zero), val.exponent_);
}

BBNumber BBNumber::Ceiling(const BBNumber& val) {
  // From 1e9 upwards the value is returned as it is, including a fraction it may still hold.
  if (val.exponent_ > 8.0) return val;
  // Rounding first keeps calculation error from adding a whole unit: 3.0000000000000004 stays 3
  // instead of becoming 4.
  return BBNumber(std::ceil(round8(static_cast<double>(val))));
}

BBNumber BBNumber::Floor(const BBNumber& val) {
  if (val.exponent_ > 8.0) return val;
  // As in Ceiling, but here the rounding protects values just under a whole number:
  // 2.9999999999999996 gives 3, not 2.
  return BBNumber(std::floor(round8(static_cast<double>(val))));
}

// Shifts the wanted decimals in front of the point and back: 1.234 with digit 2 becomes 123.4,
// then 124, then 1.24. If the shifted value reaches 1e9, Ceiling leaves it alone and nothing is
// rounded.
BBNumber BBNumber::RoundUp(const BBNumber& val, int digit) {
  if (digit < 0 || val.exponent_ > 8.0) return val;
  const BBNumber p = Pow(BBNumber(10.0), digit);
  return Ceiling(val * p) / p;
}

BBNumber BBNumber::RoundDown(const BBNumber& val, int digit) {
  if (digit < 0 || val.exponent_ > 8.0) return val;
  const BBNumber p = Pow(BBNumber(10.0), digit);
  return Floor(val * p) / p;
}

// On a tie Max returns val1 and Min returns val2, so together they still hand out both operands.
BBNumber BBNumber::Max(const BBNumber& val1, const BBNumber& val2) { return val1 >= val2 ? val1 : val2; }
BBNumber BBNumber::Min(const BBNumber& val1, const BBNumber& val2) { return val1 >= val2 ? val2 : val1; }

BBNumber BBNumber::Clamp(const BBNumber& target_value, const BBNumber& min, const BBNumber& max) {
  // The lower bound is applied first, so max wins if the bounds are given the wrong way round.
  BBNumber r = target_value < min ? min : target_value;
  return r > max ? max : r;
}

BBNumber BBNumber::Rebalance(const BBNumber& val) {
  // Negative significands fail this test even when normalised and are simply worked out again by
  // the constructor. An oversized pair such as 25 at exponent 3 becomes 2.5 at exponent 4.
  if (val.significand_ >= 1.0 && val.significand_ < 10.0) return val;
  return BBNumber(val.significand_, val.exponent_);
}

bool BBNumber::IsNaN(const BBNumber& value) { return std::isnan(value.significand_) || std::isnan(value.exponent_); }
bool BBNumber::IsInfinity(const BBNumber& value) {
  return std::isinf(value.significand_) || std::isinf(value.exponent_);
}

std::string BBNumber::str_debug() const {
  return core_text::format("value {0} / sig {1} / exp {2}",
                           {ToString(), core_text::double_text(significand_), core_text::double_text(exponent_)});
}

// Zeros and signs are settled first, since the exponent of a zero says nothing about its size.
// After that the exponent decides before the significand, so both sides must be normalised.
// Returns -1, 0 or 1.
int BBNumber::CompareTo(const BBNumber& o) const {
  const double s1 = significand_, s2 = o.significand_;
  if (s1 == 0.0 && s2 == 0.0) return 0;
  if (s1 == 0.0) return s2 > 0.0 ? -1 : 1;
  if (s2 == 0.0) return s1 <= 0.0 ? -1 : 1;
  if (s1 > 0.0 && s2 < 0.0) return 1;
  if (s1 < 0.0 && s2 > 0.0) return -1;
  const double e1 = round8(exponent_), e2 = round8(o.exponent_);
  // Among negatives the larger exponent is the smaller number: -5e3 against -2e2 gives -1.
  if (e1 != e2) {
    if (s1 > 0.0) return exponent_ <= o.exponent_ ? -1 : 1;
    return exponent_ < o.exponent_ ? 1 : -1;
  }
  // Significands that agree after rounding count as equal, so 0 does not promise identical bits.
  // This absorbs the small errors of the arithmetic above.
  const double r1 = round8(s1), r2 = round8(s2);
  if (r1 == r2) return 0;
  return r1 <= r2 ? -1 : 1;
}

std::string BBNumber::ToString() const {
  if (std::isnan(significand_) || std::isnan(exponent_)) return "NaN";
  if (std::isinf(significand_) || std::isinf(exponent_)) return significand_ <= 0.0 ? "-Infinity" : "Infinity";
  // Digits are grouped by thousands. At 1.2345e7 the group is 2 and the remaining exponent 1, so m
  // is 12.345: whole part 12, fraction 0.345. Values below 1 have a negative group and are written
  // as a plain float.
  const double g = std::floor(exponent_ / 3.0);
  if (g < 0.0) return core_text::float_text(static_cast<float>(*this));
  const float m = static_cast<float>(std::fabs(significand_) * std::pow(10.0, std::fmod(exponent_, 3.0)));
  float whole = std::floor(m);
  const float frac = m - whole;
  std::string decimals;
  if (frac > 0.0f) {
    const float rounded = util_mgr_format::instance().convert_decimal_point(frac, 2);
    // A fraction that rounds up to a full 1 is carried into the whole part, because just the
    // digits after the dot are passed on.
    if (rounded >= 1.0f) {
      whole += 1.0f;
    } else if (rounded > 0.0f) {
      const std::string t = core_text::float_text(rounded);
      const std::size_t dot = t.find('.');
      // Cutting the text keeps leading zeros: a fraction written as 0.05 passes on "05", not "5".
      if (dot != std::string::npos) decimals = t.substr(dot + 1);
    }
  }
  // Capped before the cast, since converting a double beyond the int range is undefined. The sign,
  // removed by fabs above, returns with the whole part in the call below.
  const int group = g > 2147483647.0 ? 2147483647 : static_cast<int>(g);
  return lib_infinity_number::infinity_number_mgr::instance().str_digit(group, whole * static_cast<float>(sign_of(significand_)),
                                                                        decimals, true);
}
