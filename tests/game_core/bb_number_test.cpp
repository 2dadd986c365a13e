// Big numbers: arithmetic, comparison at eight digits, text both ways.
#include <gtest/gtest.h>

#include <cmath>

#include "game/core/numbers/bb_number.h"
#include "game/core/core_env.h"
#include "game/core/numbers/infinity_number_mgr.h"
#include "lang_guard.h"

// These tests hold the number type to its form, a significand with one digit before the point and
// a separate power of ten, which lets it carry values such as 1e400 that a double cannot. They
// cover comparison, arithmetic, conversion to built-in types, reading text and writing it with
// suffixes. The type's own == is coarser than a double, so where more precision matters the tests
// read significand and exponent separately. Raw values skip the usual construction and serve both
// as expected results and as input for Rebalance.
TEST(bb_number, compares_at_eight_digits) {
  // As significands these are 1 and 1.0000000001, which differ only in the tenth decimal and so
  // count as equal; 1.0001 on the next line differs in the fourth.
  EXPECT_EQ(BBNumber(1e3), BBNumber(1000.0000001));
  EXPECT_NE(BBNumber(1e3), BBNumber(1.0001e3));
  EXPECT_LT(BBNumber(1e3), BBNumber(1.0001e3));
  // Below zero the larger exponent is the smaller number, so the exponent order has to be turned
  // round for negatives.
  EXPECT_GT(BBNumber(-1e3), BBNumber(-1e4));
  EXPECT_LT(BBNumber(-5.0), BBNumber::Zero);
  // Zero is stored with exponent 0, which is above -300, so comparing exponents alone would put
  // these two the wrong way round.
  EXPECT_GT(BBNumber(1e-300), BBNumber::Zero);
  EXPECT_EQ(BBNumber(5.0).CompareTo(nullptr), 1);
  // Anything at or below exponent -324 sits below Epsilon.
  EXPECT_LT(BBNumber::raw(9.0, -324), BBNumber::Epsilon);
}

TEST(bb_number, arithmetic_edges) {
  const BBNumber big(1e10);
  // Ten orders of magnitude apart, the smaller operand is dropped and the significand stays bit
  // for bit the same, although a double could hold 1.0000000001. At nine orders, just below, it
  // still counts.
  EXPECT_EQ((big + BBNumber(1.0)).significand(), big.significand());
  const BBNumber sum = BBNumber(1e9) + BBNumber(1.0);
  EXPECT_EQ(sum.exponent(), 9.0);
  EXPECT_NEAR(sum.significand(), 1.000000001, 1e-12);

  const BBNumber x(123.456);
  const BBNumber zero = x - x;
  // A difference of nothing must come back with exponent 0 too, not with the exponent 2 of the
  // operands.
  EXPECT_EQ(zero.significand(), 0.0);
  EXPECT_EQ(zero.exponent(), 0.0);
  // Division by zero gives zero, not infinity or NaN.
  EXPECT_TRUE((x / BBNumber::Zero).IsZero());
  EXPECT_EQ(x / BBNumber::One, x);
  EXPECT_EQ(x / BBNumber::MinusOne, -x);

  const BBNumber prod = BBNumber(5e200) * BBNumber(4e200);
  // 5 times 4 is 20, which becomes 2.0 and carries one into the exponent: 200 + 200 + 1 = 401.
  EXPECT_EQ(prod.exponent(), 401.0);
  EXPECT_NEAR(prod.significand(), 2.0, 1e-12);
  EXPECT_EQ(BBNumber(2.5e6) - BBNumber(5e5), BBNumber(2e6));
  EXPECT_EQ(BBNumber::Pow(BBNumber(10.0), 400).exponent(), 400.0);
  EXPECT_EQ(BBNumber::Pow(BBNumber(7.0), 0), BBNumber::One);
  EXPECT_EQ(BBNumber::Floor(BBNumber(2.9999999999)), BBNumber(3.0));  // 8-place rounding first
  EXPECT_EQ(BBNumber::RoundUp(BBNumber(1.231), 2), BBNumber(1.24));

  // Conversions to built-in types stop at the target's limit when the value is too large, and drop
  // the fraction toward zero otherwise, so -12.7 gives -12.
  EXPECT_EQ(static_cast<int>(BBNumber(1.0, 400.0)), 2147483647);
  EXPECT_EQ(static_cast<float>(BBNumber(1.0, 400.0)), 3.4028234663852886e38f);
  EXPECT_EQ(static_cast<std::int64_t>(BBNumber(-1.0, 30.0)), INT64_MIN);
  EXPECT_EQ(static_cast<int>(BBNumber(-12.7)), -12);
}

