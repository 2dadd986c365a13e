/*
 * Builds display texts from numbers and strings and does the small arithmetic that goes with them.
 * Large numbers are reduced to a plain digit text, which the str_num that takes a text and a
 * language then groups. For percents, str_percent_after_convert scales and rounds, then
 * str_percent sets the decimal mark and adds the symbol. The language comes from core_env at the
 * time of the call, so a finished text does not follow a later change. The object keeps no data;
 * unusable input shows in the result, such as an undecorated text, 0, -1 or none.
 */
#include "game/core/text/util_mgr_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "game/core/core_env.h"
#include "game/core/numbers/rounding.h"
#include "game/core/text/text_form.h"

using core_text::format;

util_mgr_format& util_mgr_format::instance() {
  static util_mgr_format inst;
  return inst;
}

bool util_mgr_format::is_approx_zero(float v) {
  // |a - b| < max(1e-6 * max(|a|, |b|), 8 * smallest positive float), b = 0.
  const float a = std::fabs(v);
  // For any ordinary value the relative part is far smaller than the value itself, so only 0 and
  // the few tiniest denormals pass: 0.000001 is not zero here. NaN fails the comparison and is not
  // zero either.
  const float tol = std::max(1e-6f * a, 8.0f * std::numeric_limits<float>::denorm_min());
  return a < tol;
}

// --- decorations ----------------------------------------------------------

std::string util_mgr_format::str_color(std::string_view in_str, std::string_view in_str_color) const {
  if (in_str.empty() || in_str_color.empty()) return std::string(in_str);
  return format("<color={0}>{1}</color>", {std::string(in_str_color), std::string(in_str)});
}

std::string util_mgr_format::str_size(std::string_view in_str, int in_size) const {
  if (in_size <= 0) return std::string(in_str);
  return format("<size={0}>{1}</size>", {std::to_string(in_size), std::string(in_str)});
}

std::string util_mgr_format::str_bold(std::string_view in_str) const {
  if (in_str.empty()) return {};
  // The rich-text bold tag; the tag takes no value.
  return format("<b>{0}</b>", {std::string(in_str)});
}

std::string util_mgr_format::str_apostrophe(std::string_view in_str) const {
  return core_env::convert_lang(format("'{0}'", {std::string(in_str)}));
}

std::string util_mgr_format::str_bracket(std::string_view in_str) const { return format("({0})", {std::string(in_str)}); }
// The result has the shape of a rich-text tag, so util_string::wrap_auto copies it whole and does
// not count its characters.
std::string util_mgr_format::str_bracket_hard(std::string_view in_str) const {
  return format("<{0}>", {std::string(in_str)});
}
std::string util_mgr_format::str_bracket_line(std::string_view in_str) const {
  return format("- {0} -", {std::string(in_str)});
}
std::string util_mgr_format::str_line(std::string_view in_str) const { return format("- {0}", {std::string(in_str)}); }

// --- digit grouping -------------------------------------------------------

std::string util_mgr_format::str_num(std::string_view in_str, int in_lang_type) const {
  if (in_str.empty()) return {};
  if (in_lang_type == core_env::LANG_FR) return std::string(in_str);
  const std::string mark = core_env::group_mark(in_lang_type);
  std::string out;
  out.reserve(in_str.size() + in_str.size() / 3 * mark.size());
  std::size_t pos = 0;
  for (std::size_t i = in_str.size(); i-- > 0; ++pos) {
    // The text is walked from its last character, and a mark goes in before the 4th, 7th and so
    // on: with "," as the mark, "1234567" becomes "1,234,567". Every character counts as a digit,
    // so callers must pass digits only, without sign or decimals.
    if (pos > 0 && pos % 3 == 0) out.insert(0, mark);
    out.insert(out.begin(), in_str[i]);
  }
  return out;
}

std::string util_mgr_format::str_num(std::string_view in_str) const { return str_num(in_str, core_env::current_lang()); }

std::string util_mgr_format::str_num(std::int64_t in_value) const {
  // Negative values also leave here, ungrouped, because the grouping would count the minus sign as
  // a digit.
  if (in_value < 1000) return std::to_string(in_value);
  return str_num(std::to_string(in_value));
}

std::string util_mgr_format::str_num(std::uint64_t in_value) const {
  if (in_value < 1000) return std::to_string(in_value);
  return str_num(std::to_string(in_value));
}

