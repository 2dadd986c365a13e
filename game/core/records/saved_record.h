// The binary form of the game's saved records: an explicit, versioned format
// of our own. A record writes its fields in a fixed order and reads them back
// the same way; the reader knows which record it expects and checks every
// length and count against the bytes that are really there.
//
// Layout (all integers little-endian):
//   4 bytes  magic "CMSR"
//   u16      format version (2; 1 is still read)
//   u16 + n  record type name (UTF-8)
//   u16      record version
//   u32      payload length (must equal the bytes that follow)
//   u32      CRC-32 of everything from the format version to the end of the
//            payload, this field left out (format 1: of the payload alone)
//   payload  the record's fields
// Every later format keeps this envelope, so a record from a newer build can
// be told from a damaged one: its checksum is right.
// Field encodings: bool 1 byte (0 or 1); i32/i64/u32 fixed width; f32/f64
// IEEE bits; text u32 byte count + UTF-8; a count is a u32 checked against
// the remaining bytes before anything is allocated.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/codec/bytes.h"

class record_writer {
 public:
  void write_bool(bool v) { bytes_.push_back(v ? 1 : 0); }
  void write_u8(std::uint8_t v) { bytes_.push_back(v); }
  void write_u16(std::uint16_t v);
  void write_u32(std::uint32_t v);
  void write_i32(std::int32_t v) { write_u32(static_cast<std::uint32_t>(v)); }
  void write_i64(std::int64_t v);
  void write_f32(float v);
  void write_f64(double v);
  void write_text(std::string_view v);
  // A count of elements that follow; each element is written by the caller.
  void write_count(std::size_t n) { write_u32(static_cast<std::uint32_t>(n)); }

  const engine::byte_buffer& bytes() const { return bytes_; }
  engine::byte_buffer take() { return std::move(bytes_); }

 private:
  engine::byte_buffer bytes_;
};

// Reads fields in order. The first failure sticks: later reads give zero
// values, and ok() stays false with the reason in error().
class record_reader {
 public:
  explicit record_reader(engine::byte_view data) : data_(data) {}

  bool read_bool();
  std::uint8_t read_u8();
  std::uint16_t read_u16();
  std::uint32_t read_u32();
  std::int32_t read_i32() { return static_cast<std::int32_t>(read_u32()); }
  std::int64_t read_i64();
  float read_f32();
  double read_f64();
  std::string read_text();
  // A count whose elements take at least `min_element_bytes` each; a count
  // that the remaining bytes cannot hold fails here, before any allocation.
  std::size_t read_count(std::size_t min_element_bytes = 1);

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  void fail(std::string why) {
    if (error_.empty()) error_ = std::move(why);
  }
  std::size_t remaining() const { return ok() ? data_.size() - pos_ : 0; }
  bool at_end() const { return ok() && pos_ == data_.size(); }

 private:
  bool need(std::size_t n, const char* what);

  engine::byte_view data_;
  std::size_t pos_ = 0;
  std::string error_;
};

// What a saved record implements.
class saved_record_interface {
 public:
  virtual ~saved_record_interface() = default;
  // A stable name that identifies the record in its bytes.
  virtual std::string_view record_type() const = 0;
  // The version this build writes.
  virtual std::uint16_t record_version() const = 0;
  virtual void write_record(record_writer& out) const = 0;
  // Reads a payload of the given version; false (or a reader failure) for a
  // version the build does not know or fields that do not check out.
  virtual bool read_record(record_reader& in, std::uint16_t version) = 0;
};

namespace saved_record {

constexpr std::uint16_t FORMAT_VERSION = 2;

// What the envelope of some bytes says, checked without reading the fields.
struct envelope {
  enum class kind {
    ok,       // a whole record of a format this build reads
    damaged,  // not a record, cut, or its checksum does not match
    newer,    // a later format, its checksum right
  };
  kind state = kind::damaged;
  std::string why;  // when not ok
  std::uint16_t format = 0;
  std::string type;
  std::uint16_t version = 0;
  std::size_t payload_offset = 0;
};
envelope peek(engine::byte_view data);

// How bytes of a record stand for a reader that expects `type` up to
// `build_version`: ok, damaged (anything that does not check out, another
// type included), or newer (a record version above the build's, or a later
// format, with a right checksum).
enum class standing { ok, damaged, newer };
struct verdict {
  standing state = standing::damaged;
  std::string why;
};
verdict judge(engine::byte_view data, std::string_view type, std::uint16_t build_version);

engine::byte_buffer encode(const saved_record_interface& rec);
// The bytes of a record in the old format 1 (tests of files written before
// the format changed).
engine::byte_buffer encode_format1(const saved_record_interface& rec);
// Fills `rec` from bytes written for the same record type. Fails, with the
// reason, for another type, an unknown format or record version, a length or
// checksum that does not match, or bytes left over after the fields.
engine::codec_result<bool> decode(engine::byte_view data, saved_record_interface& rec);

}  // namespace saved_record
