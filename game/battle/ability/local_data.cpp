/*
 * Builds the rows of the ability table and renews their descriptions in place, through one shared
 * instance created on first use.
 */
#include "game/battle/ability/local_data.h"

namespace ns_ability {

local_data& local_data::instance() {
  static local_data inst;
  return inst;
}

local_data::data_ptr local_data::make_data(const json_data& in_row) {
  // A negative index skips the duplicate test; with row 5 loaded, another i of 5 yields null.
  if (data() && in_row.i >= 0 && data()->has_item(in_row.i)) return nullptr;
  auto d = std::make_shared<ability_data>();
  d->load(&in_row);
  return d;
}

bool local_data::reset_str() {
  if (!data() || data()->count() == 0) return false;
  for (int pos : data()->index_list())
    if (auto row = data()->get_item(pos)) row->reset_str();
  return true;
}

}  // namespace ns_ability

CM_REGISTER_LOCAL_DATA(ns_ability::local_data)
