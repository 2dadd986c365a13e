#include "game/economy/achievement/local_data.h"

namespace ns_achievement {

local_data& local_data::instance() {
  static local_data inst;
  return inst;
}

// TODO(achievement table): walk the loaded rows once the table has them.
bool local_data::reset_str() { return false; }

}  // namespace ns_achievement

CM_REGISTER_LOCAL_DATA(ns_achievement::local_data)
