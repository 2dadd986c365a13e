// The battle manager: the rule keeper of a battle. It answers which of two
// clashing skills wins and how much damage a hit does, and the questions
// about sides that every battle asks.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/object.h"

#include "game/battle/battle_rules.h"
#include "game/core/enums/team_enum.h"

namespace ns_unit {
class unit_stat;
class unit_play_data;
}

namespace ns_battle {

class battle_mgr {
 public:
  static constexpr const char* TAG = "ns_battle.battle_mgr";
  using team_type = ns_team::team_enum::team_type;
  static battle_mgr& instance();

  bool init();

  // Which skill wins the clash; DRAW without the clash rules.
  battle_enum::turn_result calc_skill_result(const ns_skill::skill_info* in_attack_skill,
                                             const ns_skill::skill_info* in_defence_skill,
                                             std::optional<int> in_attack_unit_property,
                                             std::optional<int> in_defence_unit_property) const;
  // A hit of one creature on another: attack from the attacker's stats,
  // defence from the defender's, power and type from the skill. With
  // in_need_critical the critical flag is drawn (never, at a chance of 0).
  std::optional<ns_unit::damage_data> calc_damage(const ns_unit::unit_stat* in_attack_stat,
                                                  const ns_unit::unit_stat* in_defence_stat,
                                                  const ns_skill::skill_info* in_attack_skill, int in_defence_type,
                                                  bool in_need_critical) const;
  std::optional<ns_unit::damage_data> calc_damage(int in_attack, int in_defence,
                                                  const ns_skill::skill_info* in_attack_skill, int in_defence_type,
                                                  bool in_is_critical) const;
  std::optional<ns_unit::damage_data> calc_damage(int in_attack, int in_defence, int in_power, int in_attack_type,
                                                  int in_defence_type, bool in_is_critical) const;

  // ENEMY_TEAM for MY_TEAM, MY_TEAM for every other value.
  static team_type get_opponent_team_type(team_type in_team) {
    return in_team == team_type::MY_TEAM ? team_type::ENEMY_TEAM : team_type::MY_TEAM;
  }
  static bool is_cpu(team_type in_team) { return in_team == team_type::ENEMY_TEAM; }

  // The sleep-mode popup is live.
  bool is_sleep_ing() const;
  // Not sleeping and the effect option is on.
  bool is_effect_enable() const;
  // Not sleeping and the damage-number option is on.
  bool is_damage_enable() const;

  // --- the battle scene's transforms -------------------------------------------------------
  // Finds the objects tagged "root", "contents", "img_root", "team_my" and
  // "team_enemy" in the running scene.
  bool refresh_transform();
  // Forgets the root, the four tagged transforms and both trainers.
  bool reset_transform();
  engine::game_object* game_obj_root() const { return game_obj_root_.get(); }
  engine::node_transform* transform_root() const;
  engine::game_object* transform_contents() const { return transform_contents_.get(); }
  engine::game_object* transform_img_root() const { return transform_img_root_.get(); }
  engine::game_object* transform_team_my() const { return transform_team_my_.get(); }
  engine::game_object* transform_team_enemy() const { return transform_team_enemy_.get(); }
  engine::game_object* transform_obj_trainer_my() const { return transform_obj_trainer_my_.get(); }
  void set_transform_obj_trainer_my(engine::game_object* in_obj) { transform_obj_trainer_my_ = in_obj; }
  engine::game_object* transform_obj_trainer_enemy() const { return transform_obj_trainer_enemy_.get(); }
  void set_transform_obj_trainer_enemy(engine::game_object* in_obj) { transform_obj_trainer_enemy_ = in_obj; }
  // World y of the root object, 0 without one.
  float calc_root_pos_y() const;
  // Local y of the root object, 0 without one.
  float root_y() const;
  static constexpr float boss_bg_width() { return 0.0f; }
  static constexpr float boss_bg_height() { return 0.0f; }

  // --- texts ---------------------------------------------------------------------------
  // "HP {hp}/{max}" with digit groups; empty without play data.
  static std::string str_hp(const ns_unit::unit_play_data* in_data);
  static std::string str_hp(int in_hp, int in_hp_max);
  // "MP {mp}/{max}"; empty without play data.
  static std::string str_mp(const ns_unit::unit_play_data* in_data);
  static std::string str_mp(int in_mp, int in_mp_max);
  // "MP {mp}": the skill menu's cost label.
  static std::string str_mp(int in_mp);
  static std::string str_mp_eng() { return "MP"; }

 private:
  battle_mgr() { init(); }

  std::unique_ptr<util_damage> util_damage_;
  std::unique_ptr<util_skill_result> util_skill_result_;
  engine::ref<engine::game_object> game_obj_root_;
  engine::ref<engine::game_object> transform_contents_;
  engine::ref<engine::game_object> transform_img_root_;
  engine::ref<engine::game_object> transform_team_my_;
  engine::ref<engine::game_object> transform_team_enemy_;
  engine::ref<engine::game_object> transform_obj_trainer_my_;
  engine::ref<engine::game_object> transform_obj_trainer_enemy_;
};

}  // namespace ns_battle
