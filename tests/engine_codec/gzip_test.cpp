/*
 * Packs text in memory, then unpacks it whole, cut short, altered or followed by other bytes.
 * decompress takes an upper limit for the output, while decompress_exact takes the one size it
 * accepts. A failure is reported in the result, and a truncated stream must not hand back the part
 * already unpacked.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/codec/gzip.h"

namespace {

// Long and repetitive, so that it packs to under a quarter of its size, with Hangul to bring in
// bytes above 0x7F.
std::string sample_text() {
  std::string s;
  for (int i = 0; i < 400; ++i) s += "capsule " + std::to_string(i) + " 캡슐 미로\n";
  return s;
}

TEST(Gzip, RoundTripWritesGzipFormat) {
  const std::string text = sample_text();
  const engine::byte_buffer packed = engine::gzip::compress(text);
  // A gzip member has a 10-byte header and an 8-byte trailer, so anything shorter than 18 is
  // malformed.
  ASSERT_GE(packed.size(), 18u);
  EXPECT_EQ(packed[0], 0x1f);  // RFC 1952 magic
  EXPECT_EQ(packed[1], 0x8b);
  EXPECT_LT(packed.size(), text.size() / 4);

  // The limit equals the text's length, so output that just reaches it has to pass.
  const auto back = engine::gzip::decompress(packed, text.size());
  ASSERT_TRUE(back.ok()) << back.error;
  EXPECT_EQ(engine::to_string(back.value), text);

  const auto exact = engine::gzip::decompress_exact(packed, text.size());
  ASSERT_TRUE(exact.ok()) << exact.error;
  EXPECT_EQ(exact.value, back.value);
}

TEST(Gzip, EmptyTextRoundTrips) {
  const auto packed = engine::gzip::compress(std::string_view());
  const auto back = engine::gzip::decompress_exact(packed, 0);
  ASSERT_TRUE(back.ok()) << back.error;
  EXPECT_TRUE(back.value.empty());
}

// The gzip format lets members follow one another, and their contents are joined. Stopping after
// the first would lose "def" without an error.
TEST(Gzip, ConcatenatedMembersAreOneStream) {
  auto packed = engine::gzip::compress(std::string_view("abc"));
  const auto second = engine::gzip::compress(std::string_view("def"));
  packed.insert(packed.end(), second.begin(), second.end());
  const auto back = engine::gzip::decompress(packed, 100);
  ASSERT_TRUE(back.ok()) << back.error;
  EXPECT_EQ(engine::to_string(back.value), "abcdef");
}

TEST(Gzip, TruncatedStreamFailsAtEveryCut) {
  const std::string text = sample_text();
  const auto packed = engine::gzip::compress(text);
  // From an empty input, through the bare 10-byte header, to the trailer. Cutting 8 bytes leaves
  // all the compressed data but no checksum or length, and that must fail too.
  for (std::size_t cut : {std::size_t{0}, std::size_t{1}, std::size_t{10}, packed.size() / 2, packed.size() - 8,
                          packed.size() - 1}) {
    const auto r = engine::gzip::decompress(engine::byte_view(packed).first(cut), text.size());
    EXPECT_FALSE(r.ok()) << "cut at " << cut;
    EXPECT_TRUE(r.value.empty());
  }
}

TEST(Gzip, CorruptDataFails) {
  const auto packed = engine::gzip::compress(sample_text());
  auto bad_body = packed;
  bad_body.at(bad_body.size() / 2) ^= 0x55;
  auto bad_crc = packed;
  // The trailer's last four bytes are the length and the four before them the CRC, so the sixth
  // from the end lies in the CRC.
  bad_crc.at(bad_crc.size() - 6) ^= 0x01;  // CRC-32 of the trailer
  auto bad_magic = packed;
  bad_magic[0] = 0x78;  // a zlib header is not gzip
  const std::string text_not_gzip = "this is plain text, not compressed at all";
  for (const auto& data : {bad_body, bad_crc, bad_magic, engine::byte_buffer(text_not_gzip.begin(), text_not_gzip.end())}) {
    // The limit of 1 MiB is far above the sample's size, so it cannot be what makes these fail.
    EXPECT_FALSE(engine::gzip::decompress(data, 1u << 20).ok());
  }
}

TEST(Gzip, TrailingBytesAfterTheStreamFail) {
  auto packed = engine::gzip::compress(std::string_view("abc"));
  // Another member would have to begin with 1f 8b, so zeros cannot pass as one.
  packed.insert(packed.end(), 16, 0);  // zero padding after the member
  EXPECT_FALSE(engine::gzip::decompress(packed, 100).ok());
}

TEST(Gzip, SizeOtherThanExpectedFails) {
  const auto packed = engine::gzip::compress(std::string_view("abc"));
  // A length field that claims more than the content (padding) or less
  // (cutting) must not be accepted.
  EXPECT_FALSE(engine::gzip::decompress_exact(packed, 4).ok());
  EXPECT_FALSE(engine::gzip::decompress_exact(packed, 1u << 30).ok());
  EXPECT_FALSE(engine::gzip::decompress_exact(packed, 2).ok());
  EXPECT_TRUE(engine::gzip::decompress_exact(packed, 3).ok());
}

TEST(Gzip, OutputAboveTheCapFailsWithoutInflatingItAll) {
  // 16 MiB of zeros packs into about 16 KiB: a small input that expands a lot.
  const engine::byte_buffer zeros(16u << 20, 0);
  const auto bomb = engine::gzip::compress(zeros);
  // Makes sure the input really is small, so that the failure below is due to the output's size.
  ASSERT_LT(bomb.size(), 64u * 1024u);
  const auto r = engine::gzip::decompress(bomb, 1u << 20);
  EXPECT_FALSE(r.ok());
  // The message has to name the limit, which tells this case from damaged data.
  EXPECT_NE(r.error.find("limit"), std::string::npos) << r.error;

  // The limit is inclusive: four bytes fit a limit of 4 and five do not.
  const auto at_cap = engine::gzip::decompress(engine::gzip::compress(std::string_view("abcd")), 4);
  EXPECT_TRUE(at_cap.ok());
  EXPECT_FALSE(engine::gzip::decompress(engine::gzip::compress(std::string_view("abcde")), 4).ok());
}

}  // namespace
