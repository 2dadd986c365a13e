/*
 * Turns a JSON row of the ability table into an ability_data and finds rows by index. json_data
 * takes the raw keys, ability_data::load copies them and turns the number flags into bools, and
 * ability_rows passes look-ups to one installed function shared by the whole process.
 */
#include "game/units/ability/ability_data.h"

#include "game/core/lang/lang_mgr.h"

namespace ns_ability {

namespace {
// Leaves out untouched when the key is missing or holds another type, so 3.0 or "3" keeps the
// default.
void read(const nlohmann::json& in_row, const char* in_key, int& out) {
  auto it = in_row.find(in_key);
  if (it != in_row.end() && it->is_number_integer()) out = it->get<int>();
}
void read(const nlohmann::json& in_row, const char* in_key, std::string& out) {
  auto it = in_row.find(in_key);
  if (it != in_row.end() && it->is_string()) out = it->get<std::string>();
}

ability_rows::source& row_source() {
  static ability_rows::source s;
  return s;
}
}  // namespace

void json_data::from_json(const nlohmann::json& in_row) {
  read(in_row, "i", i);
  read(in_row, "d", d);
  read(in_row, "t", t);
  read(in_row, "s_t", s_t);
  read(in_row, "b_i", b_i);
  read(in_row, "i_g_w_b", i_g_w_b);
  read(in_row, "e_t", e_t);
  read(in_row, "i_p", i_p);
  read(in_row, "i_s", i_s);
  read(in_row, "b_a", b_a);
}

bool ability_data::load(const json_data* in_row) {
  if (!in_row) return false;
  index_ = in_row->i;
  type_ = in_row->t;
  sub_type_ = in_row->s_t;
  desc_lang_ = in_row->d;
  effect_type_ = in_row->e_t;
  base_index_ = in_row->b_i;
  buff_atk_type_ = in_row->b_a;
  // Only 1 counts as set; 0 and the default -1 both give false.
  is_percent_ratio_ = in_row->i_p == 1;
  is_sub_type_ = in_row->i_s == 1;
  is_global_buff_without_base_index_ = in_row->i_g_w_b == 1;
  reset_str();
  return true;
}

bool ability_data::reset_str() {
  desc_ = lang_mgr::instance().get_text(desc_lang_);
  return true;
}

const ability_data* ability_rows::find(int in_index) {
  if (in_index < 0) return nullptr;
  const auto& s = row_source();
  return s ? s(in_index) : nullptr;
}

void ability_rows::set_source(source in_source) { row_source() = std::move(in_source); }

}  // namespace ns_ability
