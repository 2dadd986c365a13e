#include "game/economy/mission/daily/local_data.h"

namespace ns_mission::daily {

local_data& local_data::instance() {
  static local_data inst;
  return inst;
}

// TODO(daily-mission table): walk the loaded rows once the table has them.
bool local_data::reset_str() { return false; }

}  // namespace ns_mission::daily

CM_REGISTER_LOCAL_DATA(ns_mission::daily::local_data)
