/*
 * Sets up the viewports, clear mode and sprite scale of a battle's extra cameras.
 * camera_part::awake finds the camera and then calls the set_up of the derived class, so
 * set_rect_normal and set_flag run with camera_ filled. The target sprite instead recomputes its
 * scale on each update, which lets it follow changes of screen or zoom.
 */
#include "game/fx/camera/camera_split.h"

#include "game/core/log_mgr.h"
#include "game/fx/camera/camera_mgr.h"

namespace ns_camera {

camera_split_mgr& camera_split_mgr::instance() {
  static camera_split_mgr inst;
  return inst;
}

// --- a camera's part -------------------------------------------------------------

void camera_part::awake() {
  if (did_init_) return;
  // Set before the lookup, so a failed search is logged once and not repeated on a later wake.
  did_init_ = true;
  camera_ = engine::ref<engine::camera>(owner().get_component<engine::camera>());
  if (!camera_) {
    log_mgr::instance().log_error(part_tag(), "int fail. camera null");
    return;
  }
  set_up();
}

// --- split camera ---------------------------------------------------------------

bool split_camera::set_rect_normal() {
  if (!camera_) return false;
  switch (dir_) {
    case game_enum::dir::LEFT: return set_rect(0.0f, 0.0f, 0.5f, 1.0f);
    case game_enum::dir::RIGHT: return set_rect(0.5f, 0.0f, 0.5f, 1.0f);
    // Values are fractions of the screen with y counted from the bottom, so the upper half starts
    // at 0.5.
    case game_enum::dir::UP: return set_rect(0.0f, 0.5f, 1.0f, 0.5f);
    case game_enum::dir::DOWN: return set_rect(0.0f, 0.0f, 1.0f, 0.5f);
    // NONE ends here and leaves the viewport as it was.
    default: return false;
  }
}

bool split_camera::set_rect(float in_x, float in_y, float in_w, float in_h) {
  engine::camera* c = camera_.get();
  if (!c) return false;
  c->viewport = {in_x, in_y, in_w, in_h};
  return true;
}

// --- target sprite -----------------------------------------------------------------

void camera_split_target_sprite::awake() {
  if (did_init_) return;
  did_init_ = true;
  if (!target_camera_) log_mgr::instance().log_error(TAG, "init. target camera null");
  sprite_renderer_ = engine::ref<engine::sprite_renderer>(owner().get_component<engine::sprite_renderer>());
  refresh_size();
}

bool camera_split_target_sprite::refresh_size() {
  engine::camera* target = target_camera_.get();
  engine::sprite_renderer* sr = sprite_renderer_.get();
  if (!target || !sr) return false;
  const engine::rect b = sr->local_bounds();
  const float ex = b.w * 0.5f, ey = b.h * 0.5f;
  if (ex <= 0.0f || ey <= 0.0f) return false;
  const engine::vec2 screen = camera_mgr::instance().screen_size();
  if (screen.y <= 0.0f) return false;
  const float s = target->orthographic_size;
  // An orthographic size is half the visible height. On a 1920 by 1080 screen with size 5 the view
  // is about 17.78 by 10, so a sprite of 2 by 2 units gets the scale 8.89 by 5. The checks above
  // keep the divisors positive.
  transform().set_local_scale({(screen.x / screen.y) * 2.0f * s / (2.0f * ex), 2.0f * s / (2.0f * ey), 1.0f});
  return true;
}

// --- interface camera ------------------------------------------------------------------

bool ui_camera::set_flag() {
  engine::camera* c = camera_.get();
  if (!c) return false;
  c->clear = engine::clear_flags::depth_only;
  return true;
}

}  // namespace ns_camera
