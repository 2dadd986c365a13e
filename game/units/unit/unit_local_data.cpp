/*
 * Turns one JSON row of a unit table into the values a unit is built from. The row object reads
 * and writes the columns by key; unit_local_data then copies from it, set_base_info for identity
 * and name, set_base_stat for the numbers. The base stat object comes from init, which the
 * constructor runs, and set_base_stat fails without it. The name is a copy of the language text,
 * so it follows a language change only when reset_str runs again.
 */
#include "game/units/unit/unit_local_data.h"

#include "game/core/json/json_helper.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/seam/seam.h"
#include "game/units/attack/attack_questions.h"

namespace ns_unit {

void unit_json_data::from_json(const nlohmann::json& in_row) {
  read_row_field(in_row, "i", i);
  read_row_field(in_row, "n", n);
  read_row_field(in_row, "n_s_t", n_s_t);
  read_row_field(in_row, "f", f);
  read_row_field(in_row, "a_b", a_b);
  read_row_field(in_row, "d_b", d_b);
  read_row_field(in_row, "h_b", h_b);
  read_row_field(in_row, "m_b", m_b);
  read_row_field(in_row, "agi_b", agi_b);
  read_row_field(in_row, "a_a", a_a);
  read_row_field(in_row, "d_a", d_a);
  read_row_field(in_row, "h_a", h_a);
  read_row_field(in_row, "m_a", m_a);
  read_row_field(in_row, "agi_a", agi_a);
  read_row_field(in_row, "a_s", a_s);
  read_row_field(in_row, "c_p", c_p);
  read_row_field(in_row, "c_r", c_r);
  read_row_field(in_row, "sk_i", sk_i);
  read_row_field(in_row, "sk_r", sk_r);
  read_row_field(in_row, "sk_p", sk_p);
  read_row_field(in_row, "sk_d", sk_d);
  read_row_field(in_row, "sk_c", sk_c);
  read_row_field(in_row, "sk_t_t", sk_t_t);
  read_row_field(in_row, "bu_t", bu_t);
}

// The keys match those of from_json; a new column needs its line in both, or it is lost when a row
// is written and read back.
nlohmann::json unit_json_data::to_json() const {
  return nlohmann::json{{"i", i},       {"n", n},       {"n_s_t", n_s_t}, {"f", f},       {"a_b", a_b},
                        {"d_b", d_b},   {"h_b", h_b},   {"m_b", m_b},     {"agi_b", agi_b}, {"a_a", a_a},
                        {"d_a", d_a},   {"h_a", h_a},   {"m_a", m_a},     {"agi_a", agi_a}, {"a_s", a_s},
                        {"c_p", c_p},   {"c_r", c_r},   {"sk_i", sk_i},   {"sk_r", sk_r},   {"sk_p", sk_p},
                        {"sk_d", sk_d}, {"sk_c", sk_c}, {"sk_t_t", sk_t_t}, {"bu_t", bu_t}};
}

// The constructor runs this version even for a derived class. A second call replaces the stat
// object and drops the numbers set so far.
bool unit_local_data::init() {
  base_stat_ = std::make_unique<unit_base_stat>();
  base_stat_->default_dir = unit_base_stat::dir::RIGHT;
  return true;
}

bool unit_local_data::reset_str() {
  if (name_lang_.empty()) return false;
  name_ = lang_mgr::instance().get_text(name_lang_);
  return true;
}

bool unit_local_data::set_base_info(const unit_json_data* in_row) {
  if (!in_row) return false;
  index_ = in_row->i;
  name_lang_ = in_row->n;
  name_sub_type_ = in_row->n_s_t;
  filename_ = in_row->f;
  // Needs name_lang_ set first. With an empty key the former name_ stays and the result is still
  // true.
  reset_str();
  return true;
}

bool unit_local_data::set_base_stat(const unit_json_data* in_row) {
  if (!in_row || !base_stat_) return false;
  unit_base_stat& b = *base_stat_;
  b.base_attack = in_row->a_b;
  b.base_defense = in_row->d_b;
  b.base_hp = in_row->h_b;
  b.base_mp = in_row->m_b;
  b.base_agility = in_row->agi_b;
  b.lv_inc_attack = in_row->a_a;
  b.lv_inc_defense = in_row->d_a;
  b.lv_inc_hp = in_row->h_a;
  b.lv_inc_mp = in_row->m_a;
  b.lv_inc_agility = in_row->agi_a;
  b.attack_speed = in_row->a_s;
  b.critical_prob = in_row->c_p;
  b.critical_ratio = in_row->c_r;
  // A row without projectiles (bu_t of -1) still succeeds; the stats above are already in place.
  set_bullet_info(in_row->bu_t);
  return true;
}

bool unit_local_data::set_bullet_info(int in_bullet_unit_index) {
  if (in_bullet_unit_index < 0 || !base_stat_) return false;
  const auto list = ns_seam::ask<attack_questions>().bullet_unit_list(in_bullet_unit_index);
  if (!list || list->empty()) return false;
  for (int index : *list) base_stat_->push_bullet_info(index);
  return true;
}

}  // namespace ns_unit
