/*
 * Turns rows of the trophy table into trophy objects and looks up their names. A row is read into
 * json_data, make_data builds a trophy_data from it, and the constructor settles whether it counts
 * as a trophy. Names are stored, so a language change needs reset_str again.
 */
#include "game/economy/trophy/trophy_data.h"

#include "game/core/json/json_helper.h"
#include "game/core/lang/lang_mgr.h"

namespace ns_trophy {

void json_data::from_json(const nlohmann::json& in_row) {
  read_row_field(in_row, "i", i);
  read_row_field(in_row, "n", n);
  read_row_field(in_row, "t", t);
  read_row_field(in_row, "tr", tr);
  read_row_field(in_row, "m_l", m_l);
  read_row_field(in_row, "a_b", a_b);
  read_row_field(in_row, "a_i", a_i);
  read_row_field(in_row, "ab_i", ab_i);
  read_row_field(in_row, "ab_r", ab_r);
  read_row_field(in_row, "ab_p", ab_p);
  read_row_field(in_row, "ab_d", ab_d);
  read_row_field(in_row, "ab_c", ab_c);
  read_row_field(in_row, "ab_t_t", ab_t_t);
  read_row_field(in_row, "l_t", l_t);
  read_row_field(in_row, "l_v", l_v);
}

trophy_data::trophy_data(const json_data& in_row)
    : index_(in_row.i),
      name_lang_(in_row.n),
      type_(static_cast<trophy_enum::type>(in_row.t)),
      tier_(in_row.tr),
      lv_max_(in_row.m_l) {
  // A row with ab_i -1 is still built, but without an ability is_valid() stays false.
  if (type_ != trophy_enum::type::NONE && in_row.ab_i != -1) {
    // ab_c goes in before ab_d, unlike the order in json_data; both are floats, so a swap would
    // compile unnoticed.
    ability_ = std::make_unique<ns_ability::ability_stat_default_data>(in_row.ab_i, in_row.ab_r, in_row.ab_p,
                                                                       in_row.ab_c, in_row.ab_d, in_row.ab_t_t,
                                                                       in_row.l_t, in_row.l_v);
    // Dropping a rejected ability makes the whole row invalid.
    if (ability_->check_exception()) ability_.reset();
  }
  reset_str();
}

bool trophy_data::reset_str() {
  name_ = name_lang_.empty() ? std::string() : lang_mgr::instance().get_text(name_lang_);
  return true;
}

local_data& local_data::instance() {
  static local_data inst;
  return inst;
}

local_data::data_ptr local_data::make_data(const json_data& in_data) { return std::make_shared<trophy_data>(in_data); }

// Missing and invalid rows are passed over, so the result can be less than the length of
// index_list().
int local_data::count_total() const {
  if (!index_list()) return 0;
  int n = 0;
  for (int pos : *index_list())
    if (auto d = get_data_using_index(pos); d && d->is_valid()) ++n;
  return n;
}

bool local_data::reset_str() {
  return reset_str_of_rows();
}

}  // namespace ns_trophy

CM_REGISTER_LOCAL_DATA(ns_trophy::local_data)
