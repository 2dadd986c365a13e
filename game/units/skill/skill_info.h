// A creature's own copy of a skill: the skill index, its side, its total
// experience and its use counter in the current battle. Level, power, MP
// cost, type and buff come from the skill's row and the experience.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "game/units/skill/skill_data.h"
#include "game/core/enums/team_enum.h"
#include "game/core/value_records.h"

namespace ns_skill {

class skill_info {
 public:
  static constexpr const char* TAG = "ns_skill.skill_info";
  using team_type = ns_team::team_enum::team_type;

  skill_info(int in_index, team_type in_team) : index_(in_index), team_(in_team) {}

  int index() const { return index_; }
  team_type team() const { return team_; }
  int exp() const { return exp_; }
  // Keeps the old value as the previous experience.
  void set_exp(int v) {
    exp_prev_ = exp_;
    exp_ = v;
  }
  int exp_prev() const { return exp_prev_; }
  void set_exp_prev(int v) { exp_prev_ = v; }
  int exp_add_using_this_battle() const { return exp_add_using_this_battle_; }
  // For a record read back from its saved form.
  void set_exp_add_using_this_battle(int v) { exp_add_using_this_battle_ = v; }

  // Counts one use (at most six per battle); a skill of the player's side
  // gains one experience per counted use. Always 1.
  int use_skill();
  // The same step; whether the use counted.
  bool add_exp_using_battle();
  int reset_battle_info() {
    exp_prev_ = exp_;
    exp_add_using_this_battle_ = 0;
    return 1;
  }
  int reset_did_levelup() {
    exp_prev_ = exp_;
    return 1;
  }

  std::shared_ptr<skill_data> skill_data_row() const;
  int lv() const;
  int lv_prev() const;
  std::optional<level_data> get_level_data() const;
  bool did_levelup() const { return lv_prev() < lv(); }
  bool did_use_skill_this_battle() const { return exp_add_using_this_battle_ > 0; }
  // 0 without a row or a row power of 0 or less; else row power + level - 1.
  int power() const;
  int power_base() const;
  int mp() const;
  // The row is valid and the level is above 0.
  bool is_valid() const;
  std::string name() const;
  int buff_type() const;
  int buff_index() const;
  bool is_type_buff() const;
  bool is_unique() const;
  int property() const;
  skill_enum::action_type action_type() const;

  // What the clash and damage rules read: worked out once for the skill's
  // experience and the loaded tables, kept until either changes.
  struct rule_values {
    int power = 0;
    int lv = 0;
    int property = -1;
    bool is_type_buff = false;
  };
  const rule_values& get_rule_values() const {
    if (rules_exp_ != exp_ || rules_tables_ != skill_tables_version()) make_rule_values();
    return rules_;
  }

 private:
  void make_rule_values() const;

  mutable rule_values rules_;
  // The experience and tables version rules_ was made for (none yet).
  mutable int rules_exp_ = std::numeric_limits<int>::min();
  mutable std::uint32_t rules_tables_ = 0;
  int index_ = -1;
  team_type team_ = team_type::NONE;
  int exp_ = 0;
  int exp_prev_ = 0;
  int exp_add_using_this_battle_ = 0;
};

}  // namespace ns_skill
