// The shared blackboard of the turn-based battle: which side started the
// turn and which attacks now, which half of the turn runs, how the clash
// ended, the two skills in play, the defender's command, the open command
// menu, each side's active party slot, the enemy trainer, the battle centre
// and the pet about to be switched in. Nothing of it is saved.
#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "game/core/enums/battle_enum.h"
#include "game/core/enums/team_enum.h"

namespace ns_skill {
class skill_info;
}
namespace ns_unit::pet {
class pet_info;
}

namespace ns_battle {

class battle_info_mgr {
 public:
  static constexpr const char* TAG = "ns_battle.battle_info_mgr";
  using team_type = ns_team::team_enum::team_type;
  using E = battle_enum;
  using skill_ptr = std::shared_ptr<ns_skill::skill_info>;

  static battle_info_mgr& instance();

  bool init() { return reset(); }
  // Closes the command menu and forgets the pet to switch in.
  bool reset();

  // A turn begins in its attack half.
  bool do_turn_start();
  // A turn ends; the other side starts the next unless in_force_team is a
  // side. A delay of 0 or more raises turn_end with it.
  bool do_turn_next(team_type in_force_team, float in_delay);
  // After WIN_DEF the defender strikes back with its skill.
  bool do_turn_change_def_to_atk();
  bool reset_turn_info_start(team_type in_start_team);
  bool reset_turn_info(team_type in_attack_team, E::command_turn in_command_turn);
  // Both skills leave play.
  bool reset_skill();
  bool reset_enemy_index();
  // Hides the part menu, resets the stage display and clears gold and
  // damage numbers and every particle.
  bool reset_stage();
  // Every unit of both sides rests idle.
  bool reset_units_state();
  bool log_turn_state() const { return false; }
  static int get_skill_index_for_log(const ns_skill::skill_info* in_skill);

  // Setting a skill raises unit_skill_data_set one frame later; null raises nothing.
  const skill_ptr& skill_info_attack() const { return skill_info_attack_; }
  void set_skill_info_attack(skill_ptr in_skill);
  const skill_ptr& skill_info_defense() const { return skill_info_defense_; }
  void set_skill_info_defense(skill_ptr in_skill);
  ns_skill::skill_info* get_skill_info(E::command_turn in_turn) const;
  bool is_skill_type_buff(E::command_turn in_turn) const;

  team_type current_turn_team_type_defense() const;
  team_type current_turn_command_team_type() const;
  team_type current_turn_command_team_type_opponent() const;
  bool is_current_turn_my() const { return current_turn_command_team_type() == team_type::MY_TEAM; }
  team_type current_turn_battle_result_team_type_win() const;
  team_type current_turn_battle_result_team_type_lose() const;

  bool set_current_party_slot(team_type in_team, int in_slot);
  // The side's current party slot; -1 for NONE.
  int get_current_party_slot(team_type in_team) const;
  // The pet in the side's current party slot (null for NONE or an empty
  // slot), its index in the side's pet list and its table index (-1 then).
  std::shared_ptr<ns_unit::pet::pet_info> get_pet_info(team_type in_team) const;
  std::shared_ptr<ns_unit::pet::pet_info> pet_info_my() const { return get_pet_info(team_type::MY_TEAM); }
  std::shared_ptr<ns_unit::pet::pet_info> pet_info_enemy() const { return get_pet_info(team_type::ENEMY_TEAM); }
  int get_pet_list_index(team_type in_team) const;
  int pet_list_index_my() const { return get_pet_list_index(team_type::MY_TEAM); }
  int pet_list_index_enemy() const { return get_pet_list_index(team_type::ENEMY_TEAM); }
  int get_pet_index(team_type in_team) const;
  int pet_index_my() const { return get_pet_index(team_type::MY_TEAM); }
  int pet_index_enemy() const { return get_pet_index(team_type::ENEMY_TEAM); }
  bool is_trainer_enemy_exist() const { return trainer_index_enemy >= 0; }
  bool is_capture_enable() const { return trainer_index_enemy < 0; }

  int turn_count_total = 0;
  int turn_count_current = 0;
  team_type current_turn_team_type_start = team_type::NONE;
  team_type current_turn_team_type_attack = team_type::NONE;
  E::command_turn current_turn_command = E::command_turn::ATTACK;
  E::turn_result current_turn_battle_result = E::turn_result::DRAW;
  bool did_action_this_turn_team_my = false;
  bool did_action_this_turn_team_enemy = false;
  E::command_type command_type_defense = E::command_type::NONE;
  E::command_ui_type current_command_ui_type = E::command_ui_type::NONE;
  int trainer_index_enemy = -1;
  int current_party_slot_my = -1;
  int current_party_slot_enemy = -1;
  engine::vec3 pos_center{};
  bool need_remake_my_team = false;
  std::shared_ptr<ns_unit::pet::pet_info> pet_change_target;

 private:
  battle_info_mgr() { init(); }

  skill_ptr skill_info_attack_;
  skill_ptr skill_info_defense_;
};

}  // namespace ns_battle
