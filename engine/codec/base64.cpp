/*
 * Turns bytes into padded Base64 text and back, using one alphabet for both directions: encoding
 * indexes it, and decoding uses a reverse table built from it at compile time. Both directions
 * pack bits into a 32-bit integer, three bytes against four characters, and treat the shorter last
 * group separately. Decoding reports the first problem it finds as a failure and never returns
 * partial output.
 */
#include "engine/codec/base64.h"

#include <array>

namespace engine::base64 {
namespace {

constexpr char k_alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Maps each byte value to its 6-bit number, or -1 outside the alphabet. The loop stops at 64 so
// that the string's terminating zero does not become a valid character.
constexpr std::array<std::int8_t, 256> make_reverse() {
  std::array<std::int8_t, 256> t{};
  for (auto& v : t) v = -1;
  for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(k_alphabet[i])] = static_cast<std::int8_t>(i);
  return t;
}
constexpr auto k_reverse = make_reverse();

}  // namespace

std::string encode(byte_view data) {
  std::string out;
  out.reserve((data.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= data.size(); i += 3) {
    const std::uint32_t v = (std::uint32_t{data[i]} << 16) | (std::uint32_t{data[i + 1]} << 8) | data[i + 2];
    out += k_alphabet[(v >> 18) & 63];
    out += k_alphabet[(v >> 12) & 63];
    out += k_alphabet[(v >> 6) & 63];
    out += k_alphabet[v & 63];
  }
  const std::size_t rest = data.size() - i;
  // One byte gives 8 bits, padded with zeros to 12: 0x41 becomes 16 and 16, so "QQ==".
  if (rest == 1) {
    const std::uint32_t v = std::uint32_t{data[i]} << 16;
    out += k_alphabet[(v >> 18) & 63];
    out += k_alphabet[(v >> 12) & 63];
    out += "==";
  } else if (rest == 2) {
    const std::uint32_t v = (std::uint32_t{data[i]} << 16) | (std::uint32_t{data[i + 1]} << 8);
    out += k_alphabet[(v >> 18) & 63];
    out += k_alphabet[(v >> 12) & 63];
    out += k_alphabet[(v >> 6) & 63];
    out += '=';
  }
  return out;
}

codec_result<byte_buffer> decode(std::string_view text) {
  using result = codec_result<byte_buffer>;
  if (text.size() % 4 != 0) return result::failure("base64: length is not a multiple of 4");
  std::size_t pad = 0;
  if (!text.empty() && text.back() == '=') pad = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;

  byte_buffer out;
  out.reserve(text.size() / 4 * 3);
  const std::size_t body = text.size() - pad;
  std::uint32_t acc = 0;
  for (std::size_t i = 0; i < body; ++i) {
    // The unsigned cast keeps bytes above 127 from becoming negative indexes.
    const auto c = static_cast<unsigned char>(text[i]);
    const int v = k_reverse[c];
    if (v < 0) {
      return result::failure(c == '=' ? "base64: misplaced padding at offset " + std::to_string(i)
                                      : "base64: invalid character at offset " + std::to_string(i));
    }
    acc = (acc << 6) | static_cast<std::uint32_t>(v);
    if (i % 4 == 3) {
      out.push_back(static_cast<std::uint8_t>(acc >> 16));
      out.push_back(static_cast<std::uint8_t>(acc >> 8));
      out.push_back(static_cast<std::uint8_t>(acc));
      acc = 0;
    }
  }
  if (pad == 2) {  // 2 characters = 12 bits carry one byte; 4 bits must be zero
    // "QQ==" leaves acc at 0x410: the low four bits are zero and the shift yields 0x41. "QR=="
    // leaves 0x411 and is refused.
    if (acc & 0x0f) return result::failure("base64: non-zero bits before the padding");
    out.push_back(static_cast<std::uint8_t>(acc >> 4));
  } else if (pad == 1) {  // 3 characters = 18 bits carry two bytes; 2 bits must be zero
    if (acc & 0x03) return result::failure("base64: non-zero bits before the padding");
    out.push_back(static_cast<std::uint8_t>(acc >> 10));
    out.push_back(static_cast<std::uint8_t>(acc >> 2));
  }
  return result::success(std::move(out));
}

}  // namespace engine::base64
