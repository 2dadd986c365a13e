#include "game/economy/quest/local_type_data.h"

namespace ns_quest {

local_type_data& local_type_data::instance() {
  static local_type_data inst;
  return inst;
}

// TODO(quest-type table): walk the loaded rows once the table has them.
bool local_type_data::reset_str() { return false; }

}  // namespace ns_quest

CM_REGISTER_LOCAL_DATA(ns_quest::local_type_data)
