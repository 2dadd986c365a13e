// The battle manager: the rule keeper of a battle. It answers which of two
// clashing skills wins and how much damage a hit does, and the questions
// about sides that every battle asks.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/object.h"

#include "game/units/rules/battle_rules.h"
#include "game/core/enums/team_enum.h"
#include "game/core/obj_list.h"

namespace ns_unit {
class unit;
class unit_stat;
class unit_play_data;
namespace pet {
class pet_info_mgr;
}
}  // namespace ns_unit
namespace ns_team {
class team_abstract;
class util_team_abstract;
}  // namespace ns_team

namespace ns_battle {

// The win, draw, lose and dodge visuals of a clash.
class util_battle_ani {
 public:
  static constexpr float EFFECT_DELAY = 0.3f;
  bool do_battle_ani_win(ns_unit::unit* in_attack, ns_unit::unit* in_defence, bool in_is_after_battle,
                         const ns_skill::skill_info* in_attack_skill, const ns_skill::skill_info* in_defence_skill) const;
  bool do_battle_ani_draw(ns_unit::unit* in_attack, ns_unit::unit* in_defence,
                          const ns_skill::skill_info* in_attack_skill,
                          const ns_skill::skill_info* in_defence_skill) const;
  bool do_battle_ani_lose(ns_unit::unit* in_attack, const ns_skill::skill_info* in_attack_skill) const;
  bool do_battle_ani_dodge(ns_unit::unit* in_attack, ns_unit::unit* in_defence,
                           const ns_skill::skill_info* in_attack_skill) const;
};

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

  // --- the two sides of a battle -------------------------------------------------------
  // Makes both sides when neither exists; false otherwise.
  bool init_team();
  // Disposes both sides and forgets them.
  bool dispose_team();
  // The sides exist for callers only while the current scene is a battle
  // scene. MY_TEAM gives the player's side, every other value the enemy's.
  ns_team::team_abstract* get_team(team_type in_team) const;
  ns_team::team_abstract* get_opponent_team(team_type in_team) const;
  ns_team::team_abstract* team_my() const;
  ns_team::team_abstract* team_enemy() const;
  // The side's utility; null for NONE or outside a battle scene.
  ns_team::util_team_abstract* get_util_team(team_type in_team) const;
  ns_team::util_team_abstract* get_opponent_util_team(team_type in_team) const;
  // The general pet store of a side; null for NONE.
  static ns_unit::pet::pet_info_mgr* get_pet_info_mgr(team_type in_team);
  // The parent of a side's units on the field; null for other values.
  engine::game_object* get_transform_parent(team_type in_team) const;
  // The sides exist only in a battle scene.
  static bool is_current_scene_battle();

  // Readies a battle at its start: turn count, game state, both sides'
  // battle start, the HUD, the split camera and the party display.
  bool set_battle_ready();
  // Moves into a battle scene (one request at a time); false while one is
  // pending or for a scene type that is no battle scene.
  bool next_battle_scene(int in_scene_type, bool in_is_show_loading);
  bool is_scene_packet_send() const { return is_scene_packet_send_; }
  // Back to the login scene; the scene manager's answer.
  bool go_login() const;

  // Win, draw, lose and dodge visuals of a clash.
  bool do_battle_ani_win(ns_unit::unit* in_attack, ns_unit::unit* in_defence, bool in_is_after_battle,
                         const ns_skill::skill_info* in_attack_skill, const ns_skill::skill_info* in_defence_skill) const;
  bool do_battle_ani_draw(ns_unit::unit* in_attack, ns_unit::unit* in_defence,
                          const ns_skill::skill_info* in_attack_skill,
                          const ns_skill::skill_info* in_defence_skill) const;
  bool do_battle_ani_lose(ns_unit::unit* in_attack, const ns_skill::skill_info* in_attack_skill) const;
  bool do_battle_ani_dodge(ns_unit::unit* in_attack, ns_unit::unit* in_defence,
                           const ns_skill::skill_info* in_attack_skill) const;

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
  battle_mgr();
  ~battle_mgr();
  void onNextBattleScene(const obj_list& in_list);

  std::unique_ptr<util_damage> util_damage_;
  std::unique_ptr<util_skill_result> util_skill_result_;
  std::unique_ptr<util_battle_ani> util_battle_ani_;
  std::unique_ptr<ns_team::team_abstract> team_my_;
  std::unique_ptr<ns_team::team_abstract> team_enemy_;
  bool is_scene_packet_send_ = false;
  engine::ref<engine::game_object> game_obj_root_;
  engine::ref<engine::game_object> transform_contents_;
  engine::ref<engine::game_object> transform_img_root_;
  engine::ref<engine::game_object> transform_team_my_;
  engine::ref<engine::game_object> transform_team_enemy_;
  engine::ref<engine::game_object> transform_obj_trainer_my_;
  engine::ref<engine::game_object> transform_obj_trainer_enemy_;
};

}  // namespace ns_battle
