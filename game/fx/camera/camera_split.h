// Extra cameras of a battle scene: the hub through which the battle switches
// the per-side target views, a camera drawing into one half of the screen,
// a sprite stretched over what a target camera sees, and the interface
// camera drawn over the world (both cameras find and set up their camera in
// one way).
#pragma once

#include "engine/core/handle.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/event/event.h"
#include "game/core/game_enum.h"

namespace ns_camera {

class camera_split_mgr {
 public:
  static constexpr const char* TAG = "ns_camera.camera_split_mgr";
  static camera_split_mgr& instance();

  ns_event::event<> event_reset;
  // (in_is_visible)
  ns_event::event<bool> event_view_target_visible;
  // (in_team: -1 for both sides, in_target_type: UNIT 0, SKILL 1, SKILL_ING 2, in_is_follow)
  ns_event::event<int, int, bool> event_mode_set;

  bool dispatch_reset() { return event_reset.raise(); }
  bool dispatch_view_target_visible(bool in_is_visible) { return event_view_target_visible.raise(in_is_visible); }
  bool dispatch_mode_set(int in_team, int in_target_type, bool in_is_follow) {
    return event_mode_set.raise(in_team, in_target_type, in_is_follow);
  }

 private:
  camera_split_mgr() = default;
};

// A component of a camera's object: when it first wakes it finds the camera
// (an error under the component's tag when there is none) and sets it up.
class camera_part : public engine::component {
 public:
  void awake() override;

 protected:
  virtual const char* part_tag() const = 0;
  // Called once, with the camera found.
  virtual void set_up() = 0;
  engine::ref<engine::camera> camera_;

 private:
  bool did_init_ = false;
};

class split_camera : public camera_part {
 public:
  static constexpr const char* TAG = "ns_camera.split_camera";

  // Set in the scene.
  game_enum::dir dir_ = game_enum::dir::NONE;

  bool set_rect_normal();
  bool set_rect(float in_x, float in_y, float in_w, float in_h);
  bool set_rect_wide() { return set_rect(0.0f, 0.0f, 1.0f, 1.0f); }
  engine::camera* current_camera() const { return camera_.get(); }
  game_enum::dir dir() const { return dir_; }

 protected:
  const char* part_tag() const override { return TAG; }
  // The half of the screen of its side.
  void set_up() override { set_rect_normal(); }
};

class camera_split_target_sprite : public engine::component {
 public:
  static constexpr const char* TAG = "ns_camera.camera_split_target_sprite";

  // Set in the scene.
  engine::ref<engine::camera> target_camera_;

  void awake() override;
  void update() override { refresh_size(); }
  bool refresh_size();
  engine::camera* target_camera() const { return target_camera_.get(); }
  engine::sprite_renderer* sprite_renderer() const { return sprite_renderer_.get(); }

 private:
  engine::ref<engine::sprite_renderer> sprite_renderer_;
  bool did_init_ = false;
};

class ui_camera : public camera_part {
 public:
  static constexpr const char* TAG = "ns_camera.ui_camera";
  bool set_flag();

 protected:
  const char* part_tag() const override { return TAG; }
  // Drawn over the world: it clears the depth only.
  void set_up() override { set_flag(); }
};

}  // namespace ns_camera
