// GZip (RFC 1952) compression in memory, through zlib.
//
// Decompression never trusts sizes found in its input: the caller gives the
// largest output it accepts, and the output buffer only grows as real data
// is inflated, never beyond that cap.
#pragma once

#include <cstddef>

#include "engine/codec/bytes.h"

namespace engine::gzip {

// Compresses into one gzip member. `level` is zlib's 0 (store) .. 9 (best).
byte_buffer compress(byte_view data, int level = 9);
inline byte_buffer compress(std::string_view text, int level = 9) { return compress(as_bytes(text), level); }

// Inflates one or more concatenated gzip members. Fails (with a reason) on
// empty input, a bad header or checksum, a truncated stream, bytes after the
// last member that do not form another member, or output above `max_output`.
codec_result<byte_buffer> decompress(byte_view data, std::size_t max_output);

// As decompress, but the output must be exactly `expected_size` bytes; a
// stream that inflates to more or fewer bytes is a failure.
codec_result<byte_buffer> decompress_exact(byte_view data, std::size_t expected_size);

}  // namespace engine::gzip
