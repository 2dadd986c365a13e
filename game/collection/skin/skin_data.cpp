#include "game/collection/skin/skin_data.h"

#include "game/core/json/json_helper.h"
#include "game/core/lang/lang_mgr.h"

namespace ns_skin {

void json_data::from_json(const nlohmann::json& in_row) {
  read_row_field(in_row, "i", i);
  read_row_field(in_row, "n", n);
  read_row_field(in_row, "f", f);
  read_row_field(in_row, "o", o);
}

nlohmann::json json_data::to_json() const { return {{"i", i}, {"n", n}, {"f", f}, {"o", o}}; }

void json_data_collection::from_json(const nlohmann::json& in_row) {
  read_row_field(in_row, "i", i);
  read_row_field(in_row, "c", c);
  read_row_field(in_row, "ab_i", ab_i);
  read_row_field(in_row, "ab_r", ab_r);
  read_row_field(in_row, "ab_p", ab_p);
  read_row_field(in_row, "ab_d", ab_d);
  read_row_field(in_row, "ab_c", ab_c);
  read_row_field(in_row, "ab_t_t", ab_t_t);
}

nlohmann::json json_data_collection::to_json() const {
  return {{"i", i},       {"c", c},       {"ab_i", ab_i}, {"ab_r", ab_r},
          {"ab_p", ab_p}, {"ab_d", ab_d}, {"ab_c", ab_c}, {"ab_t_t", ab_t_t}};
}

bool skin_data::load(const json_data& in_row) {
  index_ = in_row.i;
  name_lang_ = in_row.n;
  filename_ = in_row.f;
  order_ = in_row.o;
  return reset_str();
}

bool skin_data::reset_str() {
  name_ = name_lang_.empty() ? std::string() : lang_mgr::instance().get_text(name_lang_, false);
  return true;
}

bool skin_collection_data::load(const json_data_collection& in_row) {
  index_ = in_row.i;
  count_ = in_row.c;
  skin_ability_stat_data a{in_row.ab_i, in_row.ab_r, in_row.ab_p, in_row.ab_c, in_row.ab_d, in_row.ab_t_t};
  if (a.is_valid()) {
    ability_ = a;
  } else {
    ability_.reset();
  }
  return true;
}

local_data& local_data::instance() {
  static local_data inst;
  return inst;
}

bool local_data::reset_str() {
  if (!data() || item_count() == 0) return false;
  for (int key : data()->index_list())
    if (auto r = data()->get_item(key)) r->reset_str();
  return true;
}

local_data::data_ptr local_data::make_data(const json_data& in_data) {
  auto d = std::make_shared<skin_data>();
  d->load(in_data);
  return d;
}

local_data_collection& local_data_collection::instance() {
  static local_data_collection inst;
  return inst;
}

local_data_collection::data_ptr local_data_collection::make_data(const json_data_collection& in_data) {
  auto d = std::make_shared<skin_collection_data>();
  d->load(in_data);
  return d;
}

}  // namespace ns_skin

CM_REGISTER_LOCAL_DATA(ns_skin::local_data)
CM_REGISTER_LOCAL_DATA(ns_skin::local_data_collection)
