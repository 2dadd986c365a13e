// Number and text formatting of the general utility singleton: digit
// grouping by language, percent texts, rounding to decimals (half to even),
// rich-text colour, size and bold tags, brackets, and the numeric helpers
// that screens share (clamps, gauge ratios, multipliers, capacity arithmetic,
// level records, free-index search).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/decimal.h"
#include "game/core/value_records.h"
#include "game/core/numbers/bb_number.h"

class util_mgr_format {
 public:
  static util_mgr_format& instance();

  // --- rich-text and bracket decorations ----------------------------------
  std::string str_color(std::string_view in_str, std::string_view in_str_color) const;
  std::string str_size(std::string_view in_str, int in_size) const;
  std::string str_bold(std::string_view in_str) const;
  std::string str_apostrophe(std::string_view in_str) const;
  std::string str_bracket(std::string_view in_str) const;
  std::string str_bracket_hard(std::string_view in_str) const;
  std::string str_bracket_line(std::string_view in_str) const;
  std::string str_line(std::string_view in_str) const;

  // --- digit grouping and money --------------------------------------------
  std::string str_num(std::int64_t in_value) const;
  std::string str_num(std::uint64_t in_value) const;
  std::string str_num(int in_value) const { return str_num(static_cast<std::int64_t>(in_value)); }
  std::string str_num(float in_value) const;
  std::string str_num(const decimal& in_value) const;
  std::string str_money(double in_value) const;
  std::string str_money(std::int64_t in_value) const;

  // --- percent texts --------------------------------------------------------
  std::string str_percent(float in_value, bool in_add_symbol = true) const;
  std::string str_percent(const BBNumber& in_value, bool in_add_symbol = true) const;
  std::string str_percent_symbol(std::string_view in_str_value, int in_lang_type) const;
  std::string str_percent_symbol(std::string_view in_str_value) const;
  std::string str_percent_after_convert(float in_value, bool in_add_symbol = true, bool in_need_convert = true,
                                        int in_digit = 2) const;
  float convert_percent(float in_value, int in_digit = 2) const;
  float convert_percent_to_decimal(float in_value) const { return in_value * 0.01f; }

  // --- rounding to decimals (half to even) ----------------------------------
  float convert_decimal_point(float in_value, int in_digit = 2) const;
  BBNumber convert_decimal_point(const BBNumber& in_value, int in_digit = 2) const;
  // Decimal arithmetic, half to even; 0 comes back with one decimal place.
  decimal convert_decimal_point(const decimal& in_value, int in_digit = 1) const;
  std::string str_decimal_point(const BBNumber& in_value, int in_digit = 2) const;
  std::string check_exception_decimal(std::string_view in_str) const;

  // --- clamps, ratios and counts --------------------------------------------
  float find_value(float in_value, float in_value_min, float in_value_max) const;
  int find_value(int in_value, int in_value_min, int in_value_max) const;
  double find_value(double in_value, double in_value_min, double in_value_max) const;
  std::int64_t find_value(std::int64_t in_value, std::int64_t in_value_min, std::int64_t in_value_max) const;
  float calc_ratio_gauge(int in_value, int in_value_max) const;
  float calc_ratio_gauge(const BBNumber& in_value, const BBNumber& in_value_max) const;
  float convert_to_multiply_value(float in_value, bool in_is_add_1 = true) const;
  BBNumber convert_to_multiply_value(const BBNumber& in_value, bool in_is_add_1 = true) const;
  float convert_multiply_value_to_view(float in_value) const;
  BBNumber convert_multiply_value_to_view(const BBNumber& in_value, bool in_is_minus_1 = true) const;
  bool multiply_buff(const BBNumber& in_ratio_buff, BBNumber& out_result) const;
  bool is_lv_max(int in_lv, int in_lv_max) const { return in_lv_max > 0 && in_lv >= in_lv_max; }
  std::int64_t calc_count_add(std::int64_t in_count_have, std::int64_t in_count_add, std::int64_t in_count_max) const;
  int calc_count_add(int in_count_have, int in_count_add, int in_count_max) const;
  // None when the current experience is below the level's start.
  std::optional<level_data> make_level_data_internal(int in_lv, std::int64_t in_exp_start, std::int64_t in_exp_next,
                                                     std::int64_t in_exp_current) const;

  // --- index lists ------------------------------------------------------------
  // -1 for a missing list; otherwise the smallest free index.
  int find_new_index(const std::vector<int>* in_index_list) const;

  // Digit grouping of a digit text for a language (French: unchanged).
  std::string str_num(std::string_view in_str, int in_lang_type) const;
  std::string str_num(std::string_view in_str) const;
  // The values 0 or greater in ascending order; none for a missing list.
  std::optional<std::vector<int>> make_sorted_index_list(const std::vector<int>* in_index_list) const;

  // Whether a float counts as 0 under the engine's approximate comparison.
  static bool is_approx_zero(float v);

 protected:
  util_mgr_format() = default;
};
