/*
 * Tests text handling on UTF-8 strings: validation, lengths, case and regular expressions. A
 * pattern is compiled first, and the result has to be checked before its value is used for
 * matching, searching or replacing. Positions are reported in UTF-8 bytes, so they can index the
 * original std::string.
 */
#include <gtest/gtest.h>

#include "engine/codec/unicode.h"

namespace {

namespace unicode = engine::unicode;

TEST(Utf8, Validation) {
  EXPECT_TRUE(unicode::is_valid_utf8(""));
  EXPECT_TRUE(unicode::is_valid_utf8("plain ascii"));
  EXPECT_TRUE(unicode::is_valid_utf8("캡슐 미로 ไทย 😀"));
  // Each entry breaks a different rule of UTF-8, so a validator that only counts continuation
  // bytes would let some through.
  const char* bad[] = {
      "\x80",              // lone continuation
      "\xC0\xAF",          // overlong '/'
      "\xE0\x80\xAF",      // overlong, 3 bytes
      "\xED\xA0\x80",      // UTF-16 surrogate
      "\xF4\x90\x80\x80",  // above U+10FFFF
      "\xEC\xBA",          // truncated Hangul syllable
      "\xFF",
  };
  for (const char* s : bad) EXPECT_FALSE(unicode::is_valid_utf8(s)) << s;
}

TEST(Utf8, LengthsAndCase) {
  EXPECT_EQ(unicode::code_point_count("캡슐 미로"), 5u);
  EXPECT_EQ(unicode::code_point_count("a😀"), 2u);
  EXPECT_EQ(unicode::utf16_length("a😀"), 3u);  // a surrogate pair
  // A bad byte counts as one code point. The literal is in two pieces because "\xFFb" would be
  // read as one longer hex escape.
  EXPECT_EQ(unicode::code_point_count("a\xFF" "b"), 3u);
  // Upper case can be longer than the source, as ß becomes SS, so the mapping cannot work in place
  // letter by letter.
  EXPECT_EQ(unicode::to_upper("straße ärger"), "STRASSE ÄRGER");
  EXPECT_EQ(unicode::to_upper("캡슐 abc"), "캡슐 ABC");  // Hangul has no case
  EXPECT_EQ(unicode::to_lower("ÄRGER"), "ärger");
  // Turkish pairs i with a dotted capital, so the result depends on the language passed.
  EXPECT_EQ(unicode::to_upper("i", "tr"), "İ");
}

TEST(Pattern, LetterAndDigitClassesCoverKoreanAndThai) {
  // The Thai range is needed besides \p{L}, because Thai vowel signs written above a consonant, as
  // in สวัสดี, are marks and not letters. The plus sign is what turns the empty name away.
  const auto p = unicode::pattern::compile(R"(^[\p{L}\p{N}\u0E00-\u0E7F\u0300-\u036F]+$)");
  ASSERT_TRUE(p.ok()) << p.error;
  const std::pair<const char*, bool> cases[] = {
      {"트레이너", true}, {"trainer7", true}, {"สวัสดี", true}, {"名前", true}, {"١٢٣", true},
      {"a b", false},     {"_name", false},   {"#1", false},    {"", false},   {"캡\xFF", false},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(p.value.match_whole(text), expected) << text;
}

TEST(Pattern, SearchGivesUtf8Offsets) {
  const auto p = unicode::pattern::compile(R"(\p{Nd}+)");
  ASSERT_TRUE(p.ok());
  const auto m = p.value.search("레벨 😀 42 달성");
  ASSERT_TRUE(m.has_value());
  EXPECT_EQ(m->text, "42");
  // Two syllables, a space, the emoji and a space take 6 + 1 + 4 + 1 = 12 bytes; counted in UTF-16
  // units it would be 6.
  EXPECT_EQ(m->offset, std::string("레벨 😀 ").size());
  EXPECT_EQ(m->length, 2u);
  EXPECT_FALSE(p.value.search("숫자 없음").has_value());
}

TEST(Pattern, ReplaceAllWithGroupsOrLiterally) {
  const auto p = unicode::pattern::compile(R"((\p{L}+)=(\p{Nd}+))");
  ASSERT_TRUE(p.ok());
  EXPECT_EQ(p.value.replace_all("골드=10, gem=3", "$2:$1"), "10:골드, 3:gem");
  // With true as the last argument the replacement is literal, so $1 and the backslash are kept as
  // typed.
  EXPECT_EQ(p.value.replace_all("a=1", "$1\\$", true), "$1\\$");

  const auto ci = unicode::pattern::compile("capsule", {.case_insensitive = true});
  ASSERT_TRUE(ci.ok());
  EXPECT_TRUE(ci.value.match_whole("CaPsUlE"));
}

TEST(Pattern, CompileErrorsAndEmptyPattern) {
  const auto bad = unicode::pattern::compile("([a-z");
  EXPECT_FALSE(bad.ok());
  // A failed compile leaves a pattern that is not valid. A default-made one, below, matches
  // nothing and returns the text unchanged.
  EXPECT_FALSE(bad.value.valid());
  const unicode::pattern empty;
  EXPECT_FALSE(empty.match_whole("x"));
  EXPECT_FALSE(empty.search("x").has_value());
  EXPECT_EQ(empty.replace_all("x", "y"), "x");
}

}  // namespace
