#include "game/economy/trophy/local_data.h"

namespace ns_trophy {

local_data& local_data::instance() {
  static local_data inst;
  return inst;
}

// TODO(trophy table): walk the loaded rows once the table has them.
bool local_data::reset_str() { return false; }

}  // namespace ns_trophy

CM_REGISTER_LOCAL_DATA(ns_trophy::local_data)
