/*
 * Turns records into checksummed bytes and back. For encoding, the record writes its fields into a
 * payload, and encode_as puts the header and checksum in front of it. For decoding, peek checks
 * the envelope, judge_envelope checks type and version, and only then does the record read its
 * fields. The reader keeps its position and first error through a whole pass, so fields can be
 * read in a row and ok() asked once at the end.
 */
#include "game/core/records/saved_record.h"

#include <cstring>

#include <zlib.h>

void record_writer::write_u16(std::uint16_t v) {
  bytes_.push_back(static_cast<std::uint8_t>(v & 0xffu));
  bytes_.push_back(static_cast<std::uint8_t>(v >> 8));
}

void record_writer::write_u32(std::uint32_t v) {
  // Shifting gives the same bytes on any machine: 0x01020304 goes out as 04 03 02 01.
  for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xffu));
}

void record_writer::write_i64(std::int64_t v) {
  const auto u = static_cast<std::uint64_t>(v);
  for (int i = 0; i < 8; ++i) bytes_.push_back(static_cast<std::uint8_t>((u >> (8 * i)) & 0xffu));
}

void record_writer::write_f32(float v) {
  std::uint32_t u;
  // Copies the bit pattern rather than converting the value, so fractions survive exactly.
  std::memcpy(&u, &v, 4);
  write_u32(u);
}

void record_writer::write_f64(double v) {
  std::int64_t u;
  std::memcpy(&u, &v, 8);
  write_i64(u);
}

void record_writer::write_text(std::string_view v) {
  write_u32(static_cast<std::uint32_t>(v.size()));
  bytes_.insert(bytes_.end(), v.begin(), v.end());
}

bool record_reader::need(std::size_t n, const char* what) {
  if (!ok()) return false;
  // pos_ never passes the end, so this subtraction cannot wrap, while pos_ + n could for a huge n.
  if (data_.size() - pos_ < n) {
    fail(std::string("record ends inside ") + what);
    return false;
  }
  return true;
}

bool record_reader::read_bool() {
  const std::uint8_t v = read_u8();
  // After an earlier failure read_u8 gives 0, which passes here and reads as false.
  if (v > 1) fail("truth value is neither 0 nor 1");
  return v == 1;
}

std::uint8_t record_reader::read_u8() {
  if (!need(1, "a byte")) return 0;
  return data_[pos_++];
}

std::uint16_t record_reader::read_u16() {
  if (!need(2, "a 16-bit field")) return 0;
  const std::uint16_t v = static_cast<std::uint16_t>(data_[pos_] | (data_[pos_ + 1] << 8));
  pos_ += 2;
  return v;
}

std::uint32_t record_reader::read_u32() {
  if (!need(4, "a 32-bit field")) return 0;
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(data_[pos_ + static_cast<std::size_t>(i)]) << (8 * i);
  pos_ += 4;
  return v;
}

std::int64_t record_reader::read_i64() {
  if (!need(8, "a 64-bit field")) return 0;
  std::uint64_t v = 0;
  for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(data_[pos_ + static_cast<std::size_t>(i)]) << (8 * i);
  pos_ += 8;
  return static_cast<std::int64_t>(v);
}

float record_reader::read_f32() {
  const std::uint32_t u = read_u32();
  float v;
  std::memcpy(&v, &u, 4);
  return v;
}

double record_reader::read_f64() {
  const std::int64_t u = read_i64();
  double v;
  std::memcpy(&v, &u, 8);
  return v;
}

std::string record_reader::read_text() {
  const std::uint32_t n = read_u32();
  // Checked before the string is built, so a damaged length allocates nothing. If the length
  // itself could not be read, n is 0 and need still refuses.
  if (!need(n, "a text")) return {};
  std::string s(reinterpret_cast<const char*>(data_.data() + pos_), n);
  pos_ += n;
  return s;
}

