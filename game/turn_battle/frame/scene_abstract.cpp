/*
 * Samples the touch input once per update, sorts a new touch into interface or game, and shows a
 * particle for interface touches. update leaves its answer in touch_type_, which
 * check_show_touch_ui_effect reads, so the effect follows the latest update. A separate check
 * tidies up popups and clicks outside the error state.
 */
#include "game/turn_battle/frame/scene_abstract.h"

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "game/battle/battle_mgr.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/scene_helpers/util_input.h"
#include "game/core/seam/seam.h"
#include "game/fx/camera/camera_mgr.h"
#include "game/fx/particle/particle_mgr.h"
#include "game/turn_battle/frame/scene_questions.h"
#include "game/ui/popup/popup_mgr.h"

namespace ns_scene {

void scene_abstract::update() {
  auto& input = util_input::instance();
  // The old count is saved before the new one is read. The first update leaves -1 as the previous
  // count, which the mobile test rejects, so a finger already down at scene start is no new touch.
  touch_count_prev_ = touch_count_current_;
  touch_count_current_ = input.touch_count();
  // On a phone a touch begins when the count rises; elsewhere with the left button.
  const bool began = game_mgr::instance().is_mobile() ? touch_count_current_ > touch_count_prev_ && touch_count_prev_ >= 0
                                       : input.is_mouse_left_press();
  if (!began) {
    touch_type_ = game_enum::touch_type::NONE;
    return;
  }
  touch_type_ = ns_seam::ask<scene_frame_questions>().is_collision_current_pos() ? game_enum::touch_type::UI
                                                                                  : game_enum::touch_type::INGAME;
}

bool scene_abstract::check_exception() {
  auto& info = game_info_mgr::instance();
  if (info.is_error()) return false;
  ns_popup::popup_mgr::instance().reset();
  ns_battle::battle_mgr::instance().refresh_transform();
  info.set_is_btn_click_enable(true);
  return true;
}

bool scene_abstract::check_show_touch_ui_effect() {
  if (touch_type_ != game_enum::touch_type::UI) return false;
  const float now = static_cast<float>(game_mgr::instance().realtime_since_startup());
  if (now - touch_ui_time_last_ < TOUCH_UI_DELAY) return false;
  engine::camera* cam = ns_camera::camera_mgr::instance().camera();
  if (!cam) return false;
  // The time is stored only once a camera is found, so a missing camera does not use up the delay.
  touch_ui_time_last_ = now;
  const engine::vec2 screen = util_input::instance().mouse_position();
  const engine::vec3 world = cam->screen_to_world_point({screen.x, screen.y, 0.0f});
  return ns_particle::particle_mgr::instance().show_particle(ns_particle::particle_enum::type::TOUCH_UI, world.x,
                                                             world.y, {1.0f, 1.0f, 1.0f}, 0.0f);
}

}  // namespace ns_scene
