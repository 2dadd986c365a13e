#include "game/battle/property/local_data.h"

namespace ns_property {

local_data& local_data::instance() {
  static local_data inst;
  return inst;
}

// TODO(creature-type table): walk the loaded rows once the table has them.
bool local_data::reset_str() { return false; }

}  // namespace ns_property

CM_REGISTER_LOCAL_DATA(ns_property::local_data)
