/*
 * Turns the rows of the two quest tables into typed objects and builds the text each quest shows.
 * A quest's text is its type's translated pattern with the goal and details filled in, so the type
 * rows must be in place before a quest is built and before its text is rebuilt. The rows are
 * checked as they are made, and a faulty one is reported but still handed on.
 */
#include "game/economy/quest/quest_data.h"

#include "game/collection/equipment/equipment_mgr.h"
#include "game/core/json/json_helper.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/log_mgr.h"
#include "game/core/text/text_form.h"
#include "game/core/util_mgr.h"
#include "game/economy/quest/quest_keys.h"

namespace ns_quest {

namespace {
constexpr const char* COLOR = "#FFF999";
}

void json_type_data::from_json(const nlohmann::json& in_row) {
  read_row_field(in_row, "t", t);
  read_row_field(in_row, "n", n);
  read_row_field(in_row, "ac", ac);
  read_row_field(in_row, "s_i_t", s_i_t);
}

// Only an ac of exactly 1 makes the type accumulating; 0 and the default -1 both read as no.
quest_type_data::quest_type_data(const json_type_data& in_row)
    : type_(static_cast<quest_enum::type>(in_row.t)),
      name_lang_(in_row.n),
      is_accumulate_(in_row.ac == 1),
      sub_index_complete_type_(static_cast<quest_enum::sub_index_complete_type>(in_row.s_i_t)) {
  reset_str();
}

// The language key is kept beside the name so that the text can be looked up again after a
// language change. An empty key gives an empty name, which quest_data::reset_str takes as having
// no pattern.
bool quest_type_data::reset_str() {
  name_ = name_lang_.empty() ? std::string() : lang_mgr::instance().get_text(name_lang_);
  return true;
}

void json_data::from_json(const nlohmann::json& in_row) {
  read_row_field(in_row, "i", i);
  read_row_field(in_row, "t", t);
  read_row_field(in_row, "s_i", s_i);
  read_row_field(in_row, "c", c);
  read_row_field(in_row, "gd", gd);
  read_row_field(in_row, "r_t", r_t);
  read_row_field(in_row, "r_i", r_i);
  read_row_field(in_row, "r_v", r_v);
}

quest_data::quest_data(const json_data& in_row)
    : index_(in_row.i),
      type_(static_cast<quest_enum::type>(in_row.t)),
      sub_index_(in_row.s_i),
      count_(in_row.c),
      guide_index_(static_cast<quest_enum::guide_index>(in_row.gd)),
      reward_data_(std::make_shared<ns_reward::reward_data>(static_cast<ns_reward::reward_enum::type>(in_row.r_t),
                                                            in_row.r_i, in_row.r_v, -1)) {
  reset_str();
}

// The type's number is its position in the type table. The row is looked up on each call and not
// held by the quest.
std::shared_ptr<quest_type_data> quest_data::type_data() const {
  return local_type_data::instance().get_data_using_index(static_cast<int>(type_));
}

bool quest_data::is_accumulate() const {
  const auto t = type_data();
  return t && t->is_accumulate();
}

// True means the row is faulty. A goal of 0 has to count as a fault because calc_state compares
// count >= goal, so such a quest would be complete from the start.
bool quest_data::check_exception() const {
  if (index_ < 0 || type_ == quest_enum::type::NONE || count_ <= 0) return true;
  if (!reward_data_ || !reward_data_->is_valid()) return true;
  return is_accumulate() && sub_index_ < 0;
}

// With a goal of 3, "{0}" in the pattern becomes a coloured 3. If the type has no row or no text,
// the name is left empty and false is returned.
bool quest_data::reset_str() {
  name_.clear();
  const auto t = type_data();
  if (!t || t->name().empty()) return false;
  auto& u = util_mgr::instance();
  std::string s = t->name();
  s = core_text::replace_all(s, "{0}", u.str_color(u.str_num(count_), COLOR));
  std::string detail;
  switch (type_) {
    case quest_enum::type::EQUIPMENT_EQUIP:
    case quest_enum::type::EQUIPMENT_COMPOSE: detail = ns_equipment::equipment_mgr::instance().str_equipment(sub_index_); break;
    case quest_enum::type::SKILL_EQUIP: detail = lang_mgr::instance().get_text(keys::SKILL); break;
    default: break;
  }
  // Without a detail, a "{1}" in the pattern stays in the text as written.
  if (!detail.empty()) s = core_text::replace_all(s, "{1}", u.str_color(detail, COLOR));
  if (type_ == quest_enum::type::STAGE_CLEAR || type_ == quest_enum::type::HERO_LEVEL ||
      type_ == quest_enum::type::SOLDIER_LEVEL)
    s = core_text::replace_all(s, "{2}", u.str_color(u.str_num(sub_index_), COLOR));
  name_ = std::move(s);
  return true;
}

local_data& local_data::instance() {
  static local_data inst;
  return inst;
}

local_data::data_ptr local_data::make_data(const json_data& in_data) {
  auto d = std::make_shared<quest_data>(in_data);
  if (d->check_exception())
    log_mgr::instance().log_error(TAG(), "quest row " + std::to_string(in_data.i) + " is faulty; kept as it is");
  return d;
}

// Quests copy their type's translated name, so on a language change the type table has to be reset
// before this one.
bool local_data::reset_str() {
  return reset_str_of_rows();
}

local_type_data& local_type_data::instance() {
  static local_type_data inst;
  return inst;
}

local_type_data::data_ptr local_type_data::make_data(const json_type_data& in_data) {
  return std::make_shared<quest_type_data>(in_data);
}

bool local_type_data::reset_str() {
  return reset_str_of_rows();
}

}  // namespace ns_quest

CM_REGISTER_LOCAL_DATA(ns_quest::local_type_data)
CM_REGISTER_LOCAL_DATA(ns_quest::local_data)
