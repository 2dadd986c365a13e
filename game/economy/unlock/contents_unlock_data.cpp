/*
 * Turns each JSON row into a json_data and then a shared contents_unlock_data, held by one table
 * instance; a field's key in the row equals its member name.
 */
#include "game/economy/unlock/contents_unlock_data.h"

#include "game/core/json/json_helper.h"

namespace ns_contents_unlock {

void json_data::from_json(const nlohmann::json& in_row) {
  read_row_field(in_row, "i", i);
  read_row_field(in_row, "t", t);
  read_row_field(in_row, "t_s", t_s);
  read_row_field(in_row, "c_t", c_t);
  read_row_field(in_row, "c_v", c_v);
}

local_data& local_data::instance() {
  static local_data inst;
  return inst;
}

local_data::data_ptr local_data::make_data(const json_data& in_data) {
  return std::make_shared<contents_unlock_data>(in_data);
}

}  // namespace ns_contents_unlock

CM_REGISTER_LOCAL_DATA(ns_contents_unlock::local_data)
