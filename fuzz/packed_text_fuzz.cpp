// The packed text of the server copy (a length, then a gzip stream, in
// Base64): unpacked within the record cap; what unpacks packs again.
#include "fuzz/fuzz_game.h"
#include "game/core/text/util_string.h"
#include "game/net_save/save_data/save_data_mgr.h"

CM_FUZZ_TARGET(packed_text) {
  const std::string_view in = cm_fuzz::text(data, size);
  auto& us = util_string::instance();
  auto r = us.decompress(in, ns_save_data::save_data_mgr::MAX_SERVER_RECORD_BYTES);
  if (r && !r.value.empty()) {
    auto back = us.decompress(us.compress(r.value), ns_save_data::save_data_mgr::MAX_SERVER_RECORD_BYTES);
    if (!back || back.value != r.value) __builtin_trap();
  }
  return 0;
}
