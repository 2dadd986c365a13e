// BBNumber: a big number as significand x 10^exponent (both double), for
// quantities far beyond 64-bit integers and doubles. Comparison is made after
// rounding exponent and significand to eight decimal places.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

class BBNumber {
 public:
  // The text constructor's only failure.
  class format_error : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  static constexpr int ROUND_SIG_DIGITS = 8;
  static constexpr int ROUND_MODE = 1;  // midpoints away from zero

  static const BBNumber Zero;
  static const BBNumber One;
  static const BBNumber MinusOne;
  static const BBNumber Epsilon;
  static const BBNumber MAX_INT;
  static const BBNumber MIN_INT;
  static const BBNumber MAX_LONG;
  static const BBNumber MIN_LONG;
  static const BBNumber MAX_FLOAT;
  static const BBNumber MIN_FLOAT;
  static const BBNumber MAX_DOUBLE;
  static const BBNumber MIN_DOUBLE;

  BBNumber() = default;
  BBNumber(const BBNumber&) = default;
  BBNumber& operator=(const BBNumber&) = default;
  // From a double: exponent = floor(log10|v|), significand = v x 0.1^exponent.
  BBNumber(double v);  // NOLINT: implicit, as the game's arithmetic expects
  BBNumber(int v) : BBNumber(static_cast<double>(v)) {}
  BBNumber(std::int64_t v) : BBNumber(static_cast<double>(v)) {}
  // Normalizing: significand and exponent brought into 1 <= |s| < 10.
  BBNumber(double in_significand, double in_exponent);
  // From text: exponent notation ("1.5E3", "1,5E3") or a suffixed number
  // ("2.5M", "3aa"); throws format_error for an unreadable exponent form.
  // A leading minus is kept; any other leading non-digit is ignored.
  explicit BBNumber(std::string_view in_text);
  explicit BBNumber(const char* in_text) : BBNumber(std::string_view(in_text ? in_text : "")) {}
  explicit BBNumber(const std::string& in_text) : BBNumber(std::string_view(in_text)) {}
  // From a float: as the double form, with the significand rounded to seven
  // decimal places (midpoints to even) to drop the float's binary noise.
  static BBNumber from_float(float v);
  // Copies both fields as they are, without normalizing.
  static BBNumber raw(double in_significand, double in_exponent);

  double significand() const { return significand_; }
  double exponent() const { return exponent_; }

  explicit operator float() const;
  explicit operator double() const;
  explicit operator int() const;
  explicit operator std::int64_t() const;

  BBNumber operator+() const { return *this; }
  BBNumber operator-() const { return raw(-significand_, exponent_); }
  friend BBNumber operator+(const BBNumber& x, const BBNumber& y);
  friend BBNumber operator-(const BBNumber& x, const BBNumber& y);
  friend BBNumber operator*(const BBNumber& x, const BBNumber& y);
  friend BBNumber operator/(const BBNumber& x, const BBNumber& y);
  // Power (the exclusive-or operator spells it, as Pow does).
  friend BBNumber operator^(const BBNumber& x, double p) { return Pow(x, p); }
  BBNumber& operator+=(const BBNumber& o) { return *this = *this + o; }
  BBNumber& operator-=(const BBNumber& o) { return *this = *this - o; }
  BBNumber& operator*=(const BBNumber& o) { return *this = *this * o; }
  BBNumber& operator/=(const BBNumber& o) { return *this = *this / o; }

  static BBNumber Pow(const BBNumber& value, double exponent);
  static BBNumber Log10(const BBNumber& val);
  static BBNumber Log(const BBNumber& log_base, const BBNumber& val);
  static BBNumber Abs(const BBNumber& val);
  static BBNumber Round(const BBNumber& val, int digits = 0);
  static BBNumber Ceiling(const BBNumber& val);
  static BBNumber Floor(const BBNumber& val);
  static BBNumber RoundUp(const BBNumber& val, int digit = 0);
  static BBNumber RoundDown(const BBNumber& val, int digit = 0);
  static BBNumber Max(const BBNumber& val1, const BBNumber& val2);
  static BBNumber Min(const BBNumber& val1, const BBNumber& val2);
  static BBNumber Clamp(const BBNumber& target_value, const BBNumber& min, const BBNumber& max);
  static BBNumber Rebalance(const BBNumber& val);
  static bool IsNaN(const BBNumber& value);
  static bool IsInfinity(const BBNumber& value);

  bool IsZero() const { return significand_ == 0.0; }
  bool IsZeroOrBelow() const { return !(*this > Zero); }
  std::string str_debug() const;

  // -1, 0 or 1; a missing other counts as smaller.
  int CompareTo(const BBNumber& other) const;
  int CompareTo(const BBNumber* other) const { return other ? CompareTo(*other) : 1; }
  bool Equals(const BBNumber& other) const { return CompareTo(other) == 0; }

  friend bool operator==(const BBNumber& a, const BBNumber& b) { return a.CompareTo(b) == 0; }
  friend bool operator!=(const BBNumber& a, const BBNumber& b) { return a.CompareTo(b) != 0; }
  friend bool operator<(const BBNumber& a, const BBNumber& b) { return a.CompareTo(b) < 0; }
  friend bool operator<=(const BBNumber& a, const BBNumber& b) { return a.CompareTo(b) <= 0; }
  friend bool operator>(const BBNumber& a, const BBNumber& b) { return a.CompareTo(b) > 0; }
  friend bool operator>=(const BBNumber& a, const BBNumber& b) { return a.CompareTo(b) >= 0; }

  // The short display text with unit suffixes ("1.23M", "1,000", "0.5").
  std::string ToString() const;

 private:
  struct raw_tag {};
  constexpr BBNumber(double s, double e, raw_tag) : significand_(s), exponent_(e) {}
  // Zero when the magnitude compares below Epsilon.
  static BBNumber zero_if_tiny(const BBNumber& v);

  double significand_ = 0.0;
  double exponent_ = 0.0;
};
