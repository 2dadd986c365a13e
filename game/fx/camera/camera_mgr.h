// The main camera manager: the single access point to the game's one
// orthographic main camera, which sits under the object tagged
// "camera_parent". It shakes the camera through that parent (the camera's
// own position stays untouched), resets it, reports the visible world
// rectangle and sizes, converts widths to orthographic sizes, and raises the
// camera-move events a camera_move component carries out.
#pragma once

#include <optional>

#include "engine/core/object.h"
#include "engine/motion/ease.h"
#include "engine/motion/tween.h"
#include "engine/render/camera.h"
#include "game/core/event/event.h"
#include "game/core/geometry/lib_area.h"
#include "game/fx/camera/camera_enum.h"

namespace engine::ui {
class rect_transform;
}

namespace ns_camera {

class camera_mgr {
 public:
  static constexpr const char* TAG = "ns_camera.camera_mgr";
  static constexpr const char* TAG_CAMERA_PARENT = "camera_parent";
  static constexpr float SHAKE_STRENGTH_MAX = 2.0f;
  static constexpr int SHAKE_VIBRATO_MIN = 10;
  static constexpr int SHAKE_VIBRATO_MAX = 500;
  static constexpr float SHAKE_RANDOMNESS = 90.0f;

  using delegate_move = ns_event::event<float, float, float, engine::ease, bool>;
  using delegate_move_yoyo = ns_event::event<float, float, float, float>;

  static camera_mgr& instance();

  // (move elapsed, duration, delay, ease, scroll on after completion)
  delegate_move event_move;
  // (move elapsed, time go, time ready, time back)
  delegate_move_yoyo event_move_yoyo;

  // --- the parent ------------------------------------------------------------
  // Stops the camera tween, forgets the camera parent and looks it up again.
  void re_init();
  // Stops the camera tween and forgets the parent.
  void reset();
  // Takes the object tagged "camera_parent" when none is held.
  bool set_camera_parent();
  engine::game_object* camera_parent() const { return obj_camera_parent_.get(); }

  // --- shake and tweens ----------------------------------------------------
  bool shake(float in_amount, float in_time, int in_vibrato, float in_delay);
  // Stops a running shake and puts the camera back at rest; false when no
  // shake runs.
  bool stop_shake();
  // Stops the camera's moves and shake; false without the camera parent.
  bool stop_tween();
  bool is_shake_ing() const;

  // --- move events -----------------------------------------------------------
  bool dispatch_move(float in_move_elapsed, float in_duration, float in_delay, engine::ease in_ease,
                     bool in_is_scroll_auto_after_complete);
  bool dispatch_move_yoyo(float in_move_elapsed, float in_time_go, float in_time_ready, float in_time_back);

  // --- geometry of a camera (0 for a missing camera) -------------------------
  static float calc_height_half(const engine::camera* in_camera);
  static float calc_height(const engine::camera* in_camera);
  static float calc_width_half(const engine::camera* in_camera);
  static float calc_width(const engine::camera* in_camera);
  static std::optional<lib_area::rect> make_rect(const engine::camera* in_camera);
  static float calc_camera_btm(const engine::camera* in_camera);
  // The orthographic size that shows the world width across the screen.
  float calc_size(float in_width) const;
  float calc_width_ui(const engine::ui::rect_transform* in_rect_transform, const engine::camera* in_camera) const;
  float calc_width_ui(const engine::ui::rect_transform* in_rect_transform) const;
  float calc_height_ui(const engine::ui::rect_transform* in_rect_transform, const engine::camera* in_camera) const;
  float calc_height_ui(const engine::ui::rect_transform* in_rect_transform) const;

  // --- the main camera ------------------------------------------------------------
  engine::camera* camera() const;
  std::optional<lib_area::rect> camera_rect() const { return make_rect(camera()); }
  float camera_left() const;
  float camera_right() const;
  float camera_top() const;
  float camera_bottom() const;
  float camera_bottom_using_bg() const { return camera_bottom(); }
  float camera_center_x() const { return (camera_left() + camera_right()) * 0.5f; }
  float camera_center_y() const { return (camera_top() + camera_bottom()) * 0.5f; }
  float camera_width() const { return calc_width(camera()); }
  float camera_width_half() const { return calc_width_half(camera()); }
  float camera_height() const { return calc_height(camera()); }
  float camera_height_half() const { return calc_height_half(camera()); }
  float camera_height_half_using_bg() const { return camera_height_half(); }
  float camera_x() const;
  void set_camera_x(float v);
  float camera_y() const;
  void set_camera_y(float v);
  float camera_local_x() const;
  void set_camera_local_x(float v);
  float camera_local_y() const;
  void set_camera_local_y(float v);

  float orthographic_size() const;
  void set_orthographic_size(float v);
  bool did_set_orthographic_size() const { return did_set_orthographic_size_; }
  void set_did_set_orthographic_size(bool v) { did_set_orthographic_size_ = v; }
  float orthographic_size_default() const { return orthographic_size_default_; }
  void set_orthographic_size_default(float v) { orthographic_size_default_ = v; }
  float orthographic_size_convert() const;

  float ortho_size_normal() const;
  float ortho_size_normal_unit() const;
  float ortho_size_battle() const;
  float ortho_size_battle_unit() const;

  // The size of the screen the main camera draws to, in pixels.
  engine::vec2 screen_size() const;

 private:
  camera_mgr();
  void reset_camera_pos();
  bool can_shake(float in_amount, float in_time) const;
  bool do_shake_internal(float in_amount, float in_time, int in_vibrato);

  engine::ref<engine::game_object> obj_camera_parent_;
  engine::tween_ptr tweener_shake_;
  bool did_set_orthographic_size_ = false;
  float orthographic_size_default_ = 0.0f;
};

}  // namespace ns_camera
