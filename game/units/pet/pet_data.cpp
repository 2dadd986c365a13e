/*
 * Reads and writes the creature columns of a table row and derives from them the lists and flags
 * the game asks for. json_data holds the raw values, and pet_data::load turns them into a record.
 */
#include "game/units/pet/pet_data.h"

#include <algorithm>

#include "game/core/json/json_helper.h"

namespace ns_unit::pet {

void json_data::from_json(const nlohmann::json& in_row) {
  unit_json_data::from_json(in_row);
  read_row_field(in_row, "j", j);
  read_row_field(in_row, "pp", pp);
  read_row_field(in_row, "dr", dr);
  read_row_field(in_row, "sk_1", sk_1);
  read_row_field(in_row, "sk_2", sk_2);
  read_row_field(in_row, "sk_3", sk_3);
  read_row_field(in_row, "sk_4", sk_4);
  read_row_field(in_row, "bs", bs);
  read_row_field(in_row, "en", en);
  read_row_field(in_row, "a_c_1", a_c_1);
  read_row_field(in_row, "a_c_2", a_c_2);
}

nlohmann::json json_data::to_json() const {
  // The base class writes its columns first; the keys added here must match those in from_json, or
  // a row would not survive a round trip.
  nlohmann::json out = unit_json_data::to_json();
  out["j"] = j;
  out["pp"] = pp;
  out["dr"] = dr;
  out["sk_1"] = sk_1;
  out["sk_2"] = sk_2;
  out["sk_3"] = sk_3;
  out["sk_4"] = sk_4;
  out["bs"] = bs;
  out["en"] = en;
  out["a_c_1"] = a_c_1;
  out["a_c_2"] = a_c_2;
  return out;
}

bool pet_data::load(const json_data* in_row) {
  if (!in_row) return false;
  property_ = in_row->pp;
  if (base_stat_) base_stat_->default_dir = in_row->dr == 0 ? unit_base_stat::dir::LEFT : unit_base_stat::dir::RIGHT;
  // Both lists are cleared before filling, so loading again does not double them.
  skill_property_list_.clear();
  // Only -1 marks an empty slot and 0 is kept: 3, -1, 0 gives the list 3, 0.
  for (int t : {in_row->sk_1, in_row->sk_2, in_row->sk_3})
    if (t != -1) skill_property_list_.push_back(t);
  skill_index_unique_ = in_row->sk_4;
  is_boss_ = in_row->bs == 1;
  is_enable_ = in_row->en == 1;
  appear_chapter_list_.clear();
  for (int c : {in_row->a_c_1, in_row->a_c_2})
    if (c > 0) appear_chapter_list_.push_back(c);
  return true;
}

bool pet_data::is_appear_chapter(int in_chapter) const {
  return in_chapter > 0 &&
         std::find(appear_chapter_list_.begin(), appear_chapter_list_.end(), in_chapter) != appear_chapter_list_.end();
}

}  // namespace ns_unit::pet
