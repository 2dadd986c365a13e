// Buffs: a buff-type skill puts a timed effect on its targets (attack or
// defence raised or lowered, a stun, or an immediate heal), and every
// side's buffs age once per turn. The rows come from "data_buff".
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/json/local_data_abstract.h"
#include "game/units/skill/skill_data.h"

namespace ns_skill {
class skill_info;
}
namespace ns_unit {
class unit_buff_data;
class unit_play_data;
}

namespace ns_buff {

struct buff_enum {
  enum class index : int { NONE = -1, DEF_ADD = 0, TIE_UP = 1, ATK_ADD = 2, ATK_SUB = 3, DEF_SUB = 4, HP_HEAL = 5, END = 6 };
  enum class type : int { NONE = -1, BUFF = 0, DEBUFF = 1 };
  enum class debuff_type : int { NONE = -1 };

  static constexpr float DEBUFF_PROB_SUB_USING_TURN = 0.25f;
  static constexpr float DEBUFF_PROB_OFFSET_STRONG = 0.15f;
  static constexpr float DEBUFF_PROB_OFFSET_STRONG_SOME = 0.05f;
  static constexpr float DEBUFF_PROB_OFFSET_WEAK_SOME = -0.25f;
  static constexpr float DEBUFF_PROB_OFFSET_WEAK = -0.5f;
  static constexpr int ID_TYPE_INFINITY = 9992;
  static constexpr int ID_TYPE_INFINITY_REVISE = 9993;
  static constexpr int TURN_STAT = 3;
  static constexpr int TURN_TIE_UP = 4;
};

// One "data_buff" row as written.
class json_data {
 public:
  int i = -1, t = -1;
  std::string f;
  int d_a = -1, d_n = -1, s_p = -1, ac = -1, db_t = -1;
  void from_json(const nlohmann::json& in_row);
  nlohmann::json to_json() const;
};

class buff_data {
 public:
  bool load(const json_data* in_row);
  buff_enum::index index = buff_enum::index::NONE;
  buff_enum::type buff_type = buff_enum::type::NONE;
  std::string filename;
  bool is_dps_attack = false;
  bool is_duration_need = false;
  int show_pos = -1;
  int anchor = -1;
  buff_enum::debuff_type debuff_type = buff_enum::debuff_type::NONE;
};

class local_data : public local_json_data::local_data_abstract<buff_data, json_data> {
 public:
  static constexpr const char* TABLE_NAME = "data_buff";
  static local_data& instance();
  const char* TAG() const override { return "ns_buff.local_data"; }
  // The buff indexes of the rows of that debuff type in table order; none
  // for NONE or when no row has it.
  std::optional<std::vector<int>> get_list_using_debuff(buff_enum::debuff_type in_type) const;
  // A skill's buff type comes from these rows: what skills kept of it is
  // made again.
  void dispose() override {
    local_data_abstract::dispose();
    ++ns_skill::skill_tables_version();
  }

 protected:
  data_ptr make_data(const json_data& in_data) override;
  bool load_complete() override {
    ++ns_skill::skill_tables_version();
    return true;
  }

 private:
  local_data() : local_data_abstract(TABLE_NAME) {}
};

// The turn ageing of the buffs on the sides' units.
class util_buff_unit {
 public:
  static constexpr const char* TAG = "ns_buff.util_buff_unit";
  // Ages the buffs of the side's alive unit once and takes the status marks
  // of the buffs that went off the side's skill objects. False without an
  // alive unit, its play data or buffs.
  bool update_buff_turn(int in_team) const;
  // The player's side, then the enemy's.
  bool update_buff_turn() const;
  // Ages the buffs of a side's fighting member once: a turn less, a debuff
  // a quarter less likely, then each buff that does not remain goes, its
  // stat modifiers with it. The ids of the buffs that went are added to
  // out_removed. False without play data or buffs.
  bool update_buff_turn(ns_unit::unit_play_data* in_play_data, int in_unit_property,
                        std::vector<int>* out_removed = nullptr) const;
  // Whether an aged buff stays on a unit of that creature type: an invalid
  // one goes, a buff stays, a debuff stays by its chance plus the matchup
  // offset of its skill type against the unit's.
  bool is_buff_remain(const ns_unit::unit_buff_data* in_buff, int in_unit_property) const;
  // Takes the status marks of those buffs off the side's skill objects.
  bool remove_buff_skill(int in_team, const std::vector<int>& in_buff_ids) const;
};

class buff_mgr {
 public:
  static constexpr const char* TAG = "ns_buff.buff_mgr";
  static buff_mgr& instance();

  // The row at that position; null without one.
  const buff_data* get_data(int in_buff_index) const;
  int get_buff_type(int in_buff_index) const;
  bool is_dps_attack(int in_buff_index) const;

  // Applies a buff-type skill to the play data of its targets (stat buffs
  // for 3 turns, a stun for 4, or an immediate heal); false for no skill,
  // no targets, no row, an unknown effect or a power of 0 or less.
  bool make_buff(const std::shared_ptr<ns_skill::skill_info>& in_skill,
                 const std::vector<ns_unit::unit_play_data*>& in_targets) const;
  // The side's ageing (util_buff_unit).
  bool update_buff_turn(int in_team) const { return util_buff_unit_->update_buff_turn(in_team); }
  const util_buff_unit& buff_unit() const { return *util_buff_unit_; }
  // The offset of a debuff's chance for its skill type against the unit type.
  static float debuff_prob_offset(int in_skill_type, int in_unit_type);

 private:
  buff_mgr() : util_buff_unit_(std::make_unique<util_buff_unit>()) {}
  std::unique_ptr<util_buff_unit> util_buff_unit_;
};

}  // namespace ns_buff