std::string util_mgr_format::str_num(float in_value) const {
  // The negated test also catches NaN, which a plain "less than 1000" would let through to the
  // digit code. Values below 1000 keep their decimals.
  if (!(in_value >= 1000.0f)) return core_text::float_text(in_value);
  if (std::isinf(in_value)) return core_text::float_text(in_value);
  // Every float of this size is a whole number after floor: write all its digits.
  char buf[64];
  // Fixed notation is needed because the shortest form may use an exponent, which cannot be
  // grouped. The largest float has 39 digits, so the buffer is big enough; 1234.5 is written as
  // "1234".
  auto res = std::to_chars(buf, buf + sizeof(buf), std::floor(in_value), std::chars_format::fixed, 0);
  return str_num(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)));
}

std::string util_mgr_format::str_money(double in_value) const {
  return format("${0}", {str_num(static_cast<float>(in_value))});
}
std::string util_mgr_format::str_money(std::int64_t in_value) const { return format("${0}", {str_num(in_value)}); }

// --- percent --------------------------------------------------------------

std::string util_mgr_format::str_percent_symbol(std::string_view in_str_value, int in_lang_type) const {
  if (in_lang_type == core_env::LANG_GER) return format("{0} %", {std::string(in_str_value)});
  return format("{0}%", {std::string(in_str_value)});
}

std::string util_mgr_format::str_percent_symbol(std::string_view in_str_value) const {
  return str_percent_symbol(in_str_value, core_env::current_lang());
}

namespace {
// Must run on ungrouped text, since it replaces every point. Where the language's mark is a comma,
// "12.5" becomes "12,5".
std::string with_decimal_mark(const std::string& text) {
  return core_text::replace_all(text, ".", core_env::decimal_mark(core_env::current_lang()));
}
}  // namespace

std::string util_mgr_format::str_percent(float in_value, bool in_add_symbol) const {
  const std::string t = with_decimal_mark(core_text::float_text(in_value));
  return in_add_symbol ? str_percent_symbol(t) : t;
}

std::string util_mgr_format::str_percent(const BBNumber& in_value, bool in_add_symbol) const {
  const std::string t = with_decimal_mark(in_value.ToString());
  return in_add_symbol ? str_percent_symbol(t) : t;
}

std::string util_mgr_format::str_percent_after_convert(float in_value, bool in_add_symbol, bool in_need_convert,
                                                       int in_digit) const {
  if (is_approx_zero(in_value)) return in_add_symbol ? str_percent_symbol("0") : std::string("0");
  const float v = in_need_convert ? in_value * 100.0f : in_value;
  // Rounding comes after the scaling, so in_digit counts decimals of the percent: 0.125 becomes
  // 12.5, and with in_digit 0 it is shown as 12.
  return str_percent(convert_decimal_point(v, in_digit), in_add_symbol);
}

float util_mgr_format::convert_percent(float in_value, int in_digit) const {
  return convert_decimal_point(in_value * 100.0f, in_digit);
}

// --- rounding -------------------------------------------------------------

float util_mgr_format::convert_decimal_point(float in_value, int in_digit) const {
  if (is_approx_zero(in_value)) return 0.0f;
  // A product of tens as a 32-bit integer: meaningful up to 9 decimals.
  int p = 1;
  // The cap keeps p within an int: 10^9 fits, 10^10 does not. A negative in_digit leaves p at 1
  // and rounds to a whole number.
  for (int i = 0; i < in_digit && i < 9; ++i) p *= 10;
  const float pf = static_cast<float>(p);
  // Ties go to the even neighbour: with two decimals, 0.125 gives 12.5, then 12 and 0.12, while
  // 0.375 gives 37.5, then 38 and 0.38.
  return core_round::round_whole(in_value * pf, core_round::midpoint::to_even) / pf;
}

BBNumber util_mgr_format::convert_decimal_point(const BBNumber& in_value, int in_digit) const {
  // Values with a larger exponent come back unrounded. The others pass through the float overload
  // and take on its precision.
  if (in_value.exponent() > 10.0) return in_value;
  return BBNumber(static_cast<double>(convert_decimal_point(static_cast<float>(in_value), in_digit)));
}

std::string util_mgr_format::str_decimal_point(const BBNumber& in_value, int in_digit) const {
  return convert_decimal_point(in_value, in_digit).ToString();
}

std::string util_mgr_format::check_exception_decimal(std::string_view in_str) const {
  return core_text::replace_all(in_str, ",", ".");
}

// --- clamps, ratios and counts ---------------------------------------------

