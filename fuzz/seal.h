// Wraps fuzz input in a record envelope whose checksum is right, so that the
// fuzzer reaches the record readers behind the check.
#pragma once

#include <cstdint>
#include <string_view>

#include <zlib.h>

#include "engine/codec/bytes.h"
#include "game/core/records/saved_record.h"

namespace cm_fuzz {

inline engine::byte_buffer seal(std::string_view type, std::uint16_t version, engine::byte_view payload) {
  record_writer head;
  for (char c : std::string_view("CMSR")) head.write_u8(static_cast<std::uint8_t>(c));
  head.write_u16(saved_record::FORMAT_VERSION);
  head.write_u16(static_cast<std::uint16_t>(type.size()));
  for (char c : type) head.write_u8(static_cast<std::uint8_t>(c));
  head.write_u16(version);
  head.write_u32(static_cast<std::uint32_t>(payload.size()));
  engine::byte_buffer out = head.take();
  uLong c = crc32(0L, Z_NULL, 0);
  c = crc32(c, out.data() + 4, static_cast<uInt>(out.size() - 4));
  c = crc32(c, payload.data(), static_cast<uInt>(payload.size()));
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((c >> (8 * i)) & 0xffu));
  out.insert(out.end(), payload.begin(), payload.end());
  return out;
}

}  // namespace cm_fuzz
