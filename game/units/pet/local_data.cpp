#include "game/units/pet/local_data.h"

namespace ns_unit::pet {

local_data& local_data::instance() {
  static local_data inst;
  return inst;
}

// TODO(pet table): walk the loaded rows once the table has them.
bool local_data::reset_str() { return false; }

}  // namespace ns_unit::pet

CM_REGISTER_LOCAL_DATA(ns_unit::pet::local_data)
