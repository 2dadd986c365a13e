// UTF-8 helpers for text editing: code-point stepping and counting. Editing
// works on byte offsets that always sit on code-point boundaries, so a
// backspace removes a whole character (a Hangul syllable is three bytes).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::ui::utf8 {

// Decodes the code point at byte `i`; sets `len` to its byte length. A
// malformed byte decodes as U+FFFD with length 1.
char32_t decode(std::string_view s, std::size_t i, std::size_t* len = nullptr);
void append(std::string& out, char32_t cp);
std::string encode(char32_t cp);

// Byte offset of the next / previous code-point boundary from `i`.
std::size_t next(std::string_view s, std::size_t i);
std::size_t prev(std::string_view s, std::size_t i);
// Moves `i` back onto a boundary if it points into the middle of a character.
std::size_t snap(std::string_view s, std::size_t i);

std::size_t count(std::string_view s);
// Byte offset of code point number `n` (clamped to the end).
std::size_t offset_of(std::string_view s, std::size_t n);
// The first `n` code points of `s`.
std::string_view truncate(std::string_view s, std::size_t n);

bool is_hangul(char32_t cp);

}  // namespace engine::ui::utf8
