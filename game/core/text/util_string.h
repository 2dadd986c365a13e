// The text singleton of the core: packing a long text (a saved record in
// JSON) into a short transport text and back, cleaning server answers and
// chat input, grouping a user id, joining lines and wrapping text while
// leaving rich-text tags intact.
//
// Packed form: standard Base64 of [signed 32-bit little-endian byte count of
// the UTF-8 text][GZip stream of those bytes].
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/codec/bytes.h"

class util_string {
 public:
  static constexpr const char* TAG = "util_string";
  // The largest text a packed record may unpack to. The length field comes
  // from outside (a server answer), so it is never trusted beyond this.
  static constexpr std::size_t MAX_UNPACKED_BYTES = 16u * 1024u * 1024u;

  static util_string& instance();

  // The packed text; empty for an empty source.
  std::string compress(std::string_view source) const;
  // The unpacked text. Empty source and a negative length field give an
  // empty text; anything malformed (not Base64, under four bytes, a broken
  // or cut stream, an inflated size other than the length field, a length
  // above `max_unpacked`, text that is not UTF-8) is a failure. A length
  // above the cap is refused before anything is inflated.
  engine::codec_result<std::string> decompress(std::string_view source,
                                               std::size_t max_unpacked = MAX_UNPACKED_BYTES) const;

  std::string check_exception_string(std::string_view in_str) const;
  std::string check_exception_packet_item(std::string_view in_str) const;
  std::string check_exception_string_first(std::string_view in_str, std::string_view in_str_check) const;
  std::string check_exception_string_end(std::string_view in_str, std::string_view in_str_check) const;
  std::string convert_input_str(std::string_view in_str) const;
  // Groups of four characters joined by "-"; a short last group when the
  // length is not a multiple of four.
  std::string str_uid_seperate(std::string_view in_uid) const;
  bool add_str(std::string_view in_str, std::string& out_str) const;
  // A line break every in_size_per_line visible characters; tags not counted.
  std::string wrap_auto(std::string_view in_str, int in_size_per_line = 10) const;
  std::string str_lv_max(std::string_view in_name, std::int64_t in_lv, std::int64_t in_lv_max) const;

 private:
  util_string() = default;
};