std::size_t record_reader::read_count(std::size_t min_element_bytes) {
  const std::uint32_t n = read_u32();
  if (!ok()) return 0;
  if (min_element_bytes == 0) min_element_bytes = 1;
  // Dividing avoids the overflow that n * min_element_bytes could hit. With 10 bytes left and
  // 4-byte elements the limit is 2, so a count of 3 fails.
  if (n > remaining() / min_element_bytes) {
    fail("count " + std::to_string(n) + " is more than the record can hold");
    return 0;
  }
  return n;
}

namespace saved_record {

namespace {
constexpr std::uint8_t MAGIC[4] = {'C', 'M', 'S', 'R'};

std::uint32_t crc_of(engine::byte_view b) {
  uLong c = crc32(0L, Z_NULL, 0);
  // zlib takes at most uInt bytes per call.
  std::size_t off = 0;
  while (off < b.size()) {
    // Takes steps of at most 1 GiB; c carries over, so the result equals that of one pass.
    const std::size_t n = std::min<std::size_t>(b.size() - off, 1u << 30);
    c = crc32(c, b.data() + off, static_cast<uInt>(n));
    off += n;
  }
  return static_cast<std::uint32_t>(c);
}
}  // namespace

namespace {

engine::byte_buffer encode_as(const saved_record_interface& rec, std::uint16_t format) {
  // The payload is written first because its length and checksum stand before it in the output.
  record_writer payload;
  rec.write_record(payload);
  record_writer out;
  for (std::uint8_t m : MAGIC) out.write_u8(m);
  out.write_u16(format);
  const std::string_view type = rec.record_type();
  out.write_u16(static_cast<std::uint16_t>(type.size()));
  for (char c : type) out.write_u8(static_cast<std::uint8_t>(c));
  out.write_u16(rec.record_version());
  const engine::byte_buffer& p = payload.bytes();
  out.write_u32(static_cast<std::uint32_t>(p.size()));
  engine::byte_buffer bytes = out.take();
  // The checksum goes after the length; format 2 covers the header too.
  std::uint32_t crc = 0;
  if (format == 1) {
    crc = crc_of(p);
  } else {
    uLong c = crc32(0L, Z_NULL, 0);
    // Starts after the 4 magic bytes. The buffer ends with the length at this point, so the
    // checksum field is not part of its own sum.
    c = crc32(c, bytes.data() + 4, static_cast<uInt>(bytes.size() - 4));
    // Gives the checksum of header followed by payload without joining the two; the last argument
    // is the length of the second part.
    crc = static_cast<std::uint32_t>(crc32_combine(c, crc_of(p), static_cast<z_off_t>(p.size())));
  }
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>((crc >> (8 * i)) & 0xffu));
  bytes.insert(bytes.end(), p.begin(), p.end());
  return bytes;
}

}  // namespace

engine::byte_buffer encode(const saved_record_interface& rec) { return encode_as(rec, FORMAT_VERSION); }
engine::byte_buffer encode_format1(const saved_record_interface& rec) { return encode_as(rec, 1); }

