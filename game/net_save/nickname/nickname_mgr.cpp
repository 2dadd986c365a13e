/*
 * Judges a nickname through a chain of rules and turns a refusal into a toast. check_nickname
 * holds all the rules and has no state of its own, while the manager's methods wrap it and choose
 * the message. A forbidden word takes a separate path, because its toast shows the offending word
 * in colour; the other refusals get a fixed message for their verdict.
 */
#include "game/net_save/nickname/nickname_mgr.h"

#include "engine/codec/unicode.h"
#include "game/core/lang/lang_forbidden.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/palette/palette.h"
#include "game/core/text/util_mgr_format.h"
#include "game/ui/notice/notice.h"
#include "game/net_save/account_screens/nickname_make_popup.h"

namespace ns_nickname {

namespace {

using result = nickname_enum::CHECK_RESULT;

// Letters and digits of every script, the Thai block and the combining
// diacritical marks; nothing else.
const engine::unicode::pattern& allowed_pattern() {
  // Compiled once and shared by later calls, since the check runs while the player types.
  static const engine::unicode::pattern p = [] {
    auto r = engine::unicode::pattern::compile("^[\\p{L}\\p{N}\\u0E00-\\u0E7F\\u0300-\\u036F]+$");
    return r ? std::move(r.value) : engine::unicode::pattern();
  }();
  return p;
}

}  // namespace

nickname_enum::CHECK_RESULT check_nickname(std::string_view in_str, std::string* out_str_forbidden) {
  // Cleared up front, so a word from an earlier check cannot survive a verdict that has no word.
  if (out_str_forbidden) out_str_forbidden->clear();
  if (in_str.empty()) return result::ERROR_EMPTY;
  // Malformed UTF-8 is no name at all: it cannot be shown or compared.
  if (!engine::unicode::is_valid_utf8(in_str)) return result::ERROR_SPECIAL_CHARACTER;
  // Counted in UTF-16 units, not bytes or visible characters: a letter outside the basic plane
  // counts as two, so nine of them make 18 and are too long.
  const std::size_t len = engine::unicode::utf16_length(in_str);
  if (len < static_cast<std::size_t>(nickname_enum::LENGTH_MIN) ||
      len > static_cast<std::size_t>(nickname_enum::LENGTH_MAX))
    return result::ERROR_LENGTH;
  // A leading space is left to the character rule below.
  if (in_str.find(' ', 1) != std::string_view::npos) return result::ERROR_SPACE;
  const auto& p = allowed_pattern();
  // If the pattern did not compile, names are refused here instead of passing unchecked.
  if (!p.valid() || !p.match_whole(in_str)) return result::ERROR_SPECIAL_CHARACTER;
  const std::string word = ns_lang_forbidden::lang_forbidden_mgr::instance().find_str(in_str);
  if (!word.empty()) {
    if (out_str_forbidden) *out_str_forbidden = word;
    return result::ERROR_FORBIDDEN;
  }
  return result::SUCC;
}

nickname_mgr& nickname_mgr::instance() {
  static nickname_mgr inst;
  return inst;
}

nickname_enum::CHECK_RESULT nickname_mgr::check_exception(std::string_view in_str,
                                                          std::string& out_str_forbidden) const {
  return check_nickname(in_str, &out_str_forbidden);
}

bool nickname_mgr::check_enable(std::string_view in_str) const {
  std::string word;
  const result r = check_exception(in_str, word);
  if (r == result::SUCC) return true;
  if (r == result::ERROR_FORBIDDEN) {
    show_error_forbidden(word);
    return false;
  }
  // The toast names the rule the name broke.
  ns_notice::notice_mgr::instance().show_error_notice_using_str(
      ns_account::nickname_rules::message(static_cast<ns_account::nickname_rules::nickname_enum::CHECK_RESULT>(r), ""));
  return false;
}

bool nickname_mgr::show_error_forbidden(const std::string& in_word) const {
  if (in_word.empty()) return false;
  std::string text = lang_mgr::instance().get_text("NICKNAME_ERROR_FORBIDDEN");
  const std::string coloured = util_mgr_format::instance().str_color(in_word, ns_palette::HEX_LIGHT_GOLD);
  // Replaces the first placeholder; 3 is the length of "{0}". A text without one is shown
  // unchanged, without the word.
  if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, coloured);
  return ns_notice::notice_mgr::instance().show_error_notice_using_str(text);
}

}  // namespace ns_nickname
