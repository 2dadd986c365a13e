/*
 * Wraps OpenSSL's ciphers, digests and random generator in functions that take byte views and
 * return owned buffers. The cipher functions check key, nonce or iv, and length before creating a
 * context, and report failures as a codec_result with a fixed text. Sealing builds on the GCM
 * functions by putting a fresh nonce in front of their output, and unsealing splits it off again.
 */
#include "engine/codec/crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <climits>
#include <memory>

namespace engine::crypto {
namespace {

using result = codec_result<byte_buffer>;

// Lets the unique_ptr free the context on every early return.
struct ctx_free {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using cipher_ctx = std::unique_ptr<EVP_CIPHER_CTX, ctx_free>;

// Null for any other key size, which the caller turns into its key error.
const EVP_CIPHER* cbc_cipher(std::size_t key_size) {
  switch (key_size) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: return nullptr;
  }
}

const EVP_CIPHER* gcm_cipher(std::size_t key_size) {
  switch (key_size) {
    case 16: return EVP_aes_128_gcm();
    case 24: return EVP_aes_192_gcm();
    case 32: return EVP_aes_256_gcm();
    default: return nullptr;
  }
}

// OpenSSL takes lengths as int. The 32 bytes of headroom keep input plus padding or tag, and the
// sum n1 + n2, within int as well.
bool fits_int(std::size_t n) { return n <= static_cast<std::size_t>(INT_MAX) - 2 * k_aes_block; }

result cbc(byte_view key, byte_view iv, byte_view in, bool encrypt) {
  const EVP_CIPHER* cipher = cbc_cipher(key.size());
  if (!cipher) return result::failure("aes: key must be 16, 24 or 32 bytes");
  if (iv.size() != k_aes_block) return result::failure("aes: iv must be 16 bytes");
  if (!fits_int(in.size())) return result::failure("aes: input too large");
  // PKCS#7 adds 1 to 16 bytes, so even an empty plain text encrypts to 16 bytes; valid cipher text
  // is therefore never empty.
  if (!encrypt && (in.empty() || in.size() % k_aes_block != 0)) {
    return result::failure("aes: cipher text length is not a positive multiple of 16");
  }
  cipher_ctx ctx(EVP_CIPHER_CTX_new());
  if (!ctx || EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
    return result::failure("aes: cipher initialisation failed");
  }
  // Room for the padding: 5 bytes encrypt to 16, but 16 bytes encrypt to 32.
  byte_buffer out(in.size() + k_aes_block);
  int n1 = 0, n2 = 0;
  if (EVP_CipherUpdate(ctx.get(), out.data(), &n1, in.data(), static_cast<int>(in.size())) != 1) {
    return result::failure("aes: cipher update failed");
  }
  // The last block is written here, directly after the n1 bytes of the update. When decrypting,
  // this call also checks and strips the padding.
  if (EVP_CipherFinal_ex(ctx.get(), out.data() + n1, &n2) != 1) {
    return result::failure(encrypt ? "aes: cipher final failed" : "aes: bad padding (wrong key or corrupt data)");
  }
  out.resize(static_cast<std::size_t>(n1 + n2));
  return result::success(std::move(out));
}

}  // namespace

result aes_cbc_encrypt(byte_view key, byte_view iv, byte_view plain) { return cbc(key, iv, plain, true); }
result aes_cbc_decrypt(byte_view key, byte_view iv, byte_view cipher) { return cbc(key, iv, cipher, false); }

result aes_gcm_encrypt(byte_view key, byte_view nonce, byte_view plain, byte_view aad) {
  const EVP_CIPHER* cipher = gcm_cipher(key.size());
  if (!cipher) return result::failure("aes-gcm: key must be 16, 24 or 32 bytes");
  if (nonce.size() != k_gcm_nonce) return result::failure("aes-gcm: nonce must be 12 bytes");
  if (!fits_int(plain.size()) || !fits_int(aad.size())) return result::failure("aes-gcm: input too large");
  cipher_ctx ctx(EVP_CIPHER_CTX_new());
  if (!ctx || EVP_EncryptInit_ex(ctx.get(), cipher, nullptr, key.data(), nonce.data()) != 1) {
    return result::failure("aes-gcm: cipher initialisation failed");
  }
  int n = 0;
  // A null output pointer tells OpenSSL that the input is aad. It has to go in before the plain
  // text, and the count in n is not needed.
  if (!aad.empty() && EVP_EncryptUpdate(ctx.get(), nullptr, &n, aad.data(), static_cast<int>(aad.size())) != 1) {
    return result::failure("aes-gcm: aad update failed");
  }
  byte_buffer out(plain.size() + k_gcm_tag);
  int n1 = 0, n2 = 0;
  if (EVP_EncryptUpdate(ctx.get(), out.data(), &n1, plain.data(), static_cast<int>(plain.size())) != 1 ||
      EVP_EncryptFinal_ex(ctx.get(), out.data() + n1, &n2) != 1) {
    return result::failure("aes-gcm: encryption failed");
  }
  const std::size_t len = static_cast<std::size_t>(n1 + n2);
  // The tag exists only after the final call. GCM does not pad, so len equals the plain text's
  // size and the tag fits exactly behind the cipher text.
  if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(k_gcm_tag), out.data() + len) != 1) {
    return result::failure("aes-gcm: cannot read the tag");
  }
  out.resize(len + k_gcm_tag);
  return result::success(std::move(out));
}

