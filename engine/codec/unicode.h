// UTF-8 text helpers and Unicode-aware regular expressions through ICU.
//
// std::regex knows nothing of Unicode classes; ICU patterns understand
// \p{L} (any letter), \p{N} / \p{Nd} (numbers / decimal digits), \uXXXX
// ranges and the rest of ICU's syntax. All texts in and out are UTF-8.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/codec/bytes.h"

namespace engine::unicode {

// True when `text` is well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF).
bool is_valid_utf8(std::string_view text);
// Number of code points; each malformed byte counts as one.
std::size_t code_point_count(std::string_view text);
// Length in UTF-16 code units (what many text limits count).
std::size_t utf16_length(std::string_view text);
// Full Unicode upper-casing (e.g. "ß" -> "SS"); `locale` empty means the
// language-neutral root rules. Malformed bytes become U+FFFD.
std::string to_upper(std::string_view text, const char* locale = "");
std::string to_lower(std::string_view text, const char* locale = "");

// One match, as UTF-8 byte offsets into the searched text.
struct match {
  std::size_t offset = 0;
  std::size_t length = 0;
  std::string text;
};

// A compiled ICU regular expression. Malformed bytes in searched texts are
// read as U+FFFD, which matches no letter or digit class.
class pattern {
 public:
  struct options {
    bool case_insensitive = false;
  };

  // Compiles; the error names the position of the fault in the pattern.
  static codec_result<pattern> compile(std::string_view utf8_pattern, options opt);
  static codec_result<pattern> compile(std::string_view utf8_pattern) { return compile(utf8_pattern, options{}); }

  pattern();
  pattern(pattern&&) noexcept;
  pattern& operator=(pattern&&) noexcept;
  ~pattern();

  // False for a default-constructed (empty) pattern.
  bool valid() const { return impl_ != nullptr; }

  // The whole text matches.
  bool match_whole(std::string_view text) const;
  // The first match anywhere in the text.
  std::optional<match> search(std::string_view text) const;
  // Every match replaced by `replacement`, in which $1.. name groups and a
  // backslash escapes the next character. With `literal` the replacement is
  // inserted as written.
  std::string replace_all(std::string_view text, std::string_view replacement, bool literal = false) const;

 private:
  struct impl;
  std::unique_ptr<impl> impl_;
};

}  // namespace engine::unicode
