#include "game/battle/ability/local_data.h"

namespace ns_ability {

local_data& local_data::instance() {
  static local_data inst;
  return inst;
}

// TODO(ability table): walk the loaded rows once the table has them.
bool local_data::reset_str() { return false; }

}  // namespace ns_ability

CM_REGISTER_LOCAL_DATA(ns_ability::local_data)
