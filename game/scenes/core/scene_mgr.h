// The scene manager: which scene is current, and the switch between scenes
// (unpause, game speed back to 1, the target's loading screen, an optional
// transition wait and loading scene, the per-scene resets, one scene load).
// One scene object of the first scene, kept for the whole process; every
// other subsystem asks it which scene runs and whether a change is under way.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/scenes/core/util_scene_info.h"

namespace ns_scene {

class scene_mgr : public engine::component {
 public:
  static constexpr const char* TAG = "ns_scene.scene_mgr";
  static constexpr float MIN_LOADING_TIME = 1.5f;
  // The gauge time of a loading screen shown without a transition.
  static constexpr float LOADING_GAUGE_TIME = 0.5f;

  static scene_mgr* instance() { return instance_.get(); }

  // --- scene changes ------------------------------------------------------------------
  // Refused in the error state, for the current scene, after quitting, and
  // for an index without a scene; true when the change started.
  bool change_scene(scene_enum::index in_index, bool in_use_loading_scene, bool in_use_transition_tween,
                    bool in_is_init_load_time, bool in_use_loading);
  // The row of the type for the current platform (or the common row).
  bool change_scene(scene_enum::type in_type, bool in_use_loading_scene, bool in_use_transition_tween,
                    bool in_is_init_load_time, bool in_use_loading);
  // The second half of a change through the loading scene.
  bool change_scene_from_loading();
  // Takes a scene as current without loading anything.
  bool reset_scene(scene_enum::index in_index);
  bool reset_scene(scene_enum::type in_type);

  // --- the current scene ---------------------------------------------------------------
  scene_enum::index scene_index_current() const { return scene_index_current_; }
  scene_enum::index scene_index_prev() const { return scene_index_prev_; }
  scene_enum::index current_scene_index() const { return scene_index_current_; }
  scene_enum::index current_origin_scene_index() const { return scene_index_current_; }
  scene_enum::index prev_scene_index() const { return scene_index_prev_; }
  scene_enum::type current_scene_type() const { return get_scene_type(scene_index_current_); }
  // The current scene's type when it is a battle scene, else GAME.
  scene_enum::type current_battle_scene_type() const;
  const std::vector<scene_enum::type>& battle_scene_type_list() const { return battle_scene_type_list_; }
  bool is_current_scene_battle() const { return is_battle_scene(current_scene_type()); }
  bool is_current_scene_login() const { return current_scene_type() == scene_enum::type::LOGIN; }
  // The current scene is of type GAME.
  bool is_current_scene_normal() const { return current_scene_type() == scene_enum::type::GAME; }
  bool is_current_scene_normal_control() const { return current_scene_type() == scene_enum::type::GAME_CONTROL; }
  bool is_current_scene_dungeon() const { return current_scene_type() == scene_enum::type::DUNGEON_MAZE; }
  bool is_current_scene_dungeon_maze() const { return current_scene_type() == scene_enum::type::DUNGEON_MAZE; }
  bool is_current_scene_story() const { return current_scene_type() == scene_enum::type::STORY; }
  // A scene built on the turn-battle bases (GAME_CONTROL or DUNGEON_MAZE).
  bool is_current_scene_control() const { return is_scene_control(scene_index_current_); }

  // The scene the battle-delay scene loads next; also picks the loading screen.
  scene_enum::index scene_index_reserved() const { return scene_index_reserved_; }
  void set_scene_index_reserved(scene_enum::index v) { scene_index_reserved_ = v; }
  scene_enum::index scene_index_reserved_after_loading_scene() const {
    return scene_index_reserved_after_loading_scene_;
  }
  bool is_changing() const { return is_changing_; }
  scene_enum::platform_type platform_type() const { return platform_type_; }
  void set_platform_type(scene_enum::platform_type v) { platform_type_ = v; }
  bool is_pc() const { return platform_type_ == scene_enum::platform_type::PC; }
  // A change began while the sleep screen was on: the next battle scene shows it again.
  bool sleep_mode_reserved() const { return sleep_mode_reserved_; }
  void set_sleep_mode_reserved(bool v) { sleep_mode_reserved_ = v; }
  // The real seconds the loading screen must still stay (1.5 s from the
  // start of the change, minus what has passed); reading it consumes the start.
  float wait_delay();
  double loading_start_time() const { return loading_start_time_; }

  // --- by index ---------------------------------------------------------------------------
  std::shared_ptr<scene_info> get_scene_info(scene_enum::index in_index) const;
  scene_enum::type get_scene_type(scene_enum::index in_index) const;
  bool is_battle_scene(scene_enum::index in_index) const { return is_battle_scene(get_scene_type(in_index)); }
  bool is_normal_scene(scene_enum::index in_index) const;
  bool is_normal_control_scene(scene_enum::index in_index) const;
  bool is_dungeon(scene_enum::index in_index) const;
  bool is_dungeon_maze(scene_enum::index in_index) const { return is_dungeon(in_index); }
  bool is_story_scene(scene_enum::index in_index) const;
  bool is_scene_control(scene_enum::index in_index) const;
  bool is_pvp_scene(scene_enum::index) const { return false; }
  std::string str_name(scene_enum::index in_index) const { return str_name(get_scene_type(in_index)); }

  // --- by type ------------------------------------------------------------------------------
  // The row for the current platform, falling back to the common row.
  std::shared_ptr<scene_info> get_scene_info(scene_enum::type in_type) const;
  scene_enum::index get_scene_index(scene_enum::type in_type) const;
  bool is_battle_scene(scene_enum::type in_type) const;
  // The maze's and the story dungeon's display names; empty for other types.
  std::string str_name(scene_enum::type in_type) const;

  // The scene table's index of an engine scene name; NONE outside the table.
  scene_enum::index get_scene_index_using_filename(const std::string& in_filename) const;

  // The loading screen of the reserved scene when one is reserved, else of the target.
  scene_enum::index find_next_scene_index(scene_enum::index in_index) const;

  void awake() override;
  void on_destroy() override;

 private:
  bool change_scene_internal(scene_enum::index in_index, bool in_use_loading_scene);
  bool scene_load(const std::string& in_str_scene);
  bool set_error(const std::string& in_reason);
  bool show_loading(scene_enum::index in_index, float in_duration);
  void reset_scene_services();
  std::string get_scene_filename(scene_enum::index in_index) const;
  float get_transition_time(scene_enum::index in_index) const;
  bool has_engine_scene(scene_enum::index in_index) const;
  static engine::routine transition(engine::ref<scene_mgr> self, scene_enum::index in_index, bool in_use_loading_scene,
                                    float in_time);

  static inline engine::ref<scene_mgr> instance_;
  scene_enum::index scene_index_current_ = scene_enum::index::NONE;
  scene_enum::index scene_index_prev_ = scene_enum::index::NONE;
  scene_enum::index scene_index_reserved_after_loading_scene_ = scene_enum::index::NONE;
  scene_enum::index scene_index_reserved_ = scene_enum::index::NONE;
  std::vector<scene_enum::type> battle_scene_type_list_;
  std::unique_ptr<util_scene_info> util_scene_info_;
  int scene_listener_id_ = 0;
  double loading_start_time_ = 0.0;
  bool is_changing_ = false;
  bool sleep_mode_reserved_ = false;
  scene_enum::platform_type platform_type_ = scene_enum::platform_type::MOBILE;
};

}  // namespace ns_scene
