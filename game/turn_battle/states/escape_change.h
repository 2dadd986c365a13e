// Leaving the clash: the escape, which may end the encounter and bring a new
// enemy, and the pet change, which swaps the player's fighting creature for
// another pet of the party (chosen by the player, or forced after the
// fighting creature fainted). The states start the scene objects' routines;
// the controller turns their outcomes into the next state.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/core/custom_callback/custom_callback.h"
#include "game/core/enums/battle_enum.h"
#include "game/core/enums/team_enum.h"
#include "game/turn_battle/frame/state_base.h"

namespace ns_capsule {
class capsule;
}
namespace ns_summon_circle {
class summon_circle;
}

namespace ns_scene_control {

// The chance an escape succeeds against an enemy at this HP ratio (0..1):
// (1 - hp) x 0.75 + 0.05 kept in [0.05, 0.8].
float escape_prob(float in_hp_ratio);
// The chance against the enemy's live creature; 0 without one.
float escape_prob_current();

class state_escape final : public state_control_base {
 public:
  static constexpr const char* TAG = "ns_scene_control.state_escape";
  void enter(state_owner* in_scene) override;
  void exit(state_owner* in_scene) override;
};

class state_pet_change_my final : public state_control_base {
 public:
  static constexpr const char* TAG = "ns_scene_control.state_pet_change_my";
  void enter(state_owner* in_scene) override;
};

class state_pet_change_action final : public state_control_base {
 public:
  static constexpr const char* TAG = "ns_scene_control.state_pet_change_action";
  void enter(state_owner* in_scene) override;
};

// The player's creature runs off; on success the enemy's leaves too.
class escape_controller : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  using team_type = ns_team::team_enum::team_type;
  using E = ns_battle::battle_enum;
  static constexpr const char* TAG = "ns_scene_control.escape_controller";
  static constexpr float DURATION_MOVE = 1.0f;
  static constexpr float WAIT_STEP = 1.3f;

  void awake() override { did_init_ = true; }
  bool add_event() override;
  bool remove_event() override;
  bool did_init() const { return did_init_; }

  void onEscapeActionDo();
  static float calc_prob() { return escape_prob_current(); }
  // Draws the escape (and reports it to the event trace).
  static bool check_succ();
  static bool dispatch_battle_state_refresh(E::state in_state);
  static bool dispatch_escape_state_refresh(E::escape_state in_state);

 private:
  engine::routine do_action();
  engine::routine do_step_succ();
  engine::routine do_step_fail();

  bool did_init_ = false;
};

// Calls the fighting creature back into a capsule and sends the chosen pet
// out through the summon circle. The new creature is made before the old one
// goes, so a change that cannot be made leaves the field as it was.
class pet_change_controller : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  using team_type = ns_team::team_enum::team_type;
  static constexpr const char* TAG = "ns_scene_control.pet_change_controller";
  static constexpr float DURATION_CAPSULE_MOVE = 0.7f;
  static constexpr float DURATION_FADE = 0.5f;
  static constexpr float DURATION_GHOST = 0.8f;
  static constexpr float DURATION_GHOST_DISAPPEAR = 0.3f;
  static constexpr float DURATION_CAPSULE_CLOSE = 0.5f;
  static constexpr float DURATION_CAPSULE_DISAPPEAR = 1.0f;
  // The longest the new creature waits for the summon circle's signal
  // (scaled seconds); past it the creature comes out all the same.
  static constexpr float SUMMON_WAIT_MAX = 3.0f;

  void awake() override;
  bool add_event() override;
  bool remove_event() override;
  bool did_init() const { return did_init_; }

  ns_summon_circle::summon_circle* summon_circle() const { return summon_circle_.get(); }
  void set_summon_circle(ns_summon_circle::summon_circle* in_circle);
  bool need_unit_show() const { return need_unit_show_; }
  bool is_changing() const { return is_changing_; }

  void onPetChangeActionDo();
  void onPetChangeAniAppear();
  bool show_summon_circle(engine::vec3 in_pos);
  bool hide_summon_circle();
  static bool capsule_move(ns_capsule::capsule* in_capsule, team_type in_team, float in_duration);
  // Clears the target and tells the battle the change did not happen.
  static void set_fail(const char* in_reason);
  static bool reset_skill_obj_buff(team_type in_team);
  static bool refresh_skill_obj_buff(team_type in_team);

 private:
  engine::routine do_change();

  engine::ref<ns_summon_circle::summon_circle> summon_circle_;
  bool did_init_ = false;
  bool need_unit_show_ = false;
  bool is_changing_ = false;
  int key_action_do_ = -1;
  int key_ani_appear_ = -1;
};

}  // namespace ns_scene_control
