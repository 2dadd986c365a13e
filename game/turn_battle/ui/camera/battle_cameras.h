// The cameras of the turn battle: the main camera, which frames the whole
// field and closes in on the centre while two skills clash, and one side
// camera per side, which films that side alone (its creature and trainer,
// and in skill moments its skill objects) for the split view.
//
// For templates: camera_controller needs `camera` and `game_obj_battle_bg`
// (the background shown only during a clash); unit_camera_controller needs
// `camera`, `team` and `game_obj_effect` (an overlay shown in skill
// moments). Each initialises once when created.
#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "game/core/custom_callback/custom_callback.h"

namespace ns_scene_control {

struct unit_camera_enum {
  // The depth of every battle camera.
  static constexpr float POS_Z = -10.0f;
  enum class target_type : int {
    // The side's creature.
    UNIT = 0,
    // The creature about to use its skill.
    SKILL = 1,
    // The skill in flight or striking.
    SKILL_ING = 2,
  };
};

class camera_controller : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr const char* TAG = "ns_scene_control.camera_controller";
  engine::ref<engine::camera> camera;
  engine::ref<engine::game_object> game_obj_battle_bg;

  void awake() override { init(); }
  bool init();
  bool add_event() override;
  bool remove_event() override;

  // Clash: the battle size, a lowered centre and the clash background.
  void onBattleAniStart();
  // Rest: the normal size at the centre, the background hidden.
  void onBattleAniEnd();
  bool set_battle_bg_visible(bool in_is_visible);

  // 0 without a camera.
  float ortho_size() const;
  // (0, 0, 0) without a camera.
  engine::vec3 position() const;
  // The clash position: 1 unit lower in portrait than in landscape.
  static engine::vec3 pos_battle();
  static engine::vec3 pos_base();

 private:
  void set_ortho_size(float in_size);
  void set_position(engine::vec3 in_pos);
  bool did_init_ = false;
};

class unit_camera_controller : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr const char* TAG = "ns_scene_control.unit_camera_controller";
  using target_type_t = unit_camera_enum::target_type;
  engine::ref<engine::camera> camera;
  int team = -1;
  engine::ref<engine::game_object> game_obj_effect;

  void awake() override { init(); }
  bool init();
  bool add_event() override;
  bool remove_event() override;

  // Ignored while inactive and for the other side (-1 is both sides);
  // is_follow is not used.
  void onCameraSplitModeSet(int in_team, int in_target_type, bool in_is_follow);
  // Back to the creature.
  void onCameraSplitReset();
  // Size, position, what it draws and the overlay for the current target;
  // false without a camera.
  bool refresh_mode();
  // What the camera draws for a target type; another value leaves it.
  bool set_culling_mask(target_type_t in_target_type);
  // The union of the named layers the engine knows; no name known (or none
  // given), or no camera, leaves the mask as it was.
  bool set_culling_mask(const std::vector<std::string>& in_layer_names);
  // The overlay for a target type (nothing calls it).
  bool refresh_effect(target_type_t in_target_type);
  bool set_effect_visible(bool in_is_visible);

  engine::camera* camera_target() const { return camera.get(); }
  target_type_t target_type() const { return target_type_; }
  void set_target_type(target_type_t in_type) { target_type_ = in_type; }

  float ortho_size_proper() const;
  engine::vec3 pos_proper() const;
  engine::vec3 pos_base() const;
  // (0, 0, 0) without a live creature or skill objects on the side.
  engine::vec3 pos_skill() const;
  // (0, 0, 0) without skill objects on the side.
  engine::vec3 pos_skill_ing() const;

 private:
  target_type_t target_type_ = target_type_t::UNIT;
  bool did_init_ = false;
};

}  // namespace ns_scene_control
