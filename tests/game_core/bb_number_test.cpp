// Big numbers: arithmetic, comparison at eight digits, text both ways.
#include <gtest/gtest.h>

#include <cmath>

#include "game/core/numbers/bb_number.h"
#include "game/core/core_env.h"
#include "game/core/numbers/infinity_number_mgr.h"
#include "lang_guard.h"

TEST(bb_number, compares_at_eight_digits) {
  EXPECT_EQ(BBNumber(1e3), BBNumber(1000.0000001));
  EXPECT_NE(BBNumber(1e3), BBNumber(1.0001e3));
  EXPECT_LT(BBNumber(1e3), BBNumber(1.0001e3));
  EXPECT_GT(BBNumber(-1e3), BBNumber(-1e4));
  EXPECT_LT(BBNumber(-5.0), BBNumber::Zero);
  EXPECT_GT(BBNumber(1e-300), BBNumber::Zero);
  EXPECT_EQ(BBNumber(5.0).CompareTo(nullptr), 1);
  // Anything at or below exponent -324 sits below Epsilon.
  EXPECT_LT(BBNumber::raw(9.0, -324), BBNumber::Epsilon);
}

TEST(bb_number, arithmetic_edges) {
  const BBNumber big(1e10);
  EXPECT_EQ((big + BBNumber(1.0)).significand(), big.significand());
  const BBNumber sum = BBNumber(1e9) + BBNumber(1.0);
  EXPECT_EQ(sum.exponent(), 9.0);
  EXPECT_NEAR(sum.significand(), 1.000000001, 1e-12);

  const BBNumber x(123.456);
  const BBNumber zero = x - x;
  EXPECT_EQ(zero.significand(), 0.0);
  EXPECT_EQ(zero.exponent(), 0.0);
  EXPECT_TRUE((x / BBNumber::Zero).IsZero());
  EXPECT_EQ(x / BBNumber::One, x);
  EXPECT_EQ(x / BBNumber::MinusOne, -x);

  const BBNumber prod = BBNumber(5e200) * BBNumber(4e200);
  EXPECT_EQ(prod.exponent(), 401.0);
  EXPECT_NEAR(prod.significand(), 2.0, 1e-12);
  EXPECT_EQ(BBNumber(2.5e6) - BBNumber(5e5), BBNumber(2e6));
  EXPECT_EQ(BBNumber::Pow(BBNumber(10.0), 400).exponent(), 400.0);
  EXPECT_EQ(BBNumber::Pow(BBNumber(7.0), 0), BBNumber::One);
  EXPECT_EQ(BBNumber::Floor(BBNumber(2.9999999999)), BBNumber(3.0));  // 8-place rounding first
  EXPECT_EQ(BBNumber::RoundUp(BBNumber(1.231), 2), BBNumber(1.24));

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
  const row rows[] = {
      {"1.5E3", 1.5, 3},   {"1,5E3", 1.5, 3}, {"2.5M", 2.5, 6},   {"3aa", 3, 93}, {"1,5K", 1.5, 3},
      {"42", 4.2, 1},      {"1E999", 1, 999}, {"-5", -5, 0},      {"-2.5K", -2.5, 3}, {"+7", 7, 0},
      {"12Q", 0, 0},       {"5A", 0, 0},      {"", 0, 0},         {"   ", 0, 0},   {"1e5", 1, 5},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.text);
    const BBNumber v(r.text);
    EXPECT_EQ(v, BBNumber::raw(r.sig, r.exp));
    if (r.sig == 0) {
      EXPECT_TRUE(v.IsZero());
    }
  }
}

TEST(bb_number, suffix_codes_and_display_text) {
  auto& mgr = lib_infinity_number::infinity_number_mgr::instance();
  EXPECT_EQ(mgr.str_digit(1), "a");
  EXPECT_EQ(mgr.str_digit(26), "z");
  EXPECT_EQ(mgr.str_digit(27), "aa");
  EXPECT_EQ(mgr.str_digit(52), "az");
  EXPECT_EQ(mgr.str_digit(53), "ba");
  EXPECT_EQ(mgr.str_digit(702), "zz");
  EXPECT_EQ(mgr.str_digit(703), "aaa");
  EXPECT_EQ(mgr.str_digit(0), "");
  EXPECT_EQ(mgr.str_digit(5, 2.0f, "", true), "2a");
  EXPECT_EQ(mgr.str_digit(31, 2.0f, "", true), "2aa");
  EXPECT_TRUE(mgr.convert_to_bb("-5K").IsZero());

  struct row {
    double value;
    int lang;
    const char* text;
  };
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
    const BBNumber n(v);
    EXPECT_EQ(BBNumber(n.ToString()), n) << n.ToString();
  }
}