envelope peek(engine::byte_view data) {
  envelope e;
  record_reader head(data);
  for (std::uint8_t m : MAGIC) {
    // Input shorter than the magic ends up here too, since a failed read gives 0 and no magic byte
    // is 0.
    if (head.read_u8() != m) {
      e.why = "not a saved record (bad magic)";
      return e;
    }
  }
  e.format = head.read_u16();
  const std::uint16_t type_len = head.read_u16();
  if (head.ok() && head.remaining() < type_len) head.fail("record ends inside its type name");
  for (std::uint16_t i = 0; i < type_len && head.ok(); ++i) e.type += static_cast<char>(head.read_u8());
  e.version = head.read_u16();
  const std::uint32_t length = head.read_u32();
  // Offset of the checksum field, where the covered header ends. With a 4-byte type name it is 4 +
  // 2 + 2 + 4 + 2 + 4 = 18, and the payload starts at 22. After a failed read the value means
  // nothing, but the ok() check below returns before it is used.
  const std::size_t crc_at = data.size() - head.remaining();
  const std::uint32_t crc = head.read_u32();
  if (!head.ok()) {
    e.why = head.error();
    return e;
  }
  if (e.format == 0) {
    e.why = "unknown record format version 0";
    return e;
  }
  // Must match exactly, so extra bytes are refused as well as missing ones. It also keeps
  // data.size() - length below from wrapping.
  if (length != head.remaining()) {
    e.why = "payload length " + std::to_string(length) + " does not match the " + std::to_string(head.remaining()) +
            " bytes present";
    return e;
  }
  const engine::byte_view payload = data.subspan(data.size() - length);
  std::uint32_t want = 0;
  if (e.format == 1) {
    want = crc_of(payload);
  } else {
    // Format 2 and every later one: the header from the format version on.
    want = static_cast<std::uint32_t>(crc32_combine(crc_of(data.subspan(4, crc_at - 4)), crc_of(payload),
                                                    static_cast<z_off_t>(payload.size())));
  }
  if (want != crc) {
    e.why = "checksum does not match";
    return e;
  }
  e.payload_offset = data.size() - length;
  // Tested only after the checksum, so a flipped bit in the format number counts as damage and not
  // as a newer file.
  if (e.format > FORMAT_VERSION) {
    e.state = envelope::kind::newer;
    e.why = "record format version " + std::to_string(e.format) + " is newer than this build reads (" +
            std::to_string(FORMAT_VERSION) + ")";
    return e;
  }
  e.state = envelope::kind::ok;
  return e;
}

namespace {
verdict judge_envelope(const envelope& e, std::string_view type, std::uint16_t build_version) {
  if (e.state == envelope::kind::damaged) return {standing::damaged, e.why};
  if (e.state == envelope::kind::newer) {
    // A newer format still has a readable type name, so another record's bytes are damaged for
    // this reader, not newer.
    if (e.type != type) return {standing::damaged, "record of type \"" + e.type + "\" where \"" + std::string(type) + "\" was expected"};
    return {standing::newer, e.why};
  }
  if (e.type != type)
    return {standing::damaged, "record of type \"" + e.type + "\" where \"" + std::string(type) + "\" was expected"};
  if (e.version > build_version) {
    // Format 1 did not cover the version with its checksum, and no build
    // that wrote it knew a later version: a flipped bit, not a newer file.
    if (e.format == 1)
      return {standing::damaged, "record version " + std::to_string(e.version) + " in a format-1 file is above " +
                                     std::to_string(build_version) + " (damaged header)"};
    return {standing::newer, "record version " + std::to_string(e.version) + " is newer than this build reads (" +
                                 std::to_string(build_version) + ")"};
  }
  // Older versions pass as well; read_record gets the number and decides whether it can read them.
  return {standing::ok, {}};
}
}  // namespace

verdict judge(engine::byte_view data, std::string_view type, std::uint16_t build_version) {
  return judge_envelope(peek(data), type, build_version);
}

engine::codec_result<bool> decode(engine::byte_view data, saved_record_interface& rec) {
  using result = engine::codec_result<bool>;
  const envelope e = peek(data);
  const verdict v = judge_envelope(e, rec.record_type(), rec.record_version());
  if (v.state != standing::ok) return result::failure(v.why);
  // The reader sees the payload alone, so at_end and remaining below count only the record's own
  // fields.
  record_reader body(data.subspan(e.payload_offset));
  // From here on a failure can leave rec partly filled, so callers should decode into a fresh
  // record and drop it on failure.
  const bool accepted = rec.read_record(body, e.version);
  // Asked before `accepted`, because a cut or invalid field gives a more exact reason than an
  // unsupported version.
  if (!body.ok()) return result::failure(body.error());
  if (!accepted) return result::failure("record version " + std::to_string(e.version) + " is not supported");
  if (!body.at_end()) return result::failure(std::to_string(body.remaining()) + " bytes left after the record's fields");
  return result::success(true);
}

}  // namespace saved_record
