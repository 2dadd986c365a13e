#include <gtest/gtest.h>

#include "engine/codec/base64.h"

namespace {

using engine::base64::decode;
using engine::base64::encode;

TEST(Base64, Rfc4648VectorsRoundTrip) {
  const std::pair<const char*, const char*> vectors[] = {
      {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, coded] : vectors) {
    EXPECT_EQ(encode(std::string_view(plain)), coded);
    const auto back = decode(coded);
    ASSERT_TRUE(back.ok()) << coded << ": " << back.error;
    EXPECT_EQ(engine::to_string(back.value), plain);
  }
}

TEST(Base64, AllByteValuesRoundTrip) {
  engine::byte_buffer all(256);
  for (int i = 0; i < 256; ++i) all[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
  const std::string text = encode(all);
  EXPECT_EQ(text.size(), 344u);  // 4 * ceil(256 / 3)
  const auto back = decode(text);
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(back.value, all);
}

TEST(Base64, StrictDecodingRejectsMalformedText) {
  const char* bad[] = {
      "Zg",        // missing padding
      "Zg=",       // length not a multiple of 4
      "Z===",      // too much padding
      "====",      // padding only
      "Zg==Zg==",  // padding in the middle
      "Zm9v YmFy", // white space
      "Zm9v\nYmFy",
      "Zm-_",      // URL-safe alphabet
      "Zm9*",      // foreign character
      "Zh==",      // non-zero bits under the padding
      "Zm9=",      // non-zero bits under the padding
  };
  for (const char* text : bad) {
    const auto r = decode(text);
    EXPECT_FALSE(r.ok()) << '"' << text << "\" decoded";
    EXPECT_FALSE(r.error.empty());
  }
}

}  // namespace
