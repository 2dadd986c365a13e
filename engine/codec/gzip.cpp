#include "engine/codec/gzip.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace engine::gzip {
namespace {

// zlib counts in uInt; feed and drain in pieces that always fit.
constexpr std::size_t k_piece = 1u << 30;
constexpr std::size_t k_first_block = 64u * 1024u;

uInt piece(std::size_t n) { return static_cast<uInt>(std::min(n, k_piece)); }

std::string zlib_reason(int rc, const z_stream& zs) {
  std::string why = zs.msg ? zs.msg : zError(rc);
  return "gzip: " + why;
}

}  // namespace

byte_buffer compress(byte_view data, int level) {
  level = std::clamp(level, 0, 9);
  z_stream zs{};
  // Window bits 15 + 16 writes a gzip header and trailer instead of zlib's.
  if (deflateInit2(&zs, level, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};

  byte_buffer out(deflateBound(&zs, static_cast<uLong>(std::min<std::size_t>(data.size(), k_piece))) + 64);
  std::size_t in_pos = 0;
  int rc = Z_OK;
  while (rc != Z_STREAM_END) {
    if (zs.total_out >= out.size()) out.resize(out.size() * 2);
    const std::size_t in_left = data.size() - in_pos;
    zs.next_in = const_cast<Bytef*>(data.data() + in_pos);
    zs.avail_in = piece(in_left);
    const std::size_t out_pos = zs.total_out;
    zs.next_out = out.data() + out_pos;
    zs.avail_out = piece(out.size() - out_pos);
    const uInt fed = zs.avail_in;
    const bool last = in_left <= k_piece;
    rc = deflate(&zs, last ? Z_FINISH : Z_NO_FLUSH);
    in_pos += fed - zs.avail_in;
    if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) {
      deflateEnd(&zs);
      return {};
    }
  }
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return out;
}

codec_result<byte_buffer> decompress(byte_view data, std::size_t max_output) {
  using result = codec_result<byte_buffer>;
  if (data.empty()) return result::failure("gzip: empty input");

  z_stream zs{};
  // Window bits 15 + 16 accepts the gzip format only (no raw zlib streams).
  if (inflateInit2(&zs, 15 + 16) != Z_OK) return result::failure("gzip: cannot initialise zlib");

  // One byte more than the cap is allowed into the buffer so that "exactly at
  // the cap" and "above the cap" can be told apart.
  const std::size_t limit = max_output == std::numeric_limits<std::size_t>::max() ? max_output : max_output + 1;
  byte_buffer out(std::min(limit, k_first_block));
  std::size_t in_pos = 0, out_pos = 0;

  for (;;) {
    if (out_pos == out.size()) {
      if (out.size() >= limit) break;  // cap reached with more data pending
      out.resize(std::min(limit, out.size() * 2));
    }
    zs.next_in = const_cast<Bytef*>(data.data() + in_pos);
    zs.avail_in = piece(data.size() - in_pos);
    zs.next_out = out.data() + out_pos;
    zs.avail_out = piece(out.size() - out_pos);
    const uInt fed = zs.avail_in, room = zs.avail_out;
    const int rc = inflate(&zs, Z_NO_FLUSH);
    in_pos += fed - zs.avail_in;
    out_pos += room - zs.avail_out;

    if (rc == Z_STREAM_END) {
      if (in_pos == data.size()) {
        inflateEnd(&zs);
        if (out_pos > max_output) return result::failure("gzip: output exceeds the size limit");
        out.resize(out_pos);
        return result::success(std::move(out));
      }
      // Another member follows (RFC 1952 allows a series of members).
      inflateReset(&zs);
      continue;
    }
    if (rc == Z_OK) continue;
    if (rc == Z_BUF_ERROR && zs.avail_out == 0) continue;  // buffer full: grow or stop
    if (rc == Z_BUF_ERROR) {
      inflateEnd(&zs);
      return result::failure("gzip: truncated stream");
    }
    std::string why = zlib_reason(rc, zs);
    inflateEnd(&zs);
    return result::failure(std::move(why));
  }
  inflateEnd(&zs);
  return result::failure("gzip: output exceeds the size limit");
}

codec_result<byte_buffer> decompress_exact(byte_view data, std::size_t expected_size) {
  auto r = decompress(data, expected_size);
  if (r.ok() && r.value.size() != expected_size) {
    return codec_result<byte_buffer>::failure("gzip: inflated " + std::to_string(r.value.size()) +
                                              " bytes, expected " + std::to_string(expected_size));
  }
  if (!r.ok() && r.error == "gzip: output exceeds the size limit") {
    r.error = "gzip: inflates to more than the expected " + std::to_string(expected_size) + " bytes";
  }
  return r;
}

}  // namespace engine::gzip
