// Number, percent and rich-text formatting per language.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "game/core/core_env.h"
#include "game/core/util_convert.h"
#include "game/core/text/util_mgr_format.h"
#include "lang_guard.h"

namespace {
const util_mgr_format& fmt() { return util_mgr_format::instance(); }
constexpr int ENG = core_env::LANG_ENG;
constexpr int KR = core_env::LANG_KR;
constexpr int GER = core_env::LANG_GER;
constexpr int FR = core_env::LANG_FR;
}  // namespace

TEST(format, numbers_and_percents_per_language) {
  struct kase {
    int lang;
    std::function<std::string()> make;
    const char* want;
  };
  const std::vector<kase> cases = {
      {ENG, [] { return fmt().str_num(std::int64_t{999}); }, "999"},
      {ENG, [] { return fmt().str_num(std::int64_t{1000}); }, "1,000"},
      {ENG, [] { return fmt().str_num(std::int64_t{1234567}); }, "1,234,567"},
      {ENG, [] { return fmt().str_num(std::int64_t{123456}); }, "123,456"},
      {KR, [] { return fmt().str_num(std::int64_t{1234567}); }, "1,234,567"},
      {GER, [] { return fmt().str_num(std::int64_t{1234567}); }, "1.234.567"},
      {FR, [] { return fmt().str_num(std::int64_t{1234567}); }, "1234567"},
      {ENG, [] { return fmt().str_num(std::int64_t{-5000}); }, "-5000"},
      {ENG, [] { return fmt().str_num(std::uint64_t{18446744073709551615ULL}); }, "18,446,744,073,709,551,615"},
      {ENG, [] { return fmt().str_num(12.5f); }, "12.5"},
      {ENG, [] { return fmt().str_num(1234.9f); }, "1,234"},
      {ENG, [] { return fmt().str_money(std::int64_t{2500}); }, "$2,500"},
      {ENG, [] { return fmt().str_percent_symbol("50"); }, "50%"},
      {GER, [] { return fmt().str_percent_symbol("50"); }, "50 %"},
      {GER, [] { return fmt().str_percent(12.5f); }, "12,5 %"},
      {KR, [] { return fmt().str_percent(12.5f, false); }, "12.5"},
      {ENG, [] { return fmt().str_percent_after_convert(0.0f); }, "0%"},
      {ENG, [] { return fmt().str_percent_after_convert(0.1234f); }, "12.34%"},
      {GER, [] { return fmt().str_percent_after_convert(0.1234f); }, "12,34 %"},
      {ENG, [] { return fmt().str_percent_after_convert(0.5f, false, false, 0); }, "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.want);
    lang_guard g(c.lang);
    EXPECT_EQ(c.make(), c.want);
  }
}

TEST(format, rounds_half_to_even) {
  struct kase {
    float value;
    int digits;
    float want;
  };
  const kase cases[] = {
      {2.5f, 0, 2.0f}, {3.5f, 0, 4.0f}, {-2.5f, 0, -2.0f}, {-3.5f, 0, -4.0f}, {0.125f, 2, 0.12f},
      {0.375f, 2, 0.38f}, {1.2345f, 3, 1.234f}, {0.0f, 2, 0.0f}, {7.77f, -1, 8.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_FLOAT_EQ(fmt().convert_decimal_point(c.value, c.digits), c.want);
  }
  EXPECT_FLOAT_EQ(fmt().convert_percent(0.12345f), 12.34f);
}

TEST(format, decorations) {
  EXPECT_EQ(fmt().str_color("hp", "#FFD961"), "<color=#FFD961>hp</color>");
  EXPECT_EQ(fmt().str_color("hp", ""), "hp");
  EXPECT_EQ(fmt().str_color("", "#FFD961"), "");
  EXPECT_EQ(fmt().str_size("big", 30), "<size=30>big</size>");
  EXPECT_EQ(fmt().str_size("big", 0), "big");
  EXPECT_EQ(fmt().str_bold("hi"), "<b>hi</b>");
  EXPECT_EQ(fmt().str_bold(""), "");
  EXPECT_EQ(fmt().str_bracket("a"), "(a)");
  EXPECT_EQ(fmt().str_bracket_hard("a"), "<a>");
  EXPECT_EQ(fmt().str_bracket_line("a"), "- a -");
  EXPECT_EQ(fmt().str_line("a"), "- a");
  EXPECT_EQ(fmt().str_num(std::string_view("1234567"), GER), "1.234.567");
  EXPECT_EQ(fmt().str_num(std::string_view(""), ENG), "");
}

TEST(format, clamps_ratios_counts_and_free_indexes) {
  // min above max: the float and 32-bit forms and the double and 64-bit forms differ.
  EXPECT_EQ(fmt().find_value(5.0f, 10.0f, 2.0f), 10.0f);
  EXPECT_EQ(fmt().find_value(50.0f, 10.0f, 2.0f), 2.0f);
  EXPECT_EQ(fmt().find_value(50, 10, 2), 2);
  EXPECT_EQ(fmt().find_value(50.0, 10.0, 2.0), 10.0);
  EXPECT_EQ(fmt().find_value(std::int64_t{50}, std::int64_t{10}, std::int64_t{2}), 10);

  EXPECT_EQ(fmt().calc_ratio_gauge(5, 0), 1.0f);
  EXPECT_EQ(fmt().calc_ratio_gauge(0, 10), 0.0f);
  EXPECT_EQ(fmt().calc_ratio_gauge(5, 10), 0.5f);
  EXPECT_EQ(fmt().calc_ratio_gauge(BBNumber(0.5), BBNumber(10.0)), 0.0f);
  EXPECT_EQ(fmt().calc_ratio_gauge(BBNumber(50.0), BBNumber(10.0)), 1.0f);

  EXPECT_FLOAT_EQ(fmt().convert_to_multiply_value(20.0f), 1.2f);
  EXPECT_FLOAT_EQ(fmt().convert_to_multiply_value(20.0f, false), 0.2f);
  EXPECT_FLOAT_EQ(fmt().convert_multiply_value_to_view(1.25f), 25.0f);
  EXPECT_EQ(fmt().convert_to_multiply_value(BBNumber(20.0)), BBNumber(1.2));
  BBNumber acc;
  EXPECT_FALSE(fmt().multiply_buff(BBNumber::Zero, acc));
  EXPECT_TRUE(fmt().multiply_buff(BBNumber(2.0), acc));
  EXPECT_EQ(acc, BBNumber(2.0));
  EXPECT_TRUE(fmt().multiply_buff(BBNumber(3.0), acc));
  EXPECT_EQ(acc, BBNumber(6.0));

  EXPECT_EQ(fmt().calc_count_add(8, 5, 10), 2);
  EXPECT_EQ(fmt().calc_count_add(8, 0, 10), -1);
  EXPECT_EQ(fmt().calc_count_add(std::int64_t{INT64_MAX - 1}, std::int64_t{INT64_MAX}, std::int64_t{INT64_MAX}), 1);
  EXPECT_TRUE(fmt().is_lv_max(10, 10));
  EXPECT_FALSE(fmt().is_lv_max(10, 0));

  const std::vector<int> a{2, 0, 1}, b{0, 2}, c{-1, 1}, empty;
  EXPECT_EQ(fmt().find_new_index(&a), 3);
  EXPECT_EQ(fmt().find_new_index(&b), 1);
  EXPECT_EQ(fmt().find_new_index(&c), 0);
  EXPECT_EQ(fmt().find_new_index(&empty), 0);
  EXPECT_EQ(fmt().find_new_index(nullptr), -1);
}

TEST(format, decimals_and_level_records) {
  auto d = [](const char* t) { return *decimal::parse(t); };
  EXPECT_EQ(fmt().convert_decimal_point(d("2.25")), d("2.2"));
  EXPECT_EQ(fmt().convert_decimal_point(d("2.35")), d("2.4"));
  EXPECT_EQ(fmt().convert_decimal_point(d("-2.25")), d("-2.2"));
  EXPECT_EQ(fmt().convert_decimal_point(d("1.005"), 2), d("1.00"));
  EXPECT_EQ(fmt().convert_decimal_point(d("7.5"), 3), d("7.5"));
  EXPECT_EQ(fmt().convert_decimal_point(d("0")).to_string(), "0.0");
  EXPECT_EQ(fmt().str_num(d("999.5")), "999.5");
  EXPECT_EQ(fmt().str_num(d("12345.67")), "12,345");

  EXPECT_FALSE(fmt().make_level_data_internal(3, 100, 200, 99));
  const auto lv = fmt().make_level_data_internal(3, 100, -5, 150);
  ASSERT_TRUE(lv);
  EXPECT_EQ(lv->next_exp(), 0);
  EXPECT_EQ(lv->current_exp(), 150);
}

TEST(format, colour_numbers_scale_to_unit_channels) {
  const engine::color c = util_convert::instance().convert_to_color(0xFF8000);
  EXPECT_EQ(c.r, 1.0f);
  EXPECT_FLOAT_EQ(c.g, 128.0f / 255.0f);
  EXPECT_EQ(c.b, 0.0f);
  EXPECT_EQ(c.a, 1.0f);
}
