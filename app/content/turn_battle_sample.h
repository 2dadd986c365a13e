// The turn-battle sample scene "turn_battle_sample": a battle of the maze's
// rules between two parties drawn from the seeded random source, on the
// battle scene of the turn battle, played until one side falls. A win brings
// the next stage's enemy, a loss starts the sample again. It stands in for
// the maze until the maze exists; the player's saved records it uses are
// put back as they were when it ends.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/turn_battle/frame/scene_control.h"

namespace engine {
class runtime;
}

namespace ns_scene_control {
class brain_control;
}

namespace ns_scene_sample {

using ns_scene_control::brain_control;
using ns_scene_control::controller_control_abstract;
using ns_scene_control::scene_control_abstract;
using ns_scene_control::state_type;

// The sample's scene object: the frame with the turn battle's brain.
class turn_battle_sample_scene : public scene_control_abstract {
 public:
  static constexpr const char* SCENE_NAME = "turn_battle_sample";
  const char* TAG() const override { return "ns_scene_sample.turn_battle_sample_scene"; }

  bool init_internal() override;
  bool refresh_bg() override;
  bool change_state(int in_type, int in_check_current_type) override;
  using scene_control_abstract::change_state;
  controller_control_abstract* controller_concrete() const override;
  int current_state_type() const override;
  bool next_stage(bool in_is_change_scene, bool in_is_reset_enemy) override;
  bool refresh_sound() override;
  brain_control* brain_concrete() const;

 protected:
  // The referee the scene makes (a test may make another).
  virtual std::unique_ptr<controller_control_abstract> make_controller();
};

// The sample's referee: plain maze stages, no escape; a win shows the result
// with the next battle, a loss the result with a new start.
class turn_battle_sample_controller : public controller_control_abstract {
 public:
  explicit turn_battle_sample_controller(scene_control_abstract* in_scene);
  ~turn_battle_sample_controller() override = default;
  const char* TAG() const override { return "ns_scene_sample.turn_battle_sample_controller"; }
  void onStageReset() override {}
  bool set_clear_real() override;
  bool set_fail_real() override;
  state_type state_type_appear() const override { return state_type::APPEAR_ENEMY; }
  state_type state_type_after_appear_trainer_my() const override { return state_type::APPEAR_TRAINER_ENEMY; }
  bool is_escape_enable() const override { return false; }
};

// What the sample plays: the first maze stage, the player's creature (-1:
// drawn from the roster by the random source) and its levels.
struct turn_battle_sample_setup {
  int stage = 21;
  int pet_index = -1;
  int player_lv = 9;
  int player_skill_lv = 2;
};
// Taken by the next load of the sample scene.
void set_turn_battle_sample_setup(const turn_battle_sample_setup& in_setup);
const turn_battle_sample_setup& get_turn_battle_sample_setup();

// The maze stage the sample plays now.
int turn_battle_sample_stage();

void register_turn_battle_sample(engine::runtime& rt);
// The sample's objects with the scene object that in_add_scene puts on the given object.
void build_turn_battle_sample(engine::runtime& rt,
                              const std::function<turn_battle_sample_scene*(engine::game_object&)>& in_add_scene);

}  // namespace ns_scene_sample
