// Byte buffers and the result type shared by the codec functions.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using byte_buffer = std::vector<std::uint8_t>;
using byte_view = std::span<const std::uint8_t>;

// Views the bytes of a text without copying.
inline byte_view as_bytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
// Copies bytes into a text (no validation; see unicode::is_valid_utf8).
inline std::string to_string(byte_view data) {
  return {reinterpret_cast<const char*>(data.data()), data.size()};
}

// A value or a reason why there is none. `error` is empty exactly on success.
template <class T>
struct codec_result {
  T value{};
  std::string error;

  bool ok() const { return error.empty(); }
  explicit operator bool() const { return ok(); }

  static codec_result success(T v) { return {std::move(v), {}}; }
  static codec_result failure(std::string why) {
    if (why.empty()) why = "unknown error";
    return {T{}, std::move(why)};
  }
};

}  // namespace engine
