/*
 * Turns the rows of the two creature-type tables into records and ties them together. A row is
 * parsed from JSON into a plain struct, and make_data builds the record from that struct. The
 * grades of a result row are pushed on into the type record of its attacking type, so the type
 * table has to be filled first. Once the result table is complete, property_mgr copies the grades
 * into its own grid.
 */
#include "game/units/rules/property/local_data.h"

#include "game/units/rules/property/property_mgr.h"
#include "game/core/json/json_helper.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/log_mgr.h"

namespace ns_property {

void json_data::from_json(const nlohmann::json& in_row) {
  read_row_field(in_row, "i", i);
  read_row_field(in_row, "n", n);
}

void json_data_result::from_json(const nlohmann::json& in_row) {
  read_row_field(in_row, "p_a", p_a);
  // k is the defending type, so the key p_d_1 fills p_d[1], the grade against FIRE.
  for (int k = 0; k < property_enum::COUNT; ++k) read_row_field(in_row, "p_d_" + std::to_string(k), p_d[k]);
}

bool property_data::load(const json_data* in_row) {
  if (!in_row) return false;
  index_ = in_row->i;
  name_lang_ = in_row->n;
  return true;
}

bool property_data::reset_str() {
  name_ = name_lang_.empty() ? std::string() : lang_mgr::instance().get_text(name_lang_, false);
  return true;
}

property_data::result property_data::get_result(int in_defence_type) const {
  // Cells given as -1 end up here as well, because add_result_item never stores them.
  if (!result_items_.has_item(in_defence_type)) return result::NONE;
  return static_cast<result>(result_items_.get_item(in_defence_type));
}

void property_data::add_result_item(int in_defence_type, int in_result) {
  if (in_defence_type == -1 || in_result == -1) return;
  result_items_.add(in_defence_type, in_result);
}

bool property_result_data::load(const json_data_result* in_row) {
  if (!in_row) return false;
  property_attack_ = in_row->p_a;
  for (int k = 0; k < property_enum::COUNT; ++k) add_result_item(k, in_row->p_d[k]);
  return true;
}

int property_result_data::get_result(int in_defence_type) const {
  return result_items_.has_item(in_defence_type) ? result_items_.get_item(in_defence_type) : -1;
}

void property_result_data::add_result_item(int in_defence_type, int in_result) {
  if (in_defence_type == -1) return;
  result_items_.add(in_defence_type, in_result);
}

local_data& local_data::instance() {
  static local_data inst;
  return inst;
}

local_data::data_ptr local_data::make_data(const json_data& in_data) {
  auto d = std::make_shared<property_data>();
  d->load(&in_data);
  d->reset_str();
  return d;
}

bool local_data::reset_str() {
  if (!data() || data()->count() == 0) return false;
  for (int pos : data()->index_list())
    if (auto row = data()->get_item(pos)) row->reset_str();
  return true;
}

// The type table is made first, so that it is also first in the registry
// and start-up loads it before this one.
local_data_result::local_data_result() : local_data_abstract((local_data::instance(), TABLE_NAME)) {}

local_data_result& local_data_result::instance() {
  static local_data_result inst;
  return inst;
}

local_data_result::data_ptr local_data_result::make_data(const json_data_result& in_data) {
  auto d = std::make_shared<property_result_data>();
  d->load(&in_data);
  auto type = local_data::instance().get_data_using_index(d->property_attack());
  if (!type) return nullptr;
  // A row with p_a 1 and p_d_4 0 makes type 1 STRONG against type 4. Cells of -1 are passed on
  // too, and the type record drops them.
  for (int def : d->index_list()) type->add_result_item(def, d->get_result(def));
  return d;
}

bool local_data_result::load_complete() {
  // The grid is a copy, so new grades in the type records reach calc_result only through this
  // refresh.
  property_mgr::instance().refresh_from_table();
  return true;
}

bool load_tables() {
  static constexpr const char* TAG = "ns_property.load_tables";
  bool ok = true;
  auto load = [&ok](local_json_data::local_data_base& in_table, bool in_force) {
    if (!in_force && in_table.item_count() > 0) return;
    if (in_table.load_data(false)) return;
    log_mgr::instance().log_error(TAG, "data table \"" + in_table.filename() +
                                           "\" is missing, malformed or has no rows; creature types have no matchup");
    // Nothing sets the flag back to true, so a failure of the first table still shows when the
    // second one loads.
    ok = false;
  };
  // Taken before the type table loads, as that changes the count. Newly made type records hold no
  // grades, so the result rows must then be read again even if they are already there.
  const bool types_new = local_data::instance().item_count() == 0;
  load(local_data::instance(), false);
  load(local_data_result::instance(), types_new);
  return ok;
}

}  // namespace ns_property

CM_REGISTER_LOCAL_DATA(ns_property::local_data)
CM_REGISTER_LOCAL_DATA(ns_property::local_data_result)
