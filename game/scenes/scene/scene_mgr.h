// The scene manager: which scene is current, and the switch between scenes
// (unpause, game speed back to 1, an optional transition wait and loading
// scene). One scene object of the first scene, kept for the whole process.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/scenes/scene/util_scene_info.h"

namespace ns_scene {

class scene_mgr : public engine::component {
 public:
  static constexpr const char* TAG = "ns_scene.scene_mgr";
  static constexpr float MIN_LOADING_TIME = 1.5f;

  static scene_mgr* instance() { return instance_.get(); }

  // Refused in the error state, for the current scene, after quitting, and
  // for an index without a scene; true when the change started.
  bool change_scene(scene_enum::index in_index, bool in_use_loading_scene, bool in_use_transition_tween,
                    bool in_is_init_load_time, bool in_use_loading);
  bool change_scene(scene_enum::type in_type, bool in_use_loading_scene, bool in_use_transition_tween,
                    bool in_is_init_load_time, bool in_use_loading);
  bool change_scene_from_loading();
  bool reset_scene(scene_enum::index in_index);

  scene_enum::index scene_index_current() const { return scene_index_current_; }
  scene_enum::index scene_index_prev() const { return scene_index_prev_; }
  // The scene the pass-through battle scene loads next.
  scene_enum::index scene_index_reserved() const { return scene_index_reserved_; }
  void set_scene_index_reserved(scene_enum::index v) { scene_index_reserved_ = v; }
  bool is_changing() const { return is_changing_; }
  scene_enum::platform_type platform_type() const { return platform_type_; }
  void set_platform_type(scene_enum::platform_type v) { platform_type_ = v; }
  bool is_pc() const { return platform_type_ == scene_enum::platform_type::PC; }

  scene_enum::type get_scene_type(scene_enum::index in_index) const;
  scene_enum::type current_scene_type() const { return get_scene_type(scene_index_current_); }
  bool is_current_scene_login() const { return current_scene_type() == scene_enum::type::LOGIN; }
  // The current scene is of type GAME.
  bool is_current_scene_normal() const { return current_scene_type() == scene_enum::type::GAME; }
  bool is_battle_scene(scene_enum::index in_index) const;
  bool is_battle_scene(scene_enum::type in_type) const;
  std::string str_name(scene_enum::index in_index) const;
  scene_enum::index get_scene_index(scene_enum::type in_type) const;

  // The scene table's index of an engine scene name; NONE outside the table.
  scene_enum::index get_scene_index_using_filename(const std::string& in_filename) const;

  void awake() override;
  void on_destroy() override;

 private:
  bool change_scene_internal(scene_enum::index in_index, bool in_use_loading_scene);
  bool scene_load(const std::string& in_str_scene);
  bool set_error(const std::string& in_reason);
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
