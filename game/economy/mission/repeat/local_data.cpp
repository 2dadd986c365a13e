#include "game/economy/mission/repeat/local_data.h"

namespace ns_mission::repeat {

local_data& local_data::instance() {
  static local_data inst;
  return inst;
}

// TODO(repeat-mission table): walk the loaded rows once the table has them.
bool local_data::reset_str() { return false; }

}  // namespace ns_mission::repeat

CM_REGISTER_LOCAL_DATA(ns_mission::repeat::local_data)
