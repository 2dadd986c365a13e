/*
 * Applies per-language text rules: some methods choose a text key and have lang_mgr look it up,
 * others rewrite the string they are given, such as quote marks or the decimal point. Methods
 * without a language parameter read the current setting on each call through settings_lang(). The
 * object holds no fields, so a language change takes effect at the next call and the methods may
 * be called in any order.
 */
#include "game/core/lang/util_lang.h"

#include <charconv>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/ui/utf8.h"
#include "game/core/game_info_mgr.h"
#include "game/core/lang/lang_mgr.h"

namespace {

lang_enum::lang_type settings_lang() { return game_info_mgr::instance().lang_type(); }

std::string replace_all(std::string_view s, std::string_view from, std::string_view to) {
  // An empty search text would match at every position without moving the search on, so the loop
  // below would never end.
  if (from.empty()) return std::string(s);
  std::string out;
  std::size_t at = 0;
  for (std::size_t pos; (pos = s.find(from, at)) != std::string_view::npos; at = pos + from.size())
    out.append(s.substr(at, pos - at)).append(to);
  out.append(s.substr(at));
  return out;
}

}  // namespace

util_lang& util_lang::instance() {
  static util_lang inst;
  return inst;
}

std::string util_lang::str_name_sub(int in_type, const char* in_key_vowel, const char* in_key_consonant) const {
  // Tested before the lookup, so outside Korean no key is asked for and none can be reported
  // missing.
  if (settings_lang() != lang_enum::lang_type::KR) return {};
  return lang_mgr::instance().get_text(in_type == 1 ? in_key_vowel : in_key_consonant);
}

std::string util_lang::str_name_sub_type1(int in_type) const {
  return str_name_sub(in_type, lang_enum::NAME_SUB_2, lang_enum::NAME_SUB_1);
}
std::string util_lang::str_name_sub_type2(int in_type) const {
  return str_name_sub(in_type, lang_enum::NAME_SUB_4, lang_enum::NAME_SUB_3);
}
std::string util_lang::str_name_sub_type3(int in_type) const {
  return str_name_sub(in_type, lang_enum::NAME_SUB_6, lang_enum::NAME_SUB_5);
}
std::string util_lang::str_name_sub_type4(int in_type) const {
  return str_name_sub(in_type, lang_enum::NAME_SUB_8, lang_enum::NAME_SUB_7);
}

int util_lang::get_name_sub_type_using_num(std::int64_t in_num) const {
  // The remainder is taken before the sign is dropped, because negating the smallest 64-bit value
  // would overflow. For example, -14 gives -4, then 4, and the result is 1.
  std::int64_t d = in_num % 10;
  if (d < 0) d = -d;
  return (d == 2 || d == 4 || d == 5 || d == 9) ? 1 : 0;
}

std::string util_lang::str_click() const {
  engine::runtime* rt = engine::runtime::current_or_null();
  // Without a running runtime the device counts as not mobile and the click text is used.
  const bool mobile = rt && rt->device().is_mobile;
  return lang_mgr::instance().get_text(mobile ? lang_enum::TOUCH : lang_enum::CLICK);
}

// With the default limit of 6, a ten-character name becomes its first six characters and two dots.
// A negative limit returns the name uncut.
std::string util_lang::str_name_brief(std::string_view in_name, int in_max_len) const {
  if (in_name.empty()) return {};
  // Count characters, not bytes: a Korean syllable is one character.
  if (in_max_len < 0 || engine::ui::utf8::count(in_name) <= static_cast<std::size_t>(in_max_len))
    return std::string(in_name);
  return std::string(engine::ui::utf8::truncate(in_name, static_cast<std::size_t>(in_max_len))) + "..";
}

std::string util_lang::str_not_enough_goods(int in_type) const {
  const char* key = in_type == 0 ? lang_enum::NOT_ENOUGH_GOODS
                    : in_type == 1 ? lang_enum::NOT_ENOUGH_GOODS2
                                   : lang_enum::NOT_ENOUGH_GOODS3;
  return lang_mgr::instance().get_text(key);
}

std::string util_lang::convert_lang(std::string_view in_str_default) const {
  return convert_lang(in_str_default, settings_lang());
}

std::string util_lang::convert_lang(std::string_view in_str_default, lang_enum::lang_type in_lang_type) const {
  const char* open = nullptr;
  const char* close = nullptr;
  if (in_lang_type == lang_enum::lang_type::JP) {
    open = "\u300C";
    close = "\u300D";
  } else if (in_lang_type == lang_enum::lang_type::GER) {
    open = "\u201E";
    close = "\u201C";
  }
  // Languages other than Japanese and German leave open null and get their text back unchanged.
  if (!open || in_str_default.empty()) return std::string(in_str_default);
  std::vector<std::size_t> positions;
  // Scanning bytes is enough: in UTF-8 the apostrophe's byte never occurs inside a multi-byte
  // character.
  for (std::size_t i = 0; i < in_str_default.size(); ++i)
    if (in_str_default[i] == '\'') positions.push_back(i);
  // Rounds down to an even count. With three apostrophes, the first two become an opening and a
  // closing mark and the third is copied with the tail.
  const std::size_t pairs = positions.size() / 2 * 2;
  std::string out;
  std::size_t from = 0;
  for (std::size_t k = 0; k < pairs; ++k) {
    out.append(in_str_default.substr(from, positions[k] - from));
    out.append(k % 2 == 0 ? open : close);
    from = positions[k] + 1;
  }
  out.append(in_str_default.substr(from));
  return out;
}

std::string util_lang::str_decimal_point(float in_value) const {
  char buf[32];
  // to_chars writes the shortest digits that read back as the same float, with a point whatever
  // the C locale, and no terminating zero; hence the explicit length below.
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, in_value);
  if (ec != std::errc()) return {};
  return str_decimal_point(std::string_view(buf, static_cast<std::size_t>(p - buf)));
}

std::string util_lang::str_decimal_point(std::string_view in_str_value) const {
  if (in_str_value.empty()) return {};
  // Every point is replaced, so the input must not contain group marks: in German 1.5 becomes 1,5.
  return replace_all(in_str_value, ".", str_mark_decimal_point(settings_lang()));
}

std::string util_lang::str_mark_decimal_point(lang_enum::lang_type in_lang_type) const {
  return in_lang_type == lang_enum::lang_type::GER ? "," : ".";
}

std::string util_lang::str_mark_digit_division(lang_enum::lang_type in_lang_type) const {
  return in_lang_type == lang_enum::lang_type::GER ? "." : ",";
}

std::string util_lang::get_str_equip(bool in_is_equip, int in_name_sub_type) const {
  if (in_is_equip) return in_name_sub_type != 0 ? lang_enum::EQUIP_NOTICE2 : lang_enum::EQUIP_NOTICE;
  return in_name_sub_type != 0 ? lang_enum::UNEQUIP_NOTICE2 : lang_enum::UNEQUIP_NOTICE;
}

std::string util_lang::str_roman(int in_num) const {
  // The limit also keeps the thousands index within 0 to 3. For example, 1994 joins M, CM, XC and
  // IV to MCMXCIV.
  if (in_num < 1 || in_num > 3999) return {};
  static const char* thousands[] = {"", "M", "MM", "MMM"};
  static const char* hundreds[] = {"", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM"};
  static const char* tens[] = {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"};
  static const char* units[] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
  return std::string(thousands[in_num / 1000]) + hundreds[(in_num / 100) % 10] + tens[(in_num / 10) % 10] +
         units[in_num % 10];
}