TEST(bb_number, reads_text) {
  struct row {
    const char* text;
    double sig;
    double exp;
  };
  // Either a point or a comma may mark the decimals. Lower-case suffixes climb by three powers of
  // ten each, from a at 15 to z at 90, so aa is 93. Suffixes are case-sensitive here: "5A" is not
  // "5a" and fails like the unknown "12Q".
  const row rows[] = {
      {"1.5E3", 1.5, 3},   {"1,5E3", 1.5, 3}, {"2.5M", 2.5, 6},   {"3aa", 3, 93}, {"1,5K", 1.5, 3},
      {"42", 4.2, 1},      {"1E999", 1, 999}, {"-5", -5, 0},      {"-2.5K", -2.5, 3}, {"+7", 7, 0},
      {"12Q", 0, 0},       {"5A", 0, 0},      {"", 0, 0},         {"   ", 0, 0},   {"1e5", 1, 5},
      // Beyond the float's range: a failed read, never NaN or infinity.
      {"350000000000000000000000000000000000000", 0, 0},
      {"-350000000000000000000000000000000000000K", 0, 0},
      {"1E400E2", 0, 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.text);
    const BBNumber v(r.text);
    EXPECT_EQ(v, BBNumber::raw(r.sig, r.exp));
    EXPECT_FALSE(BBNumber::IsNaN(v));
    EXPECT_FALSE(BBNumber::IsInfinity(v));
    // A failed read has to behave as an ordinary zero in display, equality and ordering, since the
    // constructor has no other way to show the failure here.
    if (r.sig == 0) {
      EXPECT_TRUE(v.IsZero());
      EXPECT_EQ(v.ToString(), "0");
      EXPECT_EQ(v, BBNumber::Zero);
      EXPECT_FALSE(v > BBNumber(5.0));
      EXPECT_TRUE(v.IsZeroOrBelow());
    }
  }
}

TEST(bb_number, suffix_codes_and_display_text) {
  auto& mgr = lib_infinity_number::infinity_number_mgr::instance();
  // The codes count like spreadsheet columns, with no digit for zero: 26 is z, 27 starts again at
  // aa, 53 = 2 * 26 + 1 is ba, and 702 = 26 * 26 + 26 is zz, the last code of two letters.
  EXPECT_EQ(mgr.str_digit(1), "a");
  EXPECT_EQ(mgr.str_digit(26), "z");
  EXPECT_EQ(mgr.str_digit(27), "aa");
  EXPECT_EQ(mgr.str_digit(52), "az");
  EXPECT_EQ(mgr.str_digit(53), "ba");
  EXPECT_EQ(mgr.str_digit(702), "zz");
  EXPECT_EQ(mgr.str_digit(703), "aaa");
  EXPECT_EQ(mgr.str_digit(0), "");
  // With the last argument true the index counts groups of three powers of ten, and letters begin
  // at the fifth: 5 - 4 = 1 gives a, 31 - 4 = 27 gives aa.
  EXPECT_EQ(mgr.str_digit(5, 2.0f, "", true), "2a");
  EXPECT_EQ(mgr.str_digit(31, 2.0f, "", true), "2aa");
  // This reader gives zero for a negative text, unlike the BBNumber constructor, which reads
  // "-2.5K" as -2500.
  EXPECT_TRUE(mgr.convert_to_bb("-5K").IsZero());

  struct row {
    double value;
    int lang;
    const char* text;
  };
  // The text keeps at most two decimals. 999.999 rounds up to 1,000 but does not move on to the K
  // suffix, because the suffix follows the exponent before rounding.
  const row rows[] = {
      {1234567, core_env::LANG_ENG, "1.23M"},
      {999.999, core_env::LANG_ENG, "1,000"},
      {0.5, core_env::LANG_ENG, "0.5"},
      {999, core_env::LANG_ENG, "999"},
      {1500, core_env::LANG_ENG, "1.5K"},
      {1500, core_env::LANG_GER, "1,5K"},
      {2e15, core_env::LANG_ENG, "2a"},
      {-1500, core_env::LANG_ENG, "-1.5K"},
      {0, core_env::LANG_ENG, "0"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.text);
    lang_guard g(r.lang);
    EXPECT_EQ(BBNumber(r.value).ToString(), r.text);
  }
  // Text round trip through the suffixed form (to the display's precision).
  for (double v : {1.5e3, 2.25e6, 7.5e18, 3e93}) {
    // These values need no more than two decimals in suffixed form, as in 2.25M, so the text loses
    // nothing and equality can be asked for.
    const BBNumber n(v);
    EXPECT_EQ(BBNumber(n.ToString()), n) << n.ToString();
  }
}

