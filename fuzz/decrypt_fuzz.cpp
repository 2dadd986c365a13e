// The packet cipher's decrypt (Base64, then AES-CBC, then UTF-8): anything
// it accepts enciphers back to a text that deciphers the same.
#include "fuzz/fuzz_game.h"
#include "game/net_save/encrypt/encrypt_mgr.h"

CM_FUZZ_TARGET(decrypt) {
  auto& e = lib_encrypt::encrypt_mgr::instance();
  static const bool keyed = [&e] {
    e.set_override("1234567890123456", "6543210987654321");
    return true;
  }();
  (void)keyed;
  const std::string plain = e.decrypt(cm_fuzz::text(data, size));
  if (!plain.empty() && e.decrypt(e.encrypt(plain)) != plain) __builtin_trap();
  return 0;
}
