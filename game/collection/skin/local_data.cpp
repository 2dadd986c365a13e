#include "game/collection/skin/local_data.h"

namespace ns_skin {

local_data& local_data::instance() {
  static local_data inst;
  return inst;
}

// TODO(skin table): walk the loaded rows once the table has them.
bool local_data::reset_str() { return false; }

}  // namespace ns_skin

CM_REGISTER_LOCAL_DATA(ns_skin::local_data)
