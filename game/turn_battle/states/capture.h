// Capturing the enemy's creature: in the player's own attack turn a capsule
// flies in, swallows the creature's ghostly figure, shakes, and either holds
// it (the creature becomes the player's pet) or breaks open (the creature
// comes back angry and the turn passes). The four states follow each other
// through the capture states the controller turns into machine states; the
// capture controller in the scene plays the capsule's animations.
#pragma once

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/core/custom_callback/custom_callback.h"
#include "game/core/enums/battle_enum.h"
#include "game/core/enums/team_enum.h"
#include "game/turn_battle/frame/state_base.h"

namespace ns_capsule {
class capsule;
}

namespace ns_scene_control {

// The skill whose buff a creature that broke out of the capsule receives.
constexpr int INDEX_RAGE_AFTER_CAPTURE_FAIL = 1000;

// The chance a capsule holds a creature at this HP ratio (0..1):
// (1 - hp) x 0.65 + 0.05 kept in [0.05, 0.7], plus 0.1 below a tenth of its
// HP and 0.05 below a fifth.
float capture_prob(float in_hp_ratio);
// The chance against the enemy's live creature; 0 without one.
float capture_prob_current();

// What a capture that held records: the new pet's record is made first (a
// copy of the creature's own record in the pets of the current battle
// scene), then the creature leaves the field, and the popups the player
// deals with are queued (captured, dismiss when the party is full, replace
// when the species is already a starting pet). False, with nothing changed
// on the field, when there is no creature or no record could be made.
bool capture_target();
// The creature that broke out gets the rage buff.
bool make_angry_after_capture_fail();

class state_capture_start final : public state_control_base {
 public:
  static constexpr const char* TAG = "ns_scene_control.state_capture_start";
  void enter(state_owner* in_scene) override;
};

class state_capture_ing final : public state_control_base {
 public:
  static constexpr const char* TAG = "ns_scene_control.state_capture_ing";
  void enter(state_owner* in_scene) override;
};

class state_capture_succ final : public state_control_base {
 public:
  static constexpr const char* TAG = "ns_scene_control.state_capture_succ";
  void enter(state_owner* in_scene) override;
  void exit(state_owner* in_scene) override;
};

class state_capture_fail final : public state_control_base {
 public:
  static constexpr const char* TAG = "ns_scene_control.state_capture_fail";
  static constexpr float TURN_NEXT_DELAY = 1.5f;
  void enter(state_owner* in_scene) override;
  void exit(state_owner* in_scene) override;
};

// Plays the capsule's flight, the swallowing, the shaking and the break-out.
// One routine at a time: a new step stops the one before it.
class capture_controller : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  using team_type = ns_team::team_enum::team_type;
  using E = ns_battle::battle_enum;
  static constexpr const char* TAG = "ns_scene_control.capture_controller";
  static constexpr float DURATION_FLY = 0.7f;
  static constexpr float DURATION_FADE = 0.5f;
  static constexpr float DURATION_GHOST_IN = 0.8f;
  static constexpr float DURATION_GHOST_DISAPPEAR = 0.3f;
  static constexpr float DURATION_GHOST_OUT = 0.4f;
  static constexpr float DURATION_FADE_IN = 0.3f;

  void awake() override { did_init_ = true; }
  bool add_event() override;
  bool remove_event() override;
  bool did_init() const { return did_init_; }

  void onCaptureActionDo(team_type in_team_src, E::capture_state in_state, bool in_is_succ);
  // From below the screen on the thrower's side to the middle, at the target's height.
  static bool capsule_move(ns_capsule::capsule* in_capsule, team_type in_team_src, float in_target_y,
                           float in_duration);

 private:
  engine::routine do_step_start(team_type in_team_src);
  engine::routine do_step_ing(bool in_is_succ);
  engine::routine do_step_fail(team_type in_team_src);

  bool did_init_ = false;
};

}  // namespace ns_scene_control
