// The intro: shown once to a new player. It stands on the battle scene
// frame but fights no battle: once set up it waits for its background,
// hides the loading screen and forces the intro tutorial, whose end leaves
// for the setting scene or the saved maze run. The two story bases switch
// the battle rules off for a story told inside a battle scene.
#pragma once

#include <memory>
#include <string>

#include "game/core/state/state.h"
#include "game/turn_battle/frame/controller_abstract.h"
#include "game/turn_battle/frame/scene_ingame.h"

namespace engine {
class runtime;
}

namespace ns_scene_story_ingame {

class controller_story_ingame;

class scene_story_ingame_abstract : public ns_scene_ingame::scene_ingame_abstract {
 public:
  bool reset(bool in_use_reset_time) override {
    scene_ingame_abstract::reset(in_use_reset_time);
    return true;
  }
  bool next_stage(bool, bool) override { return false; }
  bool is_first_game_in_this_session() const override { return true; }
  controller_story_ingame* story_controller() const;
};

class controller_story_ingame : public ns_scene_ingame::controller_abstract {
 public:
  explicit controller_story_ingame(scene_story_ingame_abstract* in_scene) : controller_abstract(in_scene) {}
  void onGameStart() override {}
  void onGiveup() override {}
  // The exit question of a story: skip it.
  void onTouchBackBtn() override;
  void onExitYes() override;
  bool enemy_unit_dead(const ns_unit::unit_dead_data*) override { return false; }
  bool set_clear() override { return false; }
  bool set_fail() override { return false; }
  bool is_clear(bool) const override { return false; }
  bool is_failed(bool) const override { return false; }
  bool refresh_global_buff(bool) override { return true; }
  const char* TAG() const override { return "ns_scene_story_ingame.controller_story_ingame"; }
  std::string str_exit_title() const;
  std::string str_exit_desc() const;
  scene_story_ingame_abstract* scene_story_ingame() const;
};

}  // namespace ns_scene_story_ingame

namespace ns_scene_intro {

class scene_intro;

struct enums {
  enum class state_type : int { NONE = -1, IDLE = 0, BRIDGE = 1, SETTING = 2, READY = 3, END = 4 };
  static const char* state_name(int in_type);
};
using state_type = enums::state_type;

class game_data : public ns_scene_ingame::game_data_abstract {};

class brain : public ns_scene_ingame::brain_abstract {
 public:
  bool init(ns_scene_ingame::scene_ingame_abstract* in_scene) override;
  bool update_state(float in_time_elapsed) override;
  const char* TAG() const override { return "ns_scene_intro.brain"; }
  bool change_state(state_type in_type, state_type in_check_current_type);
  state<scene_intro>* get_state(state_type in_type) const;
  int current_state_type() const { return state_helper_ ? state_helper_->current_type() : -1; }
  int prev_state_type() const { return state_helper_ ? state_helper_->prev_type() : -1; }

 private:
  std::unique_ptr<state_helper<scene_intro>> state_helper_;
};

class controller : public ns_scene_story_ingame::controller_story_ingame {
 public:
  explicit controller(scene_intro* in_scene);
  const char* TAG() const override { return "ns_scene_intro.controller"; }
  int current_state_type() const;
};

class scene_intro : public ns_scene_story_ingame::scene_story_ingame_abstract {
 public:
  const char* TAG() const override { return "ns_scene_intro.scene_intro"; }
  bool init_internal() override;
  bool set_state_after_reset(bool in_use_reset_time) override;
  bool refresh_sound() override;
  bool change_state(state_type in_type, state_type in_check_current_type);
  state<scene_intro>* get_state(state_type in_type) const;
  bool set_bridge_state(state_type in_next_type, float in_time, bool in_use_origin_time);
  ns_scene_intro::brain* brain_concrete() const;
  ns_scene_intro::controller* controller_concrete() const;
  ns_scene_intro::game_data* game_data_concrete() const;
  int current_state_type() const;
};

void register_intro_scenes(engine::runtime& rt);

}  // namespace ns_scene_intro

namespace ns_scene_startup {
inline void register_intro_scenes(engine::runtime& rt) { ns_scene_intro::register_intro_scenes(rt); }
}  // namespace ns_scene_startup
