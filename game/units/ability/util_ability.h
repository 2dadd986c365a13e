// The ability hooks of a unit: what runs after an attack, after a hurt,
// after a sub skill, before an attack, before death, when a cooldown ends
// and when stats are refreshed, and the entry points that apply an ability
// as a buff or a skill. The turn battle applies its buffs through the buff
// manager, so these hooks look at the unit's abilities and change nothing:
// each answers a fixed value, reads its inputs, or forwards to another hook.
#pragma once

#include <memory>
#include <vector>

#include "game/core/obj_list.h"
#include "game/units/ability/ability_container.h"

namespace lib_area {
class rect_center;
}

namespace ns_unit {

class unit;
class unit_stat;
class unit_base_stat;

class util_ability {
 public:
  static util_ability& instance();
  bool has_ability(const unit* in_unit, int in_index) const;
  bool has_ability(const ns_ability::ability_container* in_container, int in_index) const;
  bool has_ability_bool(const unit* in_unit, int in_index) const;
  bool has_ability_bool(const ns_ability::ability_container* in_container, int in_index) const;
  bool remove_ability(const unit* in_unit, const unit* in_maker) const;
  bool remove_ability(ns_ability::ability_container* in_container, const unit* in_maker) const;
  // Every lasting-free entry of the maker is removed; true when any was
  // found.
  bool remove_ability(ns_ability::ability_container* in_container, int in_maker_team, int in_maker_id) const;
  bool remove_ability(ns_ability::ability_container* in_container, int in_index, int in_maker_team,
                      int in_maker_id) const;
  bool remove_stat(const unit*, const unit*) const { return false; }
};

class util_ability_after_attack {
 public:
  static constexpr const char* TAG = "ns_unit.util_ability_after_attak";
  static util_ability_after_attack& instance();
  bool use_ability(unit* in_unit, unit* in_target, const lib_area::rect_center* in_hit_rect, int in_attack_source) const;
  bool use_buff(int in_index, const ns_ability::ability_container* in_container, unit* in_unit, unit* in_target,
                bool in_is_except_boss) const;
  bool use_skill(int in_index, const ns_ability::ability_container* in_container, unit* in_unit,
                 unit* in_target) const;
  bool use_debuff_when_tap_attack(unit*, unit*, int) const { return false; }
};

class util_ability_after_hurt {
 public:
  static constexpr const char* TAG = "ns_unit.util_ability_after_hurt";
  static util_ability_after_hurt& instance();
  bool use_ability(unit* in_unit, unit* in_attacker, int in_damage, int in_attack_type) const;
  bool use_skill_when_hp_low(int, unit*, const ns_ability::ability_container*, float) const { return false; }
  bool use_summon(const ns_ability::ability_container*, unit*, unit*) const { return false; }
};

class util_ability_after_skill_sub {
 public:
  static util_ability_after_skill_sub& instance();
  bool use_ability(unit* in_unit, unit* in_target) const;
};

class util_ability_before_attack {
 public:
  static constexpr float PROB_REDUCE_RATIO_AT_SUB_TARGET = 0.5f;
  static util_ability_before_attack& instance();
};

class util_ability_before_dead {
 public:
  static util_ability_before_dead& instance();
  // Reads whether the unit is dead and changes nothing: it never revives.
  bool use_ability(unit* in_unit) const;
  bool use_self_destruct_drum(unit*) const { return false; }
};

class util_ability_refresh {
 public:
  static util_ability_refresh& instance();
  bool refresh_ability_using_skill(const unit_base_stat*, const ns_ability::ability_container*, int, int) const {
    return true;
  }
};

class util_ability_src {
 public:
  static util_ability_src& instance();
  const unit* find_src(int, int) const { return nullptr; }
};

// The stat appliers: they walk the abilities and leave every stat untouched.
class util_ability_stat {
 public:
  virtual ~util_ability_stat() = default;
  bool add_multi_stat(unit_stat*, int, float, int, int, int) const { return false; }

