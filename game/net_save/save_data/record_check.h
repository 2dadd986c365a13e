// Helpers for saving managers whose record uses the versioned record format.
#pragma once

#include <string>

#include "engine/codec/bytes.h"
#include "game/core/records/saved_record.h"

namespace ns_save_data {

// Whether the bytes decode as a record R, without keeping it.
template <class R>
bool check_record_bytes(engine::byte_view in_bytes, std::string& out_why) {
  R r;
  auto d = saved_record::decode(in_bytes, r);
  if (!d) out_why = d.error;
  return d.ok();
}

}  // namespace ns_save_data
