// Standard Base64 (RFC 4648 section 4: alphabet with '+' and '/', padded
// with '=').
#pragma once

#include "engine/codec/bytes.h"

namespace engine::base64 {

// Encodes with padding and no line breaks: 4 * ceil(n / 3) characters.
std::string encode(byte_view data);
inline std::string encode(std::string_view text) { return encode(as_bytes(text)); }

// Strict decoding: the length must be a multiple of 4, only alphabet
// characters are allowed (no white space, no URL-safe '-' '_'), '=' may only
// appear as one or two final characters, and the unused bits before the
// padding must be zero (so every byte string has exactly one accepted text).
codec_result<byte_buffer> decode(std::string_view text);

}  // namespace engine::base64