float util_mgr_format::find_value(float v, float lo, float hi) const {
  if (v < lo) return lo;
  if (v > hi) return hi;
  return v;
}
int util_mgr_format::find_value(int v, int lo, int hi) const {
  if (v < lo) return lo;
  if (v > hi) return hi;
  return v;
}
// Differs from the float and int versions when lo is above hi: 7 with limits 5 and 3 gives 5 here
// but 3 there. A NaN gives lo here, while the float version returns it unchanged.
double util_mgr_format::find_value(double v, double lo, double hi) const { return std::max(lo, std::min(v, hi)); }
std::int64_t util_mgr_format::find_value(std::int64_t v, std::int64_t lo, std::int64_t hi) const {
  return std::max(lo, std::min(v, hi));
}

float util_mgr_format::calc_ratio_gauge(int in_value, int in_value_max) const {
  // Leaving early also keeps 0 / 0 from being computed. A positive value with a maximum of 0
  // divides to infinity, which the clamp turns into a full gauge of 1.
  if (in_value <= 0) return 0.0f;
  const float r = static_cast<float>(in_value) / static_cast<float>(in_value_max);
  return find_value(r, 0.0f, 1.0f);
}

float util_mgr_format::calc_ratio_gauge(const BBNumber& in_value, const BBNumber& in_value_max) const {
  if (in_value < BBNumber::One) return 0.0f;
  // The division is done in BBNumber and only the ratio is narrowed, so amounts too large for a
  // float still give a usable gauge.
  const float r = static_cast<float>(in_value / in_value_max);
  // find_value would pass a NaN through, as both of its comparisons are false for it.
  if (std::isnan(r)) return 0.0f;
  return find_value(r, 0.0f, 1.0f);
}

float util_mgr_format::convert_to_multiply_value(float in_value, bool in_is_add_1) const {
  // Zero stays 0 even when 1 is to be added, so no bonus gives 0 and not a neutral factor of 1.
  // Otherwise 25 becomes 0.25 and then 1.25.
  if (is_approx_zero(in_value)) return 0.0f;
  const float v = in_value * 0.01f;
  return in_is_add_1 ? v + 1.0f : v;
}

BBNumber util_mgr_format::convert_to_multiply_value(const BBNumber& in_value, bool in_is_add_1) const {
  // Unlike the float version, negative percents also end as zero: -25 gives 0 here but 0.75 there.
  if (in_value.IsZeroOrBelow()) return BBNumber::Zero;
  const BBNumber v = in_value * BBNumber(0.01);
  return in_is_add_1 ? v + BBNumber::One : v;
}

float util_mgr_format::convert_multiply_value_to_view(float in_value) const {
  // Mirrors convert_to_multiply_value, where 0 stands for no bonus; without this line it would
  // show as -100. A factor of 1.25 gives 25.
  if (is_approx_zero(in_value)) return 0.0f;
  return (in_value - 1.0f) * 100.0f;
}

BBNumber util_mgr_format::convert_multiply_value_to_view(const BBNumber& in_value, bool in_is_minus_1) const {
  if (in_value.IsZeroOrBelow()) return BBNumber::Zero;
  const BBNumber v = in_is_minus_1 ? in_value - BBNumber::One : in_value;
  return v * BBNumber(100.0);
}

bool util_mgr_format::multiply_buff(const BBNumber& in_ratio_buff, BBNumber& out_result) const {
  if (in_ratio_buff.IsZeroOrBelow()) return false;
  // A result of zero or below means that nothing has been gathered yet, so the first ratio
  // replaces it. Starting from 0, ratios 1.5 and 2 give 1.5 and then 3. A refused ratio leaves
  // out_result as it was.
  if (out_result.IsZeroOrBelow()) {
    out_result = in_ratio_buff;
  } else {
    out_result = out_result * in_ratio_buff;
  }
  return true;
}

std::int64_t util_mgr_format::calc_count_add(std::int64_t have, std::int64_t add, std::int64_t max) const {
  if (add <= 0 || max <= 0) return -1;
  // Saturating sum, so a huge amount cannot wrap around.
  std::int64_t sum = have > std::numeric_limits<std::int64_t>::max() - add ? std::numeric_limits<std::int64_t>::max()
                                                                            : have + add;
  sum = std::clamp<std::int64_t>(sum, 0, max);
  // This is the change to apply, not the new total: 95 held, 10 added and a maximum of 100 give 5.
  // If more than the maximum is already held, the change is negative: 120 held gives -20.
  return sum - have;
}

// Working in 64 bits lets 2,000,000,000 plus 2,000,000,000 be added and clamped without
// overflowing an int.
int util_mgr_format::calc_count_add(int have, int add, int max) const {
  return static_cast<int>(calc_count_add(static_cast<std::int64_t>(have), static_cast<std::int64_t>(add),
                                         static_cast<std::int64_t>(max)));
}

