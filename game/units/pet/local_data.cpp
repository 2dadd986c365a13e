/*
 * Keeps one shared instance of each creature table, turns raw rows into records and loads both
 * tables in one call. load_tables fills those same instances, so what is read later through
 * instance() comes from the tables it loaded.
 */
#include "game/units/pet/local_data.h"

#include "game/core/log_mgr.h"

namespace ns_unit::pet {

local_data& local_data::instance() {
  static local_data inst;
  return inst;
}

local_data::data_ptr local_data::make_data(const json_data& in_data) {
  auto d = std::make_shared<pet_data>();
  d->set_base_info(&in_data);
  d->set_base_stat(&in_data);
  // load writes the default facing into the base stat and skips it when there is none, so it runs
  // after set_base_stat.
  d->load(&in_data);
  return d;
}

bool local_data::reset_str() {
  if (!data() || data()->count() == 0) return false;
  for (int pos : data()->index_list())
    if (auto row = data()->get_item(pos)) row->reset_str();
  return true;
}

local_data_lv& local_data_lv::instance() {
  static local_data_lv inst;
  return inst;
}

bool load_tables() {
  static constexpr const char* TAG = "ns_unit.pet.load_tables";
  bool ok = true;
  auto load = [&ok](local_json_data::local_data_base& in_table) {
    if (in_table.item_count() > 0 || in_table.load_data(false)) return;
    log_mgr::instance().log_error(TAG, "data table \"" + in_table.filename() +
                                           "\" is missing, malformed or has no rows; no creature can be made from it");
    ok = false;
  };
  // A failure here does not stop the second table from loading, so one run reports both.
  load(local_data::instance());
  load(local_data_lv::instance());
  if (ok && local_data::instance().index_list()) {
    // A row's "i" must equal its position: records made from a row take it
    // as their pet index.
    const auto& rows = local_data::instance();
    for (int pos : *rows.index_list()) {
      auto row = rows.get_data_using_index(pos);
      // A mismatch is logged without changing the result: a row at position 7 with "i" 8 still
      // lets true be returned.
      if (row && row->index() != pos)
        log_mgr::instance().log_error(TAG, "data table \"" + rows.filename() + "\": row " + std::to_string(pos) +
                                               " has \"i\" " + std::to_string(row->index()));
    }
  }
  return ok;
}

}  // namespace ns_unit::pet

CM_REGISTER_LOCAL_DATA(ns_unit::pet::local_data)
CM_REGISTER_LOCAL_DATA(ns_unit::pet::local_data_lv)
