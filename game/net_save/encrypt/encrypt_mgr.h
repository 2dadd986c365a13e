// The packet cipher of the server's agreement test: a text to AES-128-CBC
// (PKCS#7) cipher text in Base64, and back. The key and the IV are
// deployment settings that the server holds too, never part of the code:
// the environment variables CM_PACKET_CIPHER_KEY and CM_PACKET_CIPHER_IV,
// each exactly 16 ASCII decimal digits. Without both, or with a value of
// another form, the cipher is off: encrypt and decrypt give empty texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lib_encrypt {

class encrypt_mgr {
 public:
  static constexpr const char* TAG = "lib_encrypt.encrypt_mgr";
  static constexpr const char* ENV_KEY = "CM_PACKET_CIPHER_KEY";
  static constexpr const char* ENV_IV = "CM_PACKET_CIPHER_IV";

  static encrypt_mgr& instance();

  // Base64 of the cipher text of the text's UTF-8 bytes; empty when the
  // cipher is off.
  std::string encrypt(std::string_view in_text) const;
  // The text back; empty for input that is not strict Base64, does not
  // decipher with valid padding, is not UTF-8, or when the cipher is off.
  std::string decrypt(std::string_view in_text) const;

  // Whether key and IV are configured and well formed.
  bool is_enable() const;
  // Replaces the configured key and IV for this process (tests); empty texts
  // return to the environment.
  void set_override(std::string in_key, std::string in_iv);
  // Exactly 16 ASCII decimal digits.
  static bool is_acceptable(std::string_view in_value);

 private:
  encrypt_mgr() = default;
  std::optional<std::string> key() const;
  std::optional<std::string> iv() const;
  std::string key_override_;
  std::string iv_override_;
};

}  // namespace lib_encrypt