// Every operation on a table of cases, each result in normal form (one digit
// before the point) with the exponent exact.
TEST(bb_number, operations_follow_their_table) {
  using B = BBNumber;
  struct row {
    const char* what;
    B result;
    double sig;
    double exp;
  };
  // Round works on the significand, so 1.23456e3 to 2 places gives 1.23e3, while RoundDown works
  // on the value, so 45.67 to 0 places gives 45, held as 4.5e1. Halves go away from zero: 2.5 to 3
  // and -2.5 to -3. In 3 / -8e5 the raw quotient -0.375e-5 has to become -3.75e-6.
  const row rows[] = {
      // Division: the quotient of two significands lies between 0.1 and 10
      // and is brought back to one digit before the point.
      {"1 / 8", B(1.0) / B(8.0), 1.25, -1},
      {"2000 / 4", B(2e3) / B(4.0), 5, 2},
      {"9 / 3", B(9.0) / B(3.0), 3, 0},
      {"1 / 3", B(1.0) / B(3.0), 3.3333333333333335, -1},
      {"-6e10 / 3e-5", B(-6e10) / B(3e-5), -2, 15},
      {"7 / 2e-3", B(7.0) / B(2e-3), 3.5, 3},
      {"3 / -8e5", B(3.0) / B(-8e5), -3.75, -6},
      {"1e300 / 1e-300", B(1e300) / B(1e-300), 1, 600},
      {"0 / 5", B::Zero / B(5.0), 0, 0},
      // Logarithms.
      {"log10 1000", B::Log10(B(1000.0)), 3, 0},
      {"log10 1e300", B::Log10(B(1e300)), 3, 2},
      {"log10 2.5e-4", B::Log10(B(2.5e-4)), -3.6020599913279625, 0},
      {"log2 1024", B::Log(B(2.0), B(1024.0)), 1, 1},
      {"log10 of 1e1000", B::Log(B(10.0), B::raw(1, 1000)), 1, 3},
      // Rounding: of the significand (Round), or of the value (the rest).
      {"round 1.23456e3 to 2", B::Round(B::raw(1.23456, 3), 2), 1.23, 3},
      {"round 2.5", B::Round(B(2.5)), 3, 0},
      {"round -2.5", B::Round(B(-2.5)), -3, 0},
      {"ceiling 2.1", B::Ceiling(B(2.1)), 3, 0},
      {"ceiling -2.1", B::Ceiling(B(-2.1)), -2, 0},
      {"floor -2.1", B::Floor(B(-2.1)), -3, 0},
      {"floor of a huge value", B::Floor(B::raw(1.5, 9)), 1.5, 9},
      {"round down 1.239 to 2", B::RoundDown(B(1.239), 2), 1.23, 0},
      {"round up 1.231 to 2", B::RoundUp(B(1.231), 2), 1.24, 0},
      {"round down 45.67 to 0", B::RoundDown(B(45.67), 0), 4.5, 1},
      // Minimum and maximum.
      {"max 3 -5", B::Max(B(3.0), B(-5.0)), 3, 0},
      {"min 3 -5", B::Min(B(3.0), B(-5.0)), -5, 0},
      {"max 1e100 1e99", B::Max(B(1e100), B(1e99)), 1, 100},
      {"min -1e100 -1e99", B::Min(B(-1e100), B(-1e99)), -1, 100},
      {"min 2e-5 3e-6", B::Min(B(2e-5), B(3e-6)), 3, -6},
      // Clamp.
      {"clamp 5 to 1..3", B::Clamp(B(5.0), B(1.0), B(3.0)), 3, 0},
      {"clamp -5 to 1..3", B::Clamp(B(-5.0), B(1.0), B(3.0)), 1, 0},
      {"clamp 2 to 1..3", B::Clamp(B(2.0), B(1.0), B(3.0)), 2, 0},
      {"clamp 1e400 to 0..1e300", B::Clamp(B::raw(1, 400), B::Zero, B(1e300)), 1, 300},
      // Rebalance brings a raw value into normal form.
      {"rebalance 25e3", B::Rebalance(B::raw(25, 3)), 2.5, 4},
      {"rebalance 0.05e2", B::Rebalance(B::raw(0.05, 2)), 5, 0},
      {"rebalance -25e1", B::Rebalance(B::raw(-25, 1)), -2.5, 2},
      {"rebalance 3e7", B::Rebalance(B::raw(3, 7)), 3, 7},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    // The exponent is compared exactly because it shows whether the result was normalised: 1 / 8
    // must be 1.25 with -1, and 0.125 with 0 would fail.
    EXPECT_EQ(r.result.exponent(), r.exp);
    EXPECT_NEAR(r.result.significand(), r.sig, 1e-9);
    EXPECT_EQ(r.result, B::raw(r.sig, r.exp));
  }
}
