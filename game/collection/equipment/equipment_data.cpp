/*
 * Turns rows of the equipment table into equipment_data objects and answers lookups over them. A
 * row is read by from_json, wrapped by make_data, and load then derives the ability lists, the
 * rank and the shown name from its plain numbers. The lookups walk the table's index list in order
 * and compare those derived fields, so the rows have to be loaded first. reset_str fetches the
 * names again and leaves everything else as it was.
 */
#include "game/collection/equipment/equipment_data.h"

#include <algorithm>

#include "game/core/json/json_helper.h"
#include "game/core/lang/lang_mgr.h"

namespace ns_equipment {

namespace {
// Skips NONE, so an unset slot of make_ability_list adds nothing, and keeps the first position of
// an ability that comes twice.
void add_unique(ability_list& io, equipment_enum::ability in_ability) {
  if (in_ability == equipment_enum::ability::NONE) return;
  if (std::find(io.begin(), io.end(), in_ability) == io.end()) io.push_back(in_ability);
}
}  // namespace

void json_data::from_json(const nlohmann::json& in_row) {
  read_row_field(in_row, "i", i);
  read_row_field(in_row, "n", n);
  read_row_field(in_row, "t", t);
  read_row_field(in_row, "g", g);
  read_row_field(in_row, "l", l);
}

nlohmann::json json_data::to_json() const { return {{"i", i}, {"n", n}, {"t", t}, {"g", g}, {"l", l}}; }

bool equipment_data::load(const json_data& in_row) {
  index_ = in_row.i;
  name_lang_ = in_row.n;
  type_ = static_cast<equipment_enum::type>(in_row.t);
  grade_ = static_cast<equipment_enum::grade>(in_row.g);
  star_ = in_row.l;
  // Reads type_ and grade_, so it has to come after both are set.
  make_ability_list();
  // Ranks run on from one grade to the next: D with 4 stars gives 4 + 0 - 1 = 3 and C with 1 star
  // gives 1 + 4 - 1 = 4. A negative grade leaves the rank untouched, which is -1 on a new object.
  if (in_row.g >= 0) type_order_ = star_ + in_row.g * equipment_enum::STAR_MAX - 1;
  reset_str();
  return true;
}

// name_lang_ keeps the text key, so the name can be fetched again later without the row. An empty
// key gives an empty name and skips the lookup.
bool equipment_data::reset_str() {
  name_ = name_lang_.empty() ? std::string() : lang_mgr::instance().get_text(name_lang_, false);
  return true;
}

// The "have" abilities add up with the grade. An SS necklace gets ATK_ADD_SOLDIER, GOLD_ADD and
// ATK_ADD_HERO, an S one the first two and a lower one just the first. The equip list holds one
// ability whatever the grade.
void equipment_data::make_ability_list() {
  using a = equipment_enum::ability;
  using t = equipment_enum::type;
  a equip = a::NONE, have = a::NONE, have_s = a::NONE, have_ss = a::NONE;
  switch (type_) {
    case t::WEAPON: equip = have = a::ATK_ADD_HERO, have_s = a::GOLD_ADD, have_ss = a::ATK_ADD_HERO_2; break;
    case t::NECKLACE: equip = have = a::ATK_ADD_SOLDIER, have_s = a::GOLD_ADD, have_ss = a::ATK_ADD_HERO; break;
    case t::RING: equip = have = a::GOLD_ADD, have_s = a::ATK_ADD_HERO, have_ss = a::GOLD_ADD_2; break;
    case t::HELMET:
      equip = have = a::CRITICAL_RATIO_ADD_GLOBAL, have_s = a::ATK_ADD_HERO, have_ss = a::GOLD_ADD;
      break;
    default: break;
  }
  // Cleared first, so loading a second row into the same object does not mix the abilities of
  // both.
  ability_equip_list_.clear();
  ability_have_list_.clear();
  add_unique(ability_equip_list_, equip);
  add_unique(ability_have_list_, have);
  const int g = static_cast<int>(grade_);
  // Compares by number, so it relies on the grades being declared in ascending order; ARTIFACT
  // passes both tests.
  if (g >= static_cast<int>(equipment_enum::grade::S)) add_unique(ability_have_list_, have_s);
  if (g >= static_cast<int>(equipment_enum::grade::SS)) add_unique(ability_have_list_, have_ss);
}

int equipment_data::name_sub_type() const {
  return type_ == equipment_enum::type::NECKLACE || type_ == equipment_enum::type::RING ||
                 type_ == equipment_enum::type::HELMET
             ? 1
             : 0;
}

int equipment_data::grade_value() const {
  const int g = static_cast<int>(grade_);
  return g >= 0 && g <= static_cast<int>(equipment_enum::grade::ARTIFACT) ? g + 1 : -1;
}

// The pointer leads into this object, so it holds only while the object lives and its stat list is
// unchanged.
const ns_unit::stat_minmax_data* equipment_stat_range_data::get_stat_data(ns_unit::stat_enum::index in_index) const {
  if (in_index == ns_unit::stat_enum::index::NONE) return nullptr;
  if (stat_.index() == in_index) return &stat_;
  for (const auto& s : add_stat_list_)
    if (s.index() == in_index) return &s;
  return nullptr;
}

local_data& local_data::instance() {
  static local_data inst;
  return inst;
}

local_data::data_ptr local_data::make_data(const json_data& in_data) {
  auto d = std::make_shared<equipment_data>();
  d->load(in_data);
  return d;
}

std::optional<data_list> local_data::get_data_list_using_type_grade(equipment_enum::type in_type,
                                                                    equipment_enum::grade in_grade) const {
  // No value means the table has no rows; rows without a match give an empty list instead.
  if (!data() || item_count() == 0) return std::nullopt;
  data_list out;
  for (int key : data()->index_list()) {
    auto d = data()->get_item(key);
    if (!d) continue;
    if (in_type != equipment_enum::type::NONE && d->type() != in_type) continue;
    if (in_grade != equipment_enum::grade::NONE && d->grade() != in_grade) continue;
    out.push_back(d);
  }
  return out;
}

std::shared_ptr<equipment_data> local_data::get_data_using_type(equipment_enum::type in_type, int in_type_order) const {
  // Unlike in the list lookup, NONE is refused here and does not match every kind. If two rows
  // share a kind and rank, the first in table order is returned.
  if (in_type == equipment_enum::type::NONE || in_type_order < 0 || !data()) return nullptr;
  for (int key : data()->index_list())
    if (auto d = data()->get_item(key); d && d->type() == in_type && d->type_order() == in_type_order) return d;
  return nullptr;
}

std::shared_ptr<equipment_data> local_data::get_data_using_level(equipment_enum::type in_type,
                                                                 equipment_enum::grade in_grade, int in_level) const {
  if (in_type == equipment_enum::type::NONE || in_grade == equipment_enum::grade::NONE || in_level <= 0 || !data())
    return nullptr;
  for (int key : data()->index_list())
    if (auto d = data()->get_item(key); d && d->type() == in_type && d->grade() == in_grade && d->star() == in_level)
      return d;
  return nullptr;
}

bool local_data::reset_str() {
  // False tells the caller that there were no rows to rename.
  if (!data() || item_count() == 0) return false;
  for (int key : data()->index_list())
    if (auto d = data()->get_item(key)) d->reset_str();
  return true;
}

}  // namespace ns_equipment

CM_REGISTER_LOCAL_DATA(ns_equipment::local_data)
