// What the core utilities read from the rest of the core: the settings
// language and its marks, text lookup, game speed, and the float reader of
// the argument-list rules. One place, so the utilities stay small.
#pragma once

#include <string>
#include <string_view>

namespace core_env {

// Language numbers as lang_enum::lang_type holds them.
constexpr int LANG_ENG = 0;
constexpr int LANG_KR = 1;
constexpr int LANG_JP = 4;
constexpr int LANG_GER = 5;
constexpr int LANG_FR = 6;

int current_lang();
// "," for German, "." otherwise.
std::string decimal_mark(int lang);
// "." for German, "," otherwise.
std::string group_mark(int lang);
// Apostrophe pairs replaced by the language's quotation marks.
std::string convert_lang(std::string_view text);
// The text of a language key; empty when the key has none.
std::string get_text(std::string_view key);
// A decimal number in the invariant form, or the default.
float to_float(std::string_view text, float def);

}  // namespace core_env
