// Nickname rules: whether a text may be a player's nickname and, when it may
// not, which error the player sees.
#pragma once

#include <string>
#include <string_view>

namespace ns_nickname {

struct nickname_enum {
  // Limits in 16-bit text units (what the name field counts).
  static constexpr int LENGTH_MIN = 1;
  static constexpr int LENGTH_MAX = 16;
  enum class CHECK_RESULT : int {
    SUCC = 0,
    ERROR_EMPTY = 1,
    ERROR_FORBIDDEN = 2,
    ERROR_SPACE = 3,
    ERROR_LENGTH = 4,
    ERROR_SPECIAL_CHARACTER = 5,
  };
};

// The verdict on a nickname (first failing rule wins): empty, length, a space
// after the first character, a character that is no letter or digit of any
// script (Thai marks and combining accents allowed), a forbidden word
// (reported in upper case through out_forbidden, else empty). The nickname
// popup calls this while the player types and before it confirms.
nickname_enum::CHECK_RESULT check_nickname(std::string_view in_str, std::string* out_str_forbidden = nullptr);

class nickname_mgr {
 public:
  static constexpr const char* TAG = "ns_lang_forbidden.nickname_mgr";
  static nickname_mgr& instance();

  nickname_enum::CHECK_RESULT check_exception(std::string_view in_str, std::string& out_str_forbidden) const;
  // True for an acceptable nickname; otherwise shows the error toast that
  // matches the verdict and returns false.
  bool check_enable(std::string_view in_str) const;
  // The forbidden-word toast with the word coloured; false for an empty word.
  bool show_error_forbidden(const std::string& in_word) const;

 private:
  nickname_mgr() = default;
};

}  // namespace ns_nickname