result aes_gcm_decrypt(byte_view key, byte_view nonce, byte_view sealed, byte_view aad) {
  const EVP_CIPHER* cipher = gcm_cipher(key.size());
  if (!cipher) return result::failure("aes-gcm: key must be 16, 24 or 32 bytes");
  if (nonce.size() != k_gcm_nonce) return result::failure("aes-gcm: nonce must be 12 bytes");
  // Exactly 16 bytes is accepted: that is an empty plain text with its tag.
  if (sealed.size() < k_gcm_tag) return result::failure("aes-gcm: input shorter than the tag");
  if (!fits_int(sealed.size()) || !fits_int(aad.size())) return result::failure("aes-gcm: input too large");
  const std::size_t len = sealed.size() - k_gcm_tag;
  cipher_ctx ctx(EVP_CIPHER_CTX_new());
  if (!ctx || EVP_DecryptInit_ex(ctx.get(), cipher, nullptr, key.data(), nonce.data()) != 1) {
    return result::failure("aes-gcm: cipher initialisation failed");
  }
  int n = 0;
  if (!aad.empty() && EVP_DecryptUpdate(ctx.get(), nullptr, &n, aad.data(), static_cast<int>(aad.size())) != 1) {
    return result::failure("aes-gcm: aad update failed");
  }
  // The extra block keeps the buffer non-empty when len is 0; a null output pointer would mean aad
  // to OpenSSL.
  byte_buffer out(len + k_aes_block);
  int n1 = 0, n2 = 0;
  if (EVP_DecryptUpdate(ctx.get(), out.data(), &n1, sealed.data(), static_cast<int>(len)) != 1) {
    return result::failure("aes-gcm: decryption failed");
  }
  // The tag is only an input here; OpenSSL's prototype is not const-correct.
  byte_buffer tag(sealed.begin() + static_cast<std::ptrdiff_t>(len), sealed.end());
  // The expected tag must be in the context before the final call, which compares it with the
  // computed one.
  if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(k_gcm_tag), tag.data()) != 1) {
    return result::failure("aes-gcm: cannot set the tag");
  }
  // The update has already written plain text to out, before anything was authenticated. On a
  // mismatch it is wiped and only the error leaves the function.
  if (EVP_DecryptFinal_ex(ctx.get(), out.data() + n1, &n2) != 1) {
    OPENSSL_cleanse(out.data(), out.size());
    return result::failure("aes-gcm: authentication failed (wrong key or altered data)");
  }
  out.resize(static_cast<std::size_t>(n1 + n2));
  return result::success(std::move(out));
}

result seal(byte_view key, byte_view plain, byte_view aad) {
  std::array<std::uint8_t, k_gcm_nonce> nonce{};
  if (!random_bytes(nonce)) return result::failure("aes-gcm: random generator failed");
  auto r = aes_gcm_encrypt(key, nonce, plain, aad);
  if (!r) return r;
  // Shifts the cipher text and tag back by 12 bytes: a 5-byte plain text ends up as 12 + 5 + 16 =
  // 33 bytes.
  r.value.insert(r.value.begin(), nonce.begin(), nonce.end());
  return r;
}

result unseal(byte_view key, byte_view sealed, byte_view aad) {
  // This must precede the split, since first() and subspan() require the span to hold 12 bytes.
  // The minimum of 28 is an empty plain text.
  if (sealed.size() < k_gcm_nonce + k_gcm_tag) return result::failure("aes-gcm: sealed data too short");
  return aes_gcm_decrypt(key, sealed.first(k_gcm_nonce), sealed.subspan(k_gcm_nonce), aad);
}

bool random_bytes(std::span<std::uint8_t> out) {
  std::size_t done = 0;
  while (done < out.size()) {
    // RAND_bytes takes an int count, so large requests go in pieces of at most 1 MiB; 2.5 MiB
    // takes three calls. An empty span succeeds without a call.
    const int n = static_cast<int>(std::min<std::size_t>(out.size() - done, 1u << 20));
    if (RAND_bytes(out.data() + done, n) != 1) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

byte_buffer random_bytes(std::size_t n) {
  byte_buffer out(n);
  if (!random_bytes(std::span<std::uint8_t>(out))) return {};
  return out;
}

std::string random_id(std::size_t n_bytes) {
  const byte_buffer b = random_bytes(n_bytes);
  // A failed generator gives an empty buffer, seen here as a size mismatch. Asking for 0 bytes
  // also returns an empty text.
  if (b.size() != n_bytes) return {};
  return to_hex(b);
}

digest sha256(byte_view data) {
  digest out{};
  unsigned int n = 0;
  EVP_Digest(data.data(), data.size(), out.data(), &n, EVP_sha256(), nullptr);
  return out;
}

digest hmac_sha256(byte_view key, byte_view data) {
  digest out{};
  unsigned int n = 0;
  // An empty view may hold a null pointer. This byte supplies a valid address instead, and since
  // the length passed stays 0 it is not read.
  static const std::uint8_t k_empty = 0;
  HMAC(EVP_sha256(), key.empty() ? &k_empty : key.data(), static_cast<int>(key.size()),
       data.empty() ? &k_empty : data.data(), data.size(), out.data(), &n);
  return out;
}

std::string to_hex(byte_view data) {
  static constexpr char k_digits[] = "0123456789abcdef";
  std::string out;
  out.reserve(data.size() * 2);
  for (std::uint8_t b : data) {
    // High nibble first, so each byte takes two digits: 0x0a becomes "0a".
    out += k_digits[b >> 4];
    out += k_digits[b & 15];
  }
  return out;
}

bool equal_constant_time(byte_view a, byte_view b) {
  // Differing lengths return at once, so only the contents are compared in constant time, not the
  // length.
  if (a.size() != b.size()) return false;
  if (a.empty()) return true;
  return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace engine::crypto
