// Small language-dependent text rules: Korean particles, quote marks,
// decimal and digit-group marks, roman numerals and shortened names.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/core/lang/lang_enum.h"

class util_lang {
 public:
  static constexpr const char* TAG = "util_lang";
  static util_lang& instance();

  // Korean particles (empty text in every other language): the form after a
  // vowel for in_type 1, after a final consonant otherwise.
  std::string str_name_sub_type1(int in_type) const;
  std::string str_name_sub_type2(int in_type) const;
  std::string str_name_sub_type3(int in_type) const;
  std::string str_name_sub_type4(int in_type) const;
  // 1 when the number read in Korean ends in a vowel (last digit 2, 4, 5 or 9).
  int get_name_sub_type_using_num(std::int64_t in_num) const;

  std::string str_click() const;
  std::string str_name_brief(std::string_view in_name, int in_max_len = 6) const;
  std::string str_not_enough_goods(int in_type) const;

  // Apostrophe pairs become the language's quote marks (Japanese and German).
  std::string convert_lang(std::string_view in_str_default) const;
  std::string convert_lang(std::string_view in_str_default, lang_enum::lang_type in_lang_type) const;

  std::string str_decimal_point(float in_value) const;
  std::string str_decimal_point(std::string_view in_str_value) const;
  std::string str_mark_decimal_point(lang_enum::lang_type in_lang_type) const;
  std::string str_mark_digit_division(lang_enum::lang_type in_lang_type) const;

  // The key (not its text) of the equip or unequip notice.
  std::string get_str_equip(bool in_is_equip, int in_name_sub_type) const;
  // 1 to 3999; the empty text outside.
  std::string str_roman(int in_num) const;

 private:
  util_lang() = default;
  std::string str_name_sub(int in_type, const char* in_key_vowel, const char* in_key_consonant) const;
};
