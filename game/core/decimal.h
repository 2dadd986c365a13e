// A base-10 decimal number: an exact coefficient of up to 28 digits and a
// scale of 0 to 28 decimal places. It carries decimal values through the
// argument lists and dictionaries exactly as they were written.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class decimal {
 public:
  __extension__ using int128 = __int128;
  static constexpr int MAX_SCALE = 28;

  constexpr decimal() = default;
  static decimal from_int64(std::int64_t in_value) { return decimal(in_value, 0); }
  // The shortest decimal text that reads back as the same double; none for
  // values that are not finite or need more than 28 digits.
  static std::optional<decimal> from_double(double in_value);
  // Invariant text: optional sign, digits, optional '.' and digits, optional
  // exponent; surrounding white space allowed. None when malformed or too big.
  static std::optional<decimal> parse(std::string_view in_text);

  double to_double() const;
  // Rounds to a whole number, ties to even; none when outside 64 bits.
  std::optional<std::int64_t> to_int64() const;
  std::string to_string() const;

  int128 coefficient() const { return coefficient_; }
  int scale() const { return scale_; }

  friend bool operator==(const decimal& a, const decimal& b) { return compare(a, b) == 0; }
  friend std::strong_ordering operator<=>(const decimal& a, const decimal& b) { return compare(a, b) <=> 0; }

 private:
  constexpr decimal(int128 c, int s) : coefficient_(c), scale_(s) {}
  static int compare(const decimal& a, const decimal& b);

  int128 coefficient_ = 0;
  int scale_ = 0;
};