 protected:
  // Looks every ability of the container up; true when it holds any.
  static bool walk(const ns_ability::ability_container* in_container);
};

class util_ability_stat_ratio : public util_ability_stat {
 public:
  static util_ability_stat_ratio& instance();
  bool buff_stat(unit_stat* in_stat, const ns_ability::ability_container* in_container, int in_scene_index,
                 int in_team) const;
  bool buff_stat_internal(unit_stat*, int, const ns_ability::ability_container_data*, int, int) const { return false; }
  bool is_enable_buff(int in_index, int in_scene_index, int in_team) const;
  float calc_stat(int, float in_default, int, int) const { return in_default; }
};

class util_ability_stat_value : public util_ability_stat {
 public:
  static util_ability_stat_value& instance();
  bool buff_stat(unit_stat* in_stat, const ns_ability::ability_container* in_container, int in_scene_index,
                 int in_team, int in_unit_type, int in_unit_index) const;
  bool buff_stat_internal(unit_stat*, int, const ns_ability::ability_container_data*, int, int, int, int) const {
    return false;
  }
  bool is_enable_buff(int in_index, int in_scene_index, int in_team) const;
  float calc_stat(int, float in_ratio, int, int, int, int) const { return in_ratio; }
};

class util_ability_use_skill {
 public:
  static constexpr const char* TAG = "ns_unit.util_ability_use_skill";
  bool use_skill(unit* in_unit, const ns_ability::ability_stat_data* in_data, bool in_is_once, bool in_is_force) const;
  bool use_skill_using_target(unit* in_unit, const ns_ability::ability_stat_data* in_data, unit* in_target,
                              bool in_is_once, bool in_is_force) const;
  bool use_skill_using_target(unit* in_unit, const ns_ability::ability_stat_data* in_data,
                              const std::vector<unit*>& in_targets, bool in_is_once, bool in_is_force) const;
};

// What a buff made by an ability would carry; nothing makes one.
struct buff_effect_data {};

class util_ability_use_buff {
 public:
  static constexpr const char* TAG = "ns_unit.util_ability_use_buff";
  bool use_buff(unit* in_unit, const ns_ability::ability_stat_data* in_data) const;
  bool use_buff(unit* in_src, unit* in_target, const ns_ability::ability_stat_data* in_data) const;
  bool use_buff(unit* in_unit, const ns_ability::ability_stat_data* in_data, int in_team, unit_stat* in_stat,
                const ns_ability::ability_container* in_container, int in_unit_type, int in_unit_index) const;
  std::unique_ptr<buff_effect_data> make_buff_effect_data(int, const ns_ability::ability_container*,
                                                          const ns_ability::ability_stat_data*) const {
    return nullptr;
  }
  bool use_buff_internal(unit*, unit*, const buff_effect_data*) const { return false; }
  // A deferred buff: (source, target, buff effect data); fewer values do nothing.
  void onUseBuff(const obj_list& in_list) const;
  float get_ratio_using_ability_buff(const ns_ability::ability_container*,
                                     const ns_ability::ability_stat_data* in_data) const {
    return in_data ? in_data->ratio() : 0.0f;
  }
  float get_prob_using_ability_buff(const ns_ability::ability_container*,
                                    const ns_ability::ability_stat_data* in_data) const {
    return in_data ? in_data->probability() : 0.0f;
  }
  // A default below 1 unchanged; else the skill duration rule of the team.
  float get_duration(int in_index, float in_default, int in_team) const;
};

class util_ability_use_etc {};

class util_ability_use {
 public:
  static constexpr const char* TAG = "ns_unit.util_ability_use";
  static util_ability_use& instance();
  bool init();

  // The ability tied to the cooldown type is used once; false without one.
  bool use_ability_when_cooltime_end(unit* in_unit, int in_cooltime_type) const;
  // BUFF and DEBUFF abilities go to the buff entry, SKILL to the skill
  // entry; always 0.
  int use_ability(unit* in_unit, const ns_ability::ability_stat_data* in_data) const;
  bool use_skill(unit* in_unit, const ns_ability::ability_stat_data* in_data, bool in_is_once, bool in_is_force) const;
  bool use_skill_using_target(unit* in_unit, const ns_ability::ability_stat_data* in_data, unit* in_target,
                              bool in_is_once, bool in_is_force) const;
  bool use_buff(unit* in_unit, const ns_ability::ability_stat_data* in_data) const;
  bool use_buff(unit* in_src, unit* in_target, const ns_ability::ability_stat_data* in_data) const;
  bool attack_equipment_sub(unit*, const ns_ability::ability_stat_data*) const { return false; }

  const util_ability_use_buff* buff() const { return util_ability_use_buff_.get(); }

 private:
  util_ability_use() { init(); }
  std::unique_ptr<util_ability_use_skill> util_ability_use_skill_;
  std::unique_ptr<util_ability_use_buff> util_ability_use_buff_;
  std::unique_ptr<util_ability_use_etc> util_ability_use_etc_;
};

// Buffs laid by abilities on units (the turn battle's buffs are the buff
// manager's): nothing is laid or restored.
class util_buff {
 public:
  static constexpr const char* TAG = "ns_unit.util_buff";
  static util_buff& instance();
  bool do_buff(int, unit*, unit*, float, float, float) const { return false; }
  bool do_buff_internal(unit*, unit*, float, float, int, const void*) const { return false; }
  bool is_resist(unit*, const void*, int) const { return false; }
};

class util_buff_restore {
 public:
  static constexpr const char* TAG = "util_buff_restore";
  static util_buff_restore& instance();
  bool status_restore(unit* in_target, int in_buff_index, int in_cooltime_type, int in_cooltime_id) const;
};

}  // namespace ns_unit
