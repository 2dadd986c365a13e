/*
 * Forwards each request to the singleton that owns the answer, so the utilities need only
 * core_env.h and plain types. Nothing is cached here: current_lang asks for the language anew on
 * each call.
 */
#include "game/core/core_env.h"

#include "game/core/game_info_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/lang/util_lang.h"
#include "game/core/util_convert.h"

namespace core_env {

namespace {
// The number is not range-checked, so the LANG_ constants must stay equal to the enum's values.
lang_enum::lang_type as_lang(int lang) { return static_cast<lang_enum::lang_type>(lang); }
}  // namespace

int current_lang() { return static_cast<int>(game_info_mgr::instance().lang_type()); }

std::string decimal_mark(int lang) { return util_lang::instance().str_mark_decimal_point(as_lang(lang)); }
std::string group_mark(int lang) { return util_lang::instance().str_mark_digit_division(as_lang(lang)); }
std::string convert_lang(std::string_view text) { return util_lang::instance().convert_lang(text); }
std::string get_text(std::string_view key) { return lang_mgr::instance().get_text(key); }
float to_float(std::string_view text, float def) { return util_convert::instance().convert_to_float(text, def); }

}  // namespace core_env
