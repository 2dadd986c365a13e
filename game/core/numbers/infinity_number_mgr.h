// The short text of a big number: a few digits and a unit suffix for a power
// of one thousand. K, M, B and T for the first four groups, then lower-case
// letter codes counted like spreadsheet columns (a..z, aa, ab, ...).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/numbers/bb_number.h"

namespace lib_infinity_number {

class infinity_number_mgr {
 public:
  static constexpr const char* TAG = "lib_infinity_number.infinity_number_mgr";
  static constexpr int DIGIT_STANDARD = 3;

  static infinity_number_mgr& instance();

  const std::vector<std::string>& symbol_base_list() const { return symbol_base_list_; }
  const std::vector<std::string>& symbol_list() const { return symbol_list_; }

  // Main part (grouped when in_use_comma), the decimal mark and decimals when
  // given, then the unit suffix of group in_digit.
  std::string str_digit(int in_digit, float in_value_main, const std::string& in_str_value_sub, bool in_use_comma) const;
  // The float's text followed by the letter code of in_digit itself.
  std::string str_digit(int in_digit, float in_value) const;
  // The letter code of in_digit; empty for 0 or less.
  std::string str_digit(int in_digit) const;
  // The value of a suffixed text; Zero for empty or unreadable text.
  BBNumber convert_to_bb(std::string_view in_str_value) const;
  std::string convert_dot(std::string_view in_str) const;
  bool is_exp(std::string_view in_str) const;

 private:
  infinity_number_mgr();
  void init();
  int symbol_base_count() const { return static_cast<int>(symbol_base_list_.size()); }
  std::string str_digit_base(int in_digit) const;
  bool convert_str_to_value(std::string_view in_str_value, float& out_value, int& out_digit) const;
  bool retrieve_str(std::string_view in_str_value, std::string& out_value, std::string& out_suffix) const;
  int find_digit(std::string_view in_str_digit) const;

  std::vector<std::string> symbol_base_list_;
  std::vector<std::string> symbol_list_;
};

}  // namespace lib_infinity_number
