// The content-unlock table "data_contents_unlock": per game content, the
// condition that opens it (a number of stages cleared or a team level) and
// its threshold. Rows are keyed by their position in the file.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/core/json/local_data_abstract.h"

namespace ns_contents_unlock {

struct contents_unlock_enum {
  // The contents that open one after another. 6, 16 and 19 are not used.
  enum class type : int {
    NONE = -1,
    PICK_WEAPON = 0,
    PICK_SKILL = 1,
    PICK_NECKLACE = 2,
    PICK_RING = 3,
    PICK_HELMET = 4,
    REBIRTH = 5,
    TROPHY = 7,
    SKILL_SLOT = 8,
    DUNGEON_AD = 9,
    DUNGEON_DAY = 10,
    DUNGEON_CN = 11,
    PVP = 12,
    DUNGEON_AWAKENING = 13,
    DUNGEON_ORDEAL = 14,
    CONSTELLATION = 15,
    FISHING = 17,
    RELIC = 18,
    SOLDIER_SKIN = 20,
    END = 21,
  };
  // STAGE_CLEAR: the threshold is a number of stages cleared; TEAM_LV: a
  // team level.
  enum class condition : int { NONE = -1, STAGE_CLEAR = 0, TEAM_LV = 1, END = 2 };
};

class json_data {
 public:
  int i = -1;
  int t = -1;
  int t_s = -1;
  int c_t = -1;
  int c_v = -1;
  void from_json(const nlohmann::json& in_row);
};

class contents_unlock_data {
 public:
  static constexpr const char* TAG = "ns_contents_open.contents_unlock_data";
  using type_t = contents_unlock_enum::type;
  using condition_t = contents_unlock_enum::condition;

  explicit contents_unlock_data(const json_data& in_row)
      : index_(in_row.i),
        type_(static_cast<type_t>(in_row.t)),
        type_sub_(in_row.t_s),
        condition_(static_cast<condition_t>(in_row.c_t)),
        condition_value_(in_row.c_v) {}

  int index() const { return index_; }
  type_t type() const { return type_; }
  int type_sub() const { return type_sub_; }
  condition_t condition() const { return condition_; }
  int condition_value() const { return condition_value_; }
  bool check_exception() const { return true; }

 private:
  int index_ = -1;
  type_t type_ = type_t::NONE;
  int type_sub_ = -1;
  condition_t condition_ = condition_t::NONE;
  int condition_value_ = -1;
};

class local_data : public local_json_data::local_data_abstract<contents_unlock_data, json_data> {
 public:
  static constexpr const char* TABLE_NAME = "data_contents_unlock";
  static local_data& instance();
  const char* TAG() const override { return "ns_contents_unlock.local_data"; }

 protected:
  data_ptr make_data(const json_data& in_data) override;

 private:
  local_data() : local_data_abstract(TABLE_NAME) {}
};

}  // namespace ns_contents_unlock