// --- index lists ----------------------------------------------------------

std::optional<std::vector<int>> util_mgr_format::make_sorted_index_list(const std::vector<int>* in_index_list) const {
  // A missing list gives none, while an empty list gives an empty vector; find_new_index turns
  // these into -1 and 0.
  if (!in_index_list) return std::nullopt;
  std::vector<int> out;
  for (int v : *in_index_list) {
    if (v >= 0) out.push_back(v);
  }
  std::sort(out.begin(), out.end());
  return out;
}

int util_mgr_format::find_new_index(const std::vector<int>* in_index_list) const {
  const auto sorted = make_sorted_index_list(in_index_list);
  if (!sorted) return -1;
  for (std::size_t i = 0; i < sorted->size(); ++i) {
    // With distinct values in ascending order, position i holds i until the first gap: 0, 1, 3
    // stops at position 2 and returns 2. Negative values were dropped before, so they cannot shift
    // the positions.
    if ((*sorted)[i] != static_cast<int>(i)) return static_cast<int>(i);
  }
  return static_cast<int>(sorted->size());
}

// --- decimals and level records ----------------------------------------------------

namespace {
using int128 = decimal::int128;

std::string int128_text(int128 v) {
  if (v == 0) return "0";
  const bool neg = v < 0;
  std::string digits;
  while (v != 0) {
    const int d = static_cast<int>(v % 10);
    // The sign is removed digit by digit, since v % 10 is negative for a negative v. Negating v as
    // a whole would overflow for the lowest 128-bit value.
    digits.insert(digits.begin(), static_cast<char>('0' + (d < 0 ? -d : d)));
    v /= 10;
  }
  return neg ? "-" + digits : digits;
}

// The decimal text of coefficient x 10^-scale.
std::string decimal_text(int128 coefficient, int scale) {
  std::string digits = int128_text(coefficient < 0 ? -coefficient : coefficient);
  if (scale > 0) {
    // Zeros are added so that one digit stays before the point: coefficient 5 with scale 2 becomes
    // "005" and then "0.05".
    if (static_cast<int>(digits.size()) <= scale) digits.insert(0, static_cast<std::size_t>(scale + 1) - digits.size(), '0');
    digits.insert(digits.size() - static_cast<std::size_t>(scale), 1, '.');
  }
  return (coefficient < 0 ? "-" : "") + digits;
}
}  // namespace

decimal util_mgr_format::convert_decimal_point(const decimal& in_value, int in_digit) const {
  if (in_value == decimal()) return *decimal::parse("0.0");
  if (in_digit < 0) in_digit = 0;
  const int scale = in_value.scale();
  // A value with few enough decimals is not padded: 1.5 asked for two decimals stays 1.5.
  if (scale <= in_digit) return in_value;
  int128 p = 1;
  for (int i = 0; i < scale - in_digit; ++i) p *= 10;
  const int128 c = in_value.coefficient();
  int128 q = c / p;
  const int128 r = c % p;  // same sign as c
  const int128 twice = (r < 0 ? -r : r) * 2;
  // Rounds half to even on whole numbers: 2.25 to one decimal has q 22 and r 5, a tie with q even,
  // so 2.2; 2.35 has q 23 and becomes 2.4. Division truncates toward zero, so a negative value
  // steps by -1.
  if (twice > p || (twice == p && (q % 2 != 0))) q += c < 0 ? -1 : 1;
  const auto out = decimal::parse(decimal_text(q, in_digit));
  return out ? *out : in_value;
}

std::string util_mgr_format::str_num(const decimal& in_value) const {
  static const decimal thousand = decimal::from_int64(1000);
  if (in_value < thousand) return in_value.to_string();
  int128 p = 1;
  for (int i = 0; i < in_value.scale(); ++i) p *= 10;
  // The decimals are cut off, not rounded: 1999.99 has coefficient 199999 and p 100, which leaves
  // 1999 to group.
  return str_num(std::string_view(int128_text(in_value.coefficient() / p)));
}

std::optional<level_data> util_mgr_format::make_level_data_internal(int in_lv, std::int64_t in_exp_start,
                                                                    std::int64_t in_exp_next,
                                                                    std::int64_t in_exp_current) const {
  if (in_exp_current < in_exp_start) return std::nullopt;
  // The next value goes before the start, the reverse of this method's parameters. Both have the
  // same type, so the compiler would not notice a swap.
  return level_data(in_lv, in_exp_next < 0 ? 0 : in_exp_next, in_exp_start, in_exp_current);
}
