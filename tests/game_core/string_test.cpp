// Packed texts (Base64 of a little-endian length and a GZip stream) and the
// small text helpers.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/codec/base64.h"
#include "engine/codec/gzip.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/text/util_string.h"

namespace {
// Texts are packed and unpacked through the shared helper, and the raw bytes between are checked
// against the agreed layout. Packed texts built by hand combine a chosen length field with a
// chosen stream, which reaches failures that compress would never produce. The remaining checks
// pin down the trimming, grouping and wrapping helpers by their exact results.
const util_string& str() { return util_string::instance(); }

// A packed text built by hand: the given length field, then `stream`.
std::string pack_raw(std::int32_t length_field, const engine::byte_buffer& stream) {
  // Unsigned, so a negative length keeps its bit pattern: -5 becomes fb ff ff ff.
  const auto u = static_cast<std::uint32_t>(length_field);
  engine::byte_buffer b = {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
                           static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24)};
  b.insert(b.end(), stream.begin(), stream.end());
  return engine::base64::encode(b);
}
}  // namespace

TEST(util_string, packs_and_unpacks_round_trip) {
  for (std::string text : {std::string("{\"uid\":\"1234\",\"n\":[1,2,3]}"), std::string("캡슐 미로 — ünïcödé ✓"),
                           std::string(5000, 'x') + "끝"}) {
    const std::string packed = str().compress(text);
    ASSERT_FALSE(packed.empty());
    const auto raw = engine::base64::decode(packed);
    ASSERT_TRUE(raw);
    // The length field counts UTF-8 bytes, not characters.
    const std::uint32_t n = raw.value[0] | (raw.value[1] << 8) | (raw.value[2] << 16) | (raw.value[3] << 24);
    // For the last text this is 5003: 5000 letters and one character of 3 bytes.
    EXPECT_EQ(n, text.size());
    // 0x1f 0x8b opens every GZip stream, here right behind the 4 length bytes.
    EXPECT_EQ(raw.value[4], 0x1f);
    EXPECT_EQ(raw.value[5], 0x8b);
    const auto back = str().decompress(packed);
    ASSERT_TRUE(back) << back.error;
    EXPECT_EQ(back.value, text);
  }
  EXPECT_EQ(str().compress(""), "");
  const auto empty = str().decompress("");
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty.value, "");
}

TEST(util_string, unpacking_refuses_what_does_not_check_out) {
  const std::string text = "hello packed world";
  const engine::byte_buffer stream = engine::gzip::compress(text);

  const auto negative = str().decompress(pack_raw(-5, stream));
  // The stream itself is intact, so the empty result comes from the length alone.
  ASSERT_TRUE(negative);  // a negative length is an empty record, as agreed
  EXPECT_EQ(negative.value, "");

  struct kase {
    const char* what;
    std::string packed;
  };
  engine::byte_buffer cut(stream.begin(), stream.begin() + static_cast<long>(stream.size() / 2));
  // The text has 18 bytes, so the first two cases claim 28 and 15: the length must match exactly,
  // not just be large enough.
  const kase bad[] = {
      {"length larger than the content", pack_raw(static_cast<std::int32_t>(text.size() + 10), stream)},
      {"length smaller than the content", pack_raw(static_cast<std::int32_t>(text.size() - 3), stream)},
      {"truncated stream", pack_raw(static_cast<std::int32_t>(text.size()), cut)},
      {"length above the record limit", pack_raw(0x7fffffff, stream)},
      {"no stream at all", pack_raw(4, {})},
      {"shorter than the length field", engine::base64::encode(engine::byte_buffer{1, 2})},
      {"not Base64", "%%%%"},
  };
  for (const auto& k : bad) {
    const auto r = str().decompress(k.packed);
    EXPECT_FALSE(r) << k.what;
    // A failed call must not hand out the part it had already unpacked.
    EXPECT_TRUE(r.value.empty()) << k.what;
  }
}

TEST(util_string, framing_input_and_layout_helpers) {
  EXPECT_EQ(str().check_exception_string("1|ok|\r\n"), "1|ok");
  EXPECT_EQ(str().check_exception_string("\r\n\n1|ok"), "1|ok");
  EXPECT_EQ(str().check_exception_string(""), "");
  EXPECT_EQ(str().check_exception_packet_item("x|/,"), "x");
  // Only the final '|' goes and the '/' it uncovers stays, so trimming is not repeated until no
  // separator is left.
  EXPECT_EQ(str().check_exception_packet_item("a,b,/|"), "a,b,/");
  // A prefix longer than the text cannot match and leaves it unchanged.
  EXPECT_EQ(str().check_exception_string_first("ab", "abc"), "ab");
  EXPECT_EQ(str().check_exception_string_first("abc", "ab"), "c");
  EXPECT_EQ(str().check_exception_string_end("abc", "bc"), "a");
  EXPECT_EQ(str().check_exception_string_end("abc", ""), "abc");
  EXPECT_EQ(str().convert_input_str("<b>"), "b");
  EXPECT_EQ(str().convert_input_str("1+1=2."), "112");
  EXPECT_EQ(str().str_uid_seperate("1234567890123456"), "1234-5678-9012-3456");
  EXPECT_EQ(str().str_uid_seperate("123456"), "1234-56");
  EXPECT_EQ(str().str_uid_seperate(""), "");

  std::string lines;
  // An empty text adds neither a line nor a line break, and the result says so.
  EXPECT_FALSE(str().add_str("", lines));
  EXPECT_TRUE(str().add_str("a", lines));
  EXPECT_TRUE(str().add_str("b", lines));
  EXPECT_EQ(lines, "a\nb");

  EXPECT_EQ(str().wrap_auto("abcdefghijklmnopqrstuvwxy", 10), "abcdefghij\nklmnopqrst\nuvwxy");
  // Tags take no width: the line is full after "abcde", but the break comes behind the tag that
  // follows. The last line holds "klmn", 4 of 5.
  EXPECT_EQ(str().wrap_auto("abcde<color=#FFD961>fghijkl</color>mn", 5), "abcde<color=#FFD961>\nfghij\nkl</color>mn");
  // Counts characters, not bytes; each of these takes 3 bytes in UTF-8.
  EXPECT_EQ(str().wrap_auto("가나다라", 2), "가나\n다라");
  EXPECT_EQ(str().wrap_auto("abc", 0), "");

  // The level text is built from this language entry, so it has to be there first.
  lang_mgr::instance().add_item("LV", "Lv.{0}", false);
  // A maximum of 0 leaves that part out.
  EXPECT_EQ(str().str_lv_max("Pip", 12, 0), "Pip(Lv.12)");
  EXPECT_EQ(str().str_lv_max("Pip", 12, 1000), "Pip(Lv.12/1,000)");
}
