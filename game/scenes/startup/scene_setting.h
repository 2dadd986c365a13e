// The setting scene: a new maze run is prepared here whenever none is saved.
// The player picks a trainer, makes a nickname and picks the starting pets,
// each in its popup; steps already done (a valid trainer, a nickname) pass
// at once. Then the dungeon-maze battle opens. A maze request that is
// refused tells the player and asks again when the player answers.
#pragma once

#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "game/core/state/state.h"
#include "game/turn_battle/frame/scene_abstract.h"

namespace engine {
class runtime;
}

namespace ns_scene_setting {

class scene_setting;

struct enums {
  enum class state_type : int { NONE = -1, TRAINER_SELECT = 0, NICKNAME_MAKE = 1, PET_SELECT = 2, END = 3 };
  static const char* state_name(int in_type);
};
using state_type = enums::state_type;

class brain {
 public:
  static constexpr const char* TAG = "ns_scene_setting.brain";
  void init(scene_setting* in_scene);
  bool update_state(float in_time_elapsed);
  bool change_state(state_type in_type, state_type in_check_current_type);
  state<scene_setting>* get_state(state_type in_type) const;
  int current_state_type() const { return state_helper_ ? state_helper_->current_type() : -1; }
  int prev_state_type() const { return state_helper_ ? state_helper_->prev_type() : -1; }
  state<scene_setting>* current_state() const { return state_helper_ ? state_helper_->current_state() : nullptr; }

 private:
  std::unique_ptr<state_helper<scene_setting>> state_helper_;
};

class scene_setting : public ns_scene::scene_abstract {
 public:
  const char* TAG() const override { return "ns_scene_setting.scene_setting"; }
  static constexpr float LOADING_HIDE_TIME = 3.0f;

  void awake() override;
  void update() override;
  void on_destroy() override;
  bool add_event() override;
  bool remove_event() override;

  brain* get_brain() const { return brain_.get(); }
  bool change_state(state_type in_type, state_type in_check_current_type);
  state<scene_setting>* get_state(state_type in_type) const { return brain_ ? brain_->get_state(in_type) : nullptr; }
  int current_state_type() const { return brain_ ? brain_->current_state_type() : -1; }
  bool set_state_after_init() { return change_state(state_type::TRAINER_SELECT, state_type::NONE); }
  // Stops the music and asks for the maze; a refusal is told to the player,
  // whose answer asks again.
  bool next_scene();
  bool refresh_sound();

  void onTrainerSelectSucc();
  void onNicknameMakeSucc();
  void onSelectStartingSucc();

 private:
  static engine::routine set_up(engine::ref<scene_setting> self);
  std::unique_ptr<brain> brain_;
  int pet_event_key_ = -1;
};

void register_setting_scenes(engine::runtime& rt);

}  // namespace ns_scene_setting

namespace ns_scene_startup {
inline void register_setting_scenes(engine::runtime& rt) { ns_scene_setting::register_setting_scenes(rt); }
}  // namespace ns_scene_startup
