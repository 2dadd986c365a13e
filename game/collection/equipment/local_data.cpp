#include "game/collection/equipment/local_data.h"

namespace ns_equipment {

local_data& local_data::instance() {
  static local_data inst;
  return inst;
}

// TODO(equipment table): walk the loaded rows once the table has them.
bool local_data::reset_str() { return false; }

}  // namespace ns_equipment

CM_REGISTER_LOCAL_DATA(ns_equipment::local_data)
