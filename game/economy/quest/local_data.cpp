#include "game/economy/quest/local_data.h"

namespace ns_quest {

local_data& local_data::instance() {
  static local_data inst;
  return inst;
}

// TODO(quest table): walk the loaded rows once the table has them.
bool local_data::reset_str() { return false; }

}  // namespace ns_quest

CM_REGISTER_LOCAL_DATA(ns_quest::local_data)
