/*
 * Reads the projectile tables into typed rows. Each JSON row first fills a plain json struct whose
 * defaults stand for absent keys, then load() turns it into the data object that the table keeps.
 */
#include "game/battle/bullet/bullet_data.h"

namespace ns_bullet {

namespace {
// Only a JSON integer is accepted, so 2.0 leaves the default in place, as a missing key does. The
// float overload takes either kind of number.
void read(const nlohmann::json& in_row, const char* in_key, int& out) {
  auto it = in_row.find(in_key);
  if (it != in_row.end() && it->is_number_integer()) out = it->get<int>();
}
void read(const nlohmann::json& in_row, const char* in_key, float& out) {
  auto it = in_row.find(in_key);
  if (it != in_row.end() && it->is_number()) out = it->get<float>();
}
}  // namespace

std::string bullet_enum::index_name(int in_index) {
  // The enum has a fixed int type, so casting an unlisted number is well defined: 49 gives its
  // member name, while 12 falls to the default and gives "12".
  switch (static_cast<index>(in_index)) {
    case index::PARTICLE_FIREBALL_PINK: return "PARTICLE_FIREBALL_PINK";
    case index::PARTICLE_MAGIC_PINK: return "PARTICLE_MAGIC_PINK";
    case index::PARTICLE_FROST_MISSILE: return "PARTICLE_FROST_MISSILE";
    case index::NONE: return "NONE";
    case index::END: return "END";
    default: return std::to_string(in_index);
  }
}

void json_data::from_json(const nlohmann::json& in_row) {
  read(in_row, "i", i);
  read(in_row, "s_o", s_o);
  read(in_row, "m_t", m_t);
  read(in_row, "s", s);
}

bool bullet_data::load(const json_data* in_row) {
  if (!in_row) return false;
  index = in_row->i;
  move_type = in_row->m_t;
  shape = in_row->s;
  speed_offset = in_row->s_o;
  // The row's number doubles as the template name: a row with 12 loads "12" under the factory's
  // path.
  filename = std::to_string(in_row->i);
  return true;
}

local_data& local_data::instance() {
  static local_data inst;
  return inst;
}

local_data::data_ptr local_data::make_data(const json_data& in_row) {
  auto d = std::make_shared<bullet_data>();
  // The pointer is never null here, so load() cannot fail and its result is ignored.
  d->load(&in_row);
  return d;
}

void json_bullet_unit_data::from_json(const nlohmann::json& in_row) {
  read(in_row, "i", i);
  read(in_row, "bu1_i", bu1_i);
  read(in_row, "bu2_i", bu2_i);
  read(in_row, "bu3_i", bu3_i);
  read(in_row, "bu4_i", bu4_i);
  read(in_row, "bu5_i", bu5_i);
}

bool bullet_unit_data::load(const json_bullet_unit_data* in_row) {
  if (!in_row) return false;
  index = in_row->i;
  // Cleared first so that loading the same object again replaces the kinds instead of adding to
  // them.
  bullet_info_list.clear();
  // Empty slots are skipped and the rest close up: 3, -1, 7, -1, -1 gives two entries, 3 then 7,
  // so a position in the list is not the slot number.
  for (int b : {in_row->bu1_i, in_row->bu2_i, in_row->bu3_i, in_row->bu4_i, in_row->bu5_i})
    if (b != -1) bullet_info_list.emplace_back(b);
  return true;
}

local_bullet_unit_data& local_bullet_unit_data::instance() {
  static local_bullet_unit_data inst;
  return inst;
}

local_bullet_unit_data::data_ptr local_bullet_unit_data::make_data(const json_bullet_unit_data& in_row) {
  auto d = std::make_shared<bullet_unit_data>();
  d->load(&in_row);
  return d;
}

}  // namespace ns_bullet

CM_REGISTER_LOCAL_DATA(ns_bullet::local_data)
CM_REGISTER_LOCAL_DATA(ns_bullet::local_bullet_unit_data)
