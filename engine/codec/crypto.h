// Ciphers, digests and random bytes, through OpenSSL's EVP interface.
//
// Keys of 16, 24 or 32 bytes select AES-128, -192 or -256. Keys and plain
// texts are never logged or put into error texts.
#pragma once

#include <array>

#include "engine/codec/bytes.h"

namespace engine::crypto {

constexpr std::size_t k_aes_block = 16;
constexpr std::size_t k_gcm_nonce = 12;
constexpr std::size_t k_gcm_tag = 16;

// AES-CBC with PKCS#7 padding; `iv` is 16 bytes. CBC gives secrecy only: a
// wrong key or altered cipher text is usually, but not always, caught by the
// padding check. Use GCM where the data must not be altered unnoticed.
codec_result<byte_buffer> aes_cbc_encrypt(byte_view key, byte_view iv, byte_view plain);
codec_result<byte_buffer> aes_cbc_decrypt(byte_view key, byte_view iv, byte_view cipher);

// AES-GCM with an explicit 12-byte nonce, which must never repeat under one
// key. Output: cipher text followed by the 16-byte tag. `aad` is
// authenticated but not encrypted.
codec_result<byte_buffer> aes_gcm_encrypt(byte_view key, byte_view nonce, byte_view plain, byte_view aad = {});
// Fails when the tag does not match (wrong key, nonce, aad or altered data).
codec_result<byte_buffer> aes_gcm_decrypt(byte_view key, byte_view nonce, byte_view sealed, byte_view aad = {});

// AES-GCM with a fresh random nonce: output is nonce + cipher text + tag.
codec_result<byte_buffer> seal(byte_view key, byte_view plain, byte_view aad = {});
codec_result<byte_buffer> unseal(byte_view key, byte_view sealed, byte_view aad = {});

// Fills `out` from the operating system's cryptographic generator. False if
// the generator failed (then `out` must not be used).
bool random_bytes(std::span<std::uint8_t> out);
// `n` random bytes, empty on failure (n > 0).
byte_buffer random_bytes(std::size_t n);
// A random identifier: `n_bytes` random bytes as lower-case hex (2 * n_bytes
// characters); empty on generator failure.
std::string random_id(std::size_t n_bytes = 16);

using digest = std::array<std::uint8_t, 32>;
digest sha256(byte_view data);
digest hmac_sha256(byte_view key, byte_view data);

// Lower-case hex of bytes.
std::string to_hex(byte_view data);
// Compares without an early exit, for tags and MACs.
bool equal_constant_time(byte_view a, byte_view b);

}  // namespace engine::crypto
