// A unit's brain: its state machine over the thirteen unit states, its own
// cooldown list and its identity record. HP, MP and stats are not here: they are the battle
// side's play data, looked up again through the unit's side and list index
// on every use.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/state/state.h"
#include "game/core/timer/cooltime_list.h"
#include "game/units/ability/ability_container.h"
#include "game/units/attack/unit_attack.h"
#include "game/units/unit/unit_data.h"
#include "game/units/unit/unit_enum.h"

namespace ns_unit {

class unit;
class unit_play_view;
class unit_stat;

class brain_abstract {
 public:
  static constexpr const char* TAG = "ns_unit.brain_abstract";
  using state_type = unit_enum::state_type;
  using cooltime_type = ns_cooltime::cooltime_enum::type;

  explicit brain_abstract(unit* in_owner) { init(in_owner); }
  virtual ~brain_abstract() = default;

  // The state machine with its thirteen states, the ability container, the
  // identity record, the cooldown list and the attack maker, in this order.
  virtual bool init(unit* in_owner);
  bool init_state_helper(unit* in_owner);
  bool init_state();
  bool init_ability_data();
  bool init_data();
  bool init_cooltime();
  virtual bool set_unit_info(unit*) { return true; }
  // HP 0, the reason and the dead-list flag stored.
  virtual bool dead(bool in_is_enable_dead_list, unit_enum::dead_reason in_reason);
  virtual void dispose();

  static std::unique_ptr<state<unit>> make_state(int in_type);

  // States.
  bool reset_state() { return state_helper_ ? state_helper_->reset() : false; }
  bool change_state(state_type in_type, int in_check_current_type = -1) {
    return state_helper_ ? state_helper_->change_state(static_cast<int>(in_type), in_check_current_type) : false;
  }
  state<unit>* get_state(state_type in_type) const {
    return state_helper_ ? state_helper_->get_state(static_cast<int>(in_type)) : nullptr;
  }
  state<unit>* current_state() const { return get_state(static_cast<state_type>(current_state_type())); }
  int current_state_type() const { return state_helper_ ? state_helper_->current_type() : -1; }
  bool is_state(state_type in_type) const { return current_state_type() == static_cast<int>(in_type); }
  bool is_state_dead() const { return is_state(state_type::DEAD); }
  bool is_state_dead_ani() const { return is_state(state_type::DEAD_ANI); }
  bool is_state_hurt() const { return is_state(state_type::HURT); }
  bool is_state_attack() const { return is_state(state_type::ATTACK); }
  bool is_state_appear() const { return is_state(state_type::APPEAR); }
  bool is_state_wandering() const { return is_state(state_type::WANDERING); }
  // Both in USE_SKILL.
  bool is_state_skill_use() const { return is_state(state_type::USE_SKILL); }
  bool is_state_skill_ing() const { return is_state(state_type::USE_SKILL); }
  bool is_action_enable_state() const;
  // Stores the cooldown flag and steps the machine.
  bool update(float in_time_elapsed, bool in_need_update_cooltime);
  // Steps the machine only.
  bool update_state(float in_time_elapsed);

  // Paying for a skill is the turn battle's: this always refuses.
  bool set_state_skill(unit* in_unit, int in_slot);

  // Cooldowns of the unit's own list. The short forms add a unique entry
  // with no events that restarts a running one.
  int add_cooltime(cooltime_type in_type, float in_duration, bool in_is_buff_type) {
    return add_cooltime(in_type, in_duration, in_is_buff_type, true, false, false, true);
  }
  int add_cooltime(cooltime_type in_type, float in_duration, bool in_is_buff_type, bool in_is_unique,
                   bool in_use_dispatch_1sec_passed, bool in_use_dispatch_passed, bool in_is_reset_force);
  bool add_cooltime_bool(cooltime_type in_type, float in_duration, bool in_is_buff_type) {
    return add_cooltime(in_type, in_duration, in_is_buff_type) >= 0;
  }
  bool add_cooltime_bool(cooltime_type in_type, float in_duration, bool in_is_buff_type, bool in_is_unique,
                         bool in_use_dispatch_1sec_passed, bool in_use_dispatch_passed, bool in_is_reset_force) {
    return add_cooltime(in_type, in_duration, in_is_buff_type, in_is_unique, in_use_dispatch_1sec_passed,
                        in_use_dispatch_passed, in_is_reset_force) >= 0;
  }
  bool is_exist_cooltime(cooltime_type in_type) const { return cooltime_ && cooltime_->is_exist(in_type); }
  std::optional<std::vector<int>> remove_cooltime(cooltime_type in_type) {
    return cooltime_ ? cooltime_->remove_item(in_type) : std::nullopt;
  }
  bool reset_cooltime() { return cooltime_ && cooltime_->reset(); }
  bool reset_buff_cooltime() { return cooltime_ && cooltime_->reset_buff_cooltime(); }
  // The time left of the first entry of the type (0 without one); -1
  // without a list.
  float get_remain_cooltime(cooltime_type in_type) const { return cooltime_ ? cooltime_->remain_time(in_type) : -1.0f; }
  // Both advance only while the last update asked for cooldowns.
  bool update_cooltime(float in_time_elapsed, cooltime_type in_type);
  bool update_cooltime_buff(float in_time_elapsed);
  // The attack cooldown from the attack speed; only the real-time scene
  // adds one (elsewhere true, nothing added).
  bool add_attack_cooltime();
  ns_cooltime::cooltime* cooltime() const { return cooltime_.get(); }

  // Battle state through the play data.
  unit_play_view* unit_play_data() const;
  unit_stat* stat() const;
  int hp() const;
  int hp_prev() const;
  int hp_max() const;
  int mp() const;
  int mp_max() const;
  // The record's answers; false (0) without one.
  bool is_hp_max() const;
  bool is_mp_max() const;
  float hp_ratio() const;
  float attack_speed() const;
  bool is_dead() const;
  bool add_hp(int in_value);
  bool add_hp_ratio(float in_ratio);
  bool sub_hp(int in_value);
  bool add_mp(int in_value);
  bool sub_mp(int in_value);
  bool reset_play_stat() { return false; }

  // The abilities in force on the unit.
  ns_ability::ability_container* ability_container() const { return ability_container_.get(); }
  // After the unit's initialisation: the real-time attack (GAME scene only).
  bool init_after(unit* in_unit) {
    if (!in_unit) return false;
    init_unit_attack(in_unit);
    return true;
  }
  // Makes the attack object once; whether one was made.
  bool init_unit_attack(unit* in_unit);
  unit_attack_abstract* unit_attack() const { return unit_attack_.get(); }

  unit_data* data() const { return data_.get(); }
  std::string name() const { return data_ ? data_->name() : std::string(); }
  int team() const { return data_ ? static_cast<int>(data_->team()) : -1; }
  int unit_list_index() const { return data_ ? data_->unit_list_index() : -1; }

 private:
  std::unique_ptr<state_helper<unit>> state_helper_;
  std::unique_ptr<unit_data> data_;
  std::unique_ptr<ns_cooltime::cooltime> cooltime_;
  std::unique_ptr<ns_ability::ability_container> ability_container_;
  std::unique_ptr<unit_attack_abstract> unit_attack_;
  std::unique_ptr<util_attack_make> util_attack_make_;
};

}  // namespace ns_unit
