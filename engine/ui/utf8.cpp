/*
 * Decodes and encodes UTF-8 and steps through byte strings one code point at a time. Stepping
 * rests on decode: next takes its length from it, and snap, count and offset_of walk with next
 * from byte 0, so they agree on boundaries even in malformed text, at a cost that grows with the
 * distance walked. Only prev looks backwards, using decode to confirm what it found.
 */
#include "engine/ui/utf8.h"

namespace engine::ui::utf8 {

namespace {
bool is_cont(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

// At or past the end this returns 0 with length 0; a NUL byte in the text also returns 0 but with
// length 1, so only the length tells them apart.
char32_t decode(std::string_view s, std::size_t i, std::size_t* len) {
  auto fail = [&]() {
    if (len) *len = 1;
    return static_cast<char32_t>(0xFFFD);
  };
  if (i >= s.size()) {
    if (len) *len = 0;
    return 0;
  }
  const auto c0 = static_cast<unsigned char>(s[i]);
  if (c0 < 0x80) {
    if (len) *len = 1;
    return c0;
  }
  std::size_t n;
  char32_t cp;
  if ((c0 & 0xE0) == 0xC0) {
    n = 2;
    cp = c0 & 0x1F;
  } else if ((c0 & 0xF0) == 0xE0) {
    n = 3;
    cp = c0 & 0x0F;
  } else if ((c0 & 0xF8) == 0xF0) {
    n = 4;
    cp = c0 & 0x07;
  } else {
    return fail();
  }
  if (i + n > s.size()) return fail();
  // Each continuation byte adds six low bits: E2 82 AC goes 0x02, 0x82, 0x20AC.
  for (std::size_t k = 1; k < n; ++k) {
    const auto c = static_cast<unsigned char>(s[i + k]);
    if (!is_cont(c)) return fail();
    cp = (cp << 6) | (c & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are malformed.
  if ((n == 2 && cp < 0x80) || (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000) || cp > 0x10FFFF ||
      (cp >= 0xD800 && cp <= 0xDFFF))
    return fail();
  if (len) *len = n;
  return cp;
}

void append(std::string& out, char32_t cp) {
  // Values UTF-8 cannot carry become U+FFFD, so decode accepts whatever is written here.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string encode(char32_t cp) {
  std::string s;
  append(s, cp);
  return s;
}

std::size_t next(std::string_view s, std::size_t i) {
  if (i >= s.size()) return s.size();
  std::size_t len = 1;
  decode(s, i, &len);
  // The step is at least one byte, which the loops built on next need in order to end.
  return i + (len == 0 ? 1 : len);
}

std::size_t prev(std::string_view s, std::size_t i) {
  if (i == 0) return 0;
  if (i > s.size()) i = s.size();
  // Step back over at most three continuation bytes, then check that the
  // sequence found really spans up to `i`; otherwise the byte stands alone.
  std::size_t j = i - 1;
  int steps = 0;
  while (j > 0 && steps < 3 && is_cont(static_cast<unsigned char>(s[j]))) {
    --j;
    ++steps;
  }
  std::size_t len = 1;
  decode(s, j, &len);
  // With C3 A9 80 and i = 3, j reaches 0 but decode spans only 2 bytes, so the stray 80 stands
  // alone and the result is 2.
  return j + len == i ? j : i - 1;
}

std::size_t snap(std::string_view s, std::size_t i) {
  if (i >= s.size()) return s.size();
  std::size_t b = 0;
  while (true) {
    const std::size_t n = next(s, b);
    if (n > i) return b;
    b = n;
  }
}

std::size_t count(std::string_view s) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size(); i = next(s, i)) ++n;
  return n;
}

std::size_t offset_of(std::string_view s, std::size_t n) {
  std::size_t i = 0;
  while (n > 0 && i < s.size()) {
    i = next(s, i);
    --n;
  }
  return i;
}

// offset_of stays within s.size(), so substr cannot throw; the result views the storage of `s` and
// must not outlive it.
std::string_view truncate(std::string_view s, std::size_t n) { return s.substr(0, offset_of(s, n)); }

// Precomposed syllables, conjoining jamo and compatibility jamo, so a lone consonant such as
// U+3131 counts too.
bool is_hangul(char32_t cp) {
  return (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x3130 && cp <= 0x318F);
}

}  // namespace engine::ui::utf8
