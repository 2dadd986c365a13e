/*
 * Both directions fetch the key and the IV afresh on each call, taking the override first and the
 * environment variable after it, and stop with an empty text if either fails the format check. No
 * settings are cached, so a changed override counts from the next call on.
 */
#include "game/net_save/encrypt/encrypt_mgr.h"

#include <cstdlib>

#include "engine/codec/base64.h"
#include "engine/codec/crypto.h"
#include "engine/codec/unicode.h"

namespace lib_encrypt {

namespace {

// An override in a wrong form does not fall back to the environment: "123" gives nullopt even
// where the variable holds 16 digits.
std::optional<std::string> setting(const std::string& in_override, const char* in_env) {
  std::string v = in_override;
  if (v.empty()) {
    const char* e = std::getenv(in_env);
    if (e) v = e;
  }
  if (!encrypt_mgr::is_acceptable(v)) return std::nullopt;
  return v;
}

}  // namespace

encrypt_mgr& encrypt_mgr::instance() {
  static encrypt_mgr inst;
  return inst;
}

bool encrypt_mgr::is_acceptable(std::string_view in_value) {
  if (in_value.size() != 16) return false;
  for (char c : in_value)
    if (c < '0' || c > '9') return false;
  return true;
}

std::optional<std::string> encrypt_mgr::key() const { return setting(key_override_, ENV_KEY); }
std::optional<std::string> encrypt_mgr::iv() const { return setting(iv_override_, ENV_IV); }

bool encrypt_mgr::is_enable() const { return key() && iv(); }

void encrypt_mgr::set_override(std::string in_key, std::string in_iv) {
  key_override_ = std::move(in_key);
  iv_override_ = std::move(in_iv);
}

std::string encrypt_mgr::encrypt(std::string_view in_text) const {
  const auto k = key();
  const auto v = iv();
  if (!k || !v) return {};
  auto sealed = engine::crypto::aes_cbc_encrypt(engine::as_bytes(*k), engine::as_bytes(*v), engine::as_bytes(in_text));
  if (!sealed) return {};
  return engine::base64::encode(sealed.value);
}

std::string encrypt_mgr::decrypt(std::string_view in_text) const {
  const auto k = key();
  const auto v = iv();
  if (!k || !v) return {};
  auto bytes = engine::base64::decode(in_text);
  if (!bytes || bytes.value.empty()) return {};
  auto plain = engine::crypto::aes_cbc_decrypt(engine::as_bytes(*k), engine::as_bytes(*v), bytes.value);
  if (!plain) return {};
  std::string text = engine::to_string(plain.value);
  // Under a different key the padding can still come out valid by chance, so the deciphered bytes
  // must also be UTF-8 before they count as text.
  if (!engine::unicode::is_valid_utf8(text)) return {};
  return text;
}

}  // namespace lib_encrypt
