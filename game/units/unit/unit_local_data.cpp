#include "game/units/unit/unit_local_data.h"

#include "game/core/lang/lang_mgr.h"
#include "game/units/attack/attack_hooks.h"

namespace ns_unit {

namespace {
template <class T>
void read(const nlohmann::json& in_row, const char* in_key, T& out) {
  auto it = in_row.find(in_key);
  if (it == in_row.end()) return;
  if constexpr (std::is_same_v<T, std::string>) {
    if (it->is_string()) out = it->get<std::string>();
  } else if constexpr (std::is_same_v<T, float>) {
    if (it->is_number()) out = it->get<float>();
  } else {
    if (it->is_number_integer()) out = it->get<T>();
  }
}
}  // namespace

void unit_json_data::from_json(const nlohmann::json& in_row) {
  read(in_row, "i", i);
  read(in_row, "n", n);
  read(in_row, "n_s_t", n_s_t);
  read(in_row, "f", f);
  read(in_row, "a_b", a_b);
  read(in_row, "d_b", d_b);
  read(in_row, "h_b", h_b);
  read(in_row, "m_b", m_b);
  read(in_row, "agi_b", agi_b);
  read(in_row, "a_a", a_a);
  read(in_row, "d_a", d_a);
  read(in_row, "h_a", h_a);
  read(in_row, "m_a", m_a);
  read(in_row, "agi_a", agi_a);
  read(in_row, "a_s", a_s);
  read(in_row, "c_p", c_p);
  read(in_row, "c_r", c_r);
  read(in_row, "sk_i", sk_i);
  read(in_row, "sk_r", sk_r);
  read(in_row, "sk_p", sk_p);
  read(in_row, "sk_d", sk_d);
  read(in_row, "sk_c", sk_c);
  read(in_row, "sk_t_t", sk_t_t);
  read(in_row, "bu_t", bu_t);
}

nlohmann::json unit_json_data::to_json() const {
  return nlohmann::json{{"i", i},       {"n", n},       {"n_s_t", n_s_t}, {"f", f},       {"a_b", a_b},
                        {"d_b", d_b},   {"h_b", h_b},   {"m_b", m_b},     {"agi_b", agi_b}, {"a_a", a_a},
                        {"d_a", d_a},   {"h_a", h_a},   {"m_a", m_a},     {"agi_a", agi_a}, {"a_s", a_s},
                        {"c_p", c_p},   {"c_r", c_r},   {"sk_i", sk_i},   {"sk_r", sk_r},   {"sk_p", sk_p},
                        {"sk_d", sk_d}, {"sk_c", sk_c}, {"sk_t_t", sk_t_t}, {"bu_t", bu_t}};
}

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
  set_bullet_info(in_row->bu_t);
  return true;
}

bool unit_local_data::set_bullet_info(int in_bullet_unit_index) {
  if (in_bullet_unit_index < 0 || !base_stat_) return false;
  const auto& source = attack_hooks::get().bullet_unit_list;
  if (!source) return false;
  const auto list = source(in_bullet_unit_index);
  if (!list || list->empty()) return false;
  for (int index : *list) base_stat_->push_bullet_info(index);
  return true;
}

}  // namespace ns_unit
