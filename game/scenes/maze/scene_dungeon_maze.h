// The dungeon-maze battle scene: every stage of a maze run is fought here, one
// after another without leaving the scene. It is the turn battle with the
// maze's choices: the chapter's background, the boss music on every stage,
// the trainers' entrance and talk before an elite or a boss, escape only in
// plain stages, the maze rules on a clear and a loss, and the result popup
// leading to the boss reward or straight to the next stage.
#pragma once

#include <memory>
#include <string>

#include "game/turn_battle/frame/brain_control.h"
#include "game/turn_battle/frame/scene_control.h"

namespace engine {
class runtime;
}

namespace ns_scene_dungeon_maze {

using ns_scene_control::state_type;

class game_data : public ns_scene_ingame::game_data_abstract {
 public:
  static constexpr const char* TAG = "ns_scene_dungeon_maze.game_data";
  game_data() { init(); }
};

// The 36 states of the turn battle for this scene.
class brain : public ns_scene_control::brain_control {
 public:
  const char* TAG() const override { return "ns_scene_dungeon_maze.brain"; }
  // Nothing unless the scene is a maze scene.
  bool init(owner_type* in_scene) override;
  bool is_capture_mode() const;
  bool is_result_mode() const;
  ns_scene_dungeon_maze::game_data* game_data_concrete() const {
    return dynamic_cast<ns_scene_dungeon_maze::game_data*>(game_data());
  }

 protected:
  std::unique_ptr<ns_scene_ingame::game_data_abstract> make_game_data() override;
  void add_states() override;
};

class scene_dungeon_maze : public ns_scene_control::scene_control_abstract {
 public:
  const char* TAG() const override { return "ns_scene_dungeon_maze.scene_dungeon_maze"; }

  bool init_internal() override;
  // Starts the saved data's auto-save timer.
  bool refresh(bool in_is_init = false);
  bool reset(bool in_use_reset_time) override;
  bool next_stage(bool in_is_change_scene, bool in_is_reset_enemy) override;
  bool refresh_sound() override;
  bool set_bg_load_succ() override;
  // The background of the record's current chapter; a stage begins.
  bool refresh_bg() override;
  bool change_state(int in_type, int in_check_current_type) override;
  using scene_control_abstract::change_state;
  ns_scene_control::controller_control_abstract* controller_concrete() const override;
  int current_state_type() const override;
  bool set_bridge_state(int in_next_type, float in_time, bool in_use_origin_time);

  ns_scene_dungeon_maze::brain* brain_concrete() const {
    return dynamic_cast<ns_scene_dungeon_maze::brain*>(brain());
  }
  ns_scene_dungeon_maze::game_data* game_data_concrete() const {
    return dynamic_cast<ns_scene_dungeon_maze::game_data*>(game_data());
  }

 protected:
  bool set_state_after_reset(bool in_use_reset_time) override;
};

class controller : public ns_scene_control::controller_control_abstract {
 public:
  explicit controller(scene_dungeon_maze* in_scene);
  ~controller() override = default;
  const char* TAG() const override { return "ns_scene_dungeon_maze.controller"; }

  bool add_event() override;
  bool remove_event() override;
  void onStageReset() override;
  bool set_clear_real() override;
  bool set_fail_real() override;
  // Elite and boss stages open with the trainers; a plain stage with the enemy.
  state_type state_type_appear() const override;
  state_type state_type_after_appear_trainer_my() const override;
  // Only plain stages can be left.
  bool is_escape_enable() const override;
  // The result popup closed: the boss reward after a boss, else the next stage.
  void onResultPopupHideSucc(int in_stage_type);
};

// The scene names of the two layouts.
inline constexpr const char* SCENE_NAME_M = "dungeon_maze_m";
inline constexpr const char* SCENE_NAME_P = "dungeon_maze_p";

// Registers both scene layouts.
void register_scenes(engine::runtime& rt);

}  // namespace ns_scene_dungeon_maze
