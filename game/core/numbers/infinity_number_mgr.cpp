/*
 * Converts both ways between suffixed text and a group number, where group n stands for 10^(3n).
 * Groups 1 to 4 use the base symbols and later ones continue with letter codes, so writing
 * subtracts the base count and reading adds it back. Reading splits the text at its last digit,
 * parses the number as a float, looks up the suffix and builds a BBNumber. The constructor fills
 * both symbol tables, which the const methods then only read.
 */
#include "game/core/numbers/infinity_number_mgr.h"

#include <cmath>

#include "engine/core/log.h"
#include "game/core/core_env.h"
#include "game/core/text/text_form.h"
#include "game/core/text/util_mgr_format.h"

namespace lib_infinity_number {

infinity_number_mgr& infinity_number_mgr::instance() {
  static infinity_number_mgr inst;
  return inst;
}

infinity_number_mgr::infinity_number_mgr() { init(); }

// Position sets the group, from K as 1 to T as 4. The letter count is the radix in str_digit while
// find_digit has 26 written in, so the two must stay in step.
void infinity_number_mgr::init() {
  symbol_base_list_ = {"K", "M", "B", "T"};
  symbol_list_.clear();
  for (char c = 'a'; c <= 'z'; ++c) symbol_list_.emplace_back(1, c);
}

std::string infinity_number_mgr::str_digit(int in_digit, float in_value_main, const std::string& in_str_value_sub,
                                           bool in_use_comma) const {
  if (symbol_base_list_.empty()) return {};
  std::string main = in_use_comma ? util_mgr_format::instance().str_num(in_value_main) : core_text::float_text(in_value_main);
  if (!in_str_value_sub.empty()) {
    main = core_text::format("{0}{1}{2}", {main, core_env::decimal_mark(core_env::current_lang()), in_str_value_sub});
  }
  // Group 5 is the first letter code: 5 gives "a" and 31 gives "aa", since 31 - 4 = 27. Group 0
  // gets no suffix.
  const std::string suffix = in_digit > symbol_base_count() ? str_digit(in_digit - symbol_base_count()) : str_digit_base(in_digit);
  return core_text::format("{0}{1}", {main, suffix});
}

// The number goes straight to the letter code here, past the base symbols, so 1 gives "a" and not
// "K".
std::string infinity_number_mgr::str_digit(int in_digit, float in_value) const {
  return core_text::float_text(in_value) + str_digit(in_digit);
}

std::string infinity_number_mgr::str_digit(int in_digit) const {
  if (in_digit <= 0 || symbol_list_.empty()) return {};
  const int n = static_cast<int>(symbol_list_.size());
  std::string out;
  long long k = in_digit;
  // Bijective base 26, most significant letter first.
  while (k >= 1) {
    // Taking 1 off first is needed because no letter stands for zero: 28 gives 27 % 26 = 1, "b",
    // then k = 27 / 26 = 1 gives "a", so "ab".
    out.insert(0, symbol_list_[static_cast<std::size_t>((k - 1) % n)]);
    k = (k - 1) / n;
  }
  return out;
}

std::string infinity_number_mgr::str_digit_base(int in_digit) const {
  if (in_digit >= 1 && in_digit <= symbol_base_count()) return symbol_base_list_[static_cast<std::size_t>(in_digit - 1)];
  return {};
}

BBNumber infinity_number_mgr::convert_to_bb(std::string_view in_str_value) const {
  bool blank = true;
  for (char c : in_str_value) {
    if (!std::isspace(static_cast<unsigned char>(c))) blank = false;
  }
  if (blank) return BBNumber::Zero;
  float value = 0.0f;
  int digit = 0;
  if (!convert_str_to_value(convert_dot(in_str_value), value, digit)) return BBNumber::Zero;
  // "250K" arrives as 250 and group 1, and this constructor normalizes 250 x 10^3 to 2.5 x 10^5.
  return BBNumber(static_cast<double>(value), 3.0 * digit);
}

// Both outputs are zeroed first and set only once number and suffix are accepted, so a failed read
// leaves 0 in each. Negative numbers fail.
bool infinity_number_mgr::convert_str_to_value(std::string_view in_str_value, float& out_value, int& out_digit) const {
  out_value = 0.0f;
  out_digit = 0;
  if (in_str_value.empty()) return false;
  std::string value_text, suffix;
  if (!retrieve_str(convert_dot(in_str_value), value_text, suffix)) return false;
  const float v = core_env::to_float(value_text, -1.0f);
  // A value the float cannot hold (infinity) is a failed read, as is NaN.
  if (v < 0.0f || !std::isfinite(v)) return false;
  const int d = find_digit(suffix);
  if (d < 0) return false;
  out_value = v;
  out_digit = d;
  return true;
}

// Splits after the last digit without trimming, so "2.5 M" yields the suffix " M", which
// find_digit refuses.
bool infinity_number_mgr::retrieve_str(std::string_view in_str_value, std::string& out_value,
                                       std::string& out_suffix) const {
  out_value.clear();
  out_suffix.clear();
  if (in_str_value.empty()) return false;
  auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
  std::size_t end = in_str_value.size();
  if (is_digit(in_str_value[end - 1])) {
    out_value = std::string(in_str_value);
    return true;
  }
  std::size_t i = end;
  while (i > 0 && !is_digit(in_str_value[i - 1])) --i;
  out_value = std::string(in_str_value.substr(0, i));
  out_suffix = std::string(in_str_value.substr(i));
  return true;
}

// Returns 0 for no suffix and -1 for an unknown one. Case matters: "M" is group 2, while "m" is
// letter 13 and so group 17.
int infinity_number_mgr::find_digit(std::string_view in_str_digit) const {
  if (in_str_digit.empty()) return 0;
  if (symbol_base_list_.empty()) return -1;
  for (int i = 0; i < symbol_base_count(); ++i) {
    if (in_str_digit == symbol_base_list_[static_cast<std::size_t>(i)]) return i + 1;
  }
  const std::size_t len = in_str_digit.size();
  // Codes longer than this overflow any group an int can name.
  if (len > 6) {
    CM_LOG_ERROR(TAG, "find_digit error. str_char : " + std::string(in_str_digit));
    return -1;
  }
  long long sum = 0;
  for (std::size_t i = 0; i < len; ++i) {
    const char c = in_str_digit[i];
    if (c < 'a' || c > 'z') {
      CM_LOG_ERROR(TAG, std::string("find_digit error. str_char : ") + c);
      return -1;
    }
    long long place = 1;
    for (std::size_t k = 0; k < len - 1 - i; ++k) place *= 26;
    sum += static_cast<long long>(c - 'a' + 1) * place;
  }
  // Six letters sum to at most 321272406, so the cast to int holds. "aa" gives 26 + 1 + 4 = 31.
  return static_cast<int>(sum + symbol_base_count());
}

std::string infinity_number_mgr::convert_dot(std::string_view in_str) const { return core_text::replace_all(in_str, ",", "."); }

// The whole text must match, and a point needs digits on both sides: "1.5E3" passes, ".5E3" and
// "1.5E3x" do not.
bool infinity_number_mgr::is_exp(std::string_view s) const {
  // ^[+-]?\d+(\.\d+)?[eE][+-]?\d+$
  std::size_t i = 0;
  const std::size_t n = s.size();
  auto digits = [&](std::size_t& p) {
    std::size_t start = p;
    while (p < n && s[p] >= '0' && s[p] <= '9') ++p;
    return p > start;
  };
  if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
  if (!digits(i)) return false;
  if (i < n && s[i] == '.') {
    ++i;
    if (!digits(i)) return false;
  }
  if (i >= n || (s[i] != 'e' && s[i] != 'E')) return false;
  ++i;
  if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
  if (!digits(i)) return false;
  return i == n;
}

}  // namespace lib_infinity_number
