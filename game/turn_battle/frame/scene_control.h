// The bases of the two turn-battle scenes (the maze battle and the stage
// battle): the control scene adds the state change by type and the split
// view's marker to the battle scene frame; the turn-battle controller is the
// referee of the one-against-one battle. It takes both sides' commands from
// the battle's event bus, checks and executes them, moves the machine to the
// state that shows the result, ends each turn after a keyed delay on the
// scaled clock, and at every turn end decides whether the battle goes on, a
// pet must be changed, or it is won or lost.
#pragma once

#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "game/core/enums/battle_enum.h"
#include "game/core/obj_list.h"
#include "game/turn_battle/frame/controller_abstract.h"
#include "game/turn_battle/frame/enums_control.h"
#include "game/turn_battle/frame/scene_ingame.h"

namespace ns_unit::pet {
class pet_info;
}
namespace ns_skill {
class skill_info;
}

namespace ns_scene_control {

class controller_control_abstract;
class util_control;
class util_pos;

class scene_control_abstract : public ns_scene_ingame::scene_ingame_abstract {
 public:
  // Loads the background of the current chapter or region.
  virtual bool refresh_bg() = 0;
  // The brain's state change: refused for a negative type, the current type,
  // a type without a state, and when a required current type (0 or more) is
  // not the current one.
  virtual bool change_state(int in_type, int in_check_current_type) = 0;
  bool change_state(state_type in_type, state_type in_check = state_type::NONE) {
    return change_state(to_int(in_type), to_int(in_check));
  }
  virtual controller_control_abstract* controller_concrete() const = 0;
  // -1 before the first state.
  virtual int current_state_type() const = 0;

  // The object shown while the split view shows its target; set by the template.
  engine::game_object* game_obj_split_view_target() const { return game_obj_split_view_target_.get(); }
  void set_game_obj_split_view_target(engine::game_object* in_obj) { game_obj_split_view_target_ = in_obj; }
  bool set_split_view_target_visible(bool in_is_visible);

  bool init_internal() override;
  void dispose() override;
  // The background is there: the battle starts when no state runs yet.
  bool set_bg_load_succ() override;

 protected:
  // The turn battle loads its background and starts from its completion;
  // without one (no row, or the load failed or timed out) it starts at once.
  bool set_state_after_reset(bool in_use_reset_time) override;
  void onBgLoadTimeout(int in_bg_index) override;
  // The first state of a battle.
  bool start_first_state();

 private:
  engine::ref<engine::game_object> game_obj_split_view_target_;
};

class controller_control_abstract : public ns_scene_ingame::controller_abstract {
 public:
  using E = ns_battle::battle_enum;
  static constexpr const char* DELAY_KEY_TURN_END = "game_control_turn_end";
  static constexpr const char* DELAY_KEY_SET_STATE_BATTLE = "set_state_battle";

  ~controller_control_abstract() override;

  scene_control_abstract* scene_concrete() const;
  util_pos* get_util_pos() const { return util_pos_.get(); }
  util_control* get_util_control() const { return util_control_.get(); }
  float battle_time() const { return battle_time_; }
  void set_battle_time(float v) { battle_time_ = v; }
  // In CLEAR or FAIL.
  bool is_result_mode() const override;

  void init() override;
  bool add_event() override;
  bool remove_event() override;
  void onGameStart() override;
  void onGiveup() override;
  void onTouchBackBtn() override;
  bool take_dead_reward(const ns_unit::unit_dead_data* in_dead_data) override;

  virtual void onStageReset() = 0;
  virtual bool change_state(int in_type, int in_check_current_type);
  bool change_state(state_type in_type, state_type in_check = state_type::NONE) {
    return change_state(to_int(in_type), to_int(in_check));
  }
  virtual bool set_clear_real() = 0;
  virtual bool set_fail_real() = 0;
  virtual int current_state_type() const;
  // The state after MAKE_ETC.
  virtual state_type state_type_appear() const = 0;
  virtual state_type state_type_after_appear_trainer_my() const = 0;
  virtual bool is_escape_enable() const = 0;
  // CLEAR and FAIL.
  bool set_clear() override;
  bool set_fail() override;

  // --- what the states call ---
  bool set_pos_info_default();
  bool set_pos_unit_default(ns_team::team_enum::team_type in_team);
  // The clash result of this turn's two skills into the battle record.
  bool do_turn_result_skill();
  // The turn ends after the delay (scaled seconds); a new request restarts the wait.
  bool do_turn_end(float in_delay);
  // The next command step: a new turn, or one more exchange of this one.
  bool refresh_turn();
  bool set_state_battle() { return change_state(state_type::BATTLE); }
  bool set_state_turn_my() { return change_state(state_type::TURN_MY); }
  bool set_state_turn_enemy() { return change_state(state_type::TURN_ENEMY_READY); }
  bool set_state_battle_ani_atk() { return change_state(state_type::BATTLE_ANI_ATK); }
  bool set_state_battle_ani_def() { return change_state(state_type::BATTLE_ANI_DEF); }
  bool set_state_pet_change_my() { return change_state(state_type::PET_CHANGE_MY); }
  bool set_state_pet_change_ani() { return change_state(state_type::PET_CHANGE_ANI); }
  bool set_state_battle_after_delay(float in_delay);
  bool set_end(E::end_result in_end_result);
  bool take_clear_reward() { return false; }
  // The end of the battle seen from one side, the player's side first.
  E::end_result calc_end_result(ns_team::team_enum::team_type in_team) const;
  // The turn end itself (after its delay).
  void onDoTurnEnd();

 protected:
  explicit controller_control_abstract(scene_control_abstract* in_scene);

 private:
  void onBattleCommandSelect(team_type in_team, E::command_type in_command_type, ns_skill::skill_info* in_skill);
  bool do_command_attack(team_type in_team, E::command_type in_command_type, ns_skill::skill_info* in_skill);
  bool do_command_defense(team_type in_team, E::command_type in_command_type, ns_skill::skill_info* in_skill);
  void onBattleCommandSelectedDefenseEtc(E::command_type in_command_type);
  void onBattleTurnEnd(float in_delay);
  void onEscapeStateRefresh(E::escape_state in_state);
  void onCaptureStateRefresh(E::capture_state in_state);
  void onBattleCaptureSucc();
  void onCameraSplitViewTargetVisible(bool in_is_visible);
  void onPetChangeStateStart(const std::shared_ptr<ns_unit::pet::pet_info>& in_pet);
  void onPetChangeSucc(team_type in_team, bool in_is_dead_unit_current);
  void onPetChangeFail();
  void onTutoEnd(int in_tutorial_index, bool in_is_skip);
  void onCommandNormalShow();
  void onCommandSkillShow();
  void onCapsuleClosed();
  void onCapsuleAniEndCapture(bool in_is_succ);
  void onRewardSelectSucc();
  bool do_turn_start();
  bool is_state(state_type in_type) const { return current_state_type() == to_int(in_type); }

  std::unique_ptr<util_pos> util_pos_;
  std::unique_ptr<util_control> util_control_;
  float battle_time_ = 0.0f;
  int pet_change_start_key_ = -1;
};

}  // namespace ns_scene_control
