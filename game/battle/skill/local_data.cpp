#include "game/battle/skill/local_data.h"

namespace ns_skill {

local_data& local_data::instance() {
  static local_data inst;
  return inst;
}

// TODO(skill table): walk the loaded rows once the table has them.
bool local_data::reset_str() { return false; }

}  // namespace ns_skill

CM_REGISTER_LOCAL_DATA(ns_skill::local_data)
