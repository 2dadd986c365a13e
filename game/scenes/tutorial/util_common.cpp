/*
 * Sets the camera's view from the boss background's size and mirrors units by their x scale. Each
 * framing call gets its camera from framing_camera, sizes the view from a share of the
 * background's width, and only then places it vertically, because the height depends on the new
 * size. A false result comes before anything has been changed.
 */
#include "game/scenes/tutorial/util_common.h"

#include <cmath>
#include <mutex>

#include "engine/render/camera.h"
#include "game/battle/battle_mgr.h"
#include "game/fx/camera/camera_mgr.h"
#include "game/units/unit/unit.h"
#include "game/units/unit/unit_mgr.h"

namespace ns_tutorial {

util_common& util_common::instance() {
  static std::mutex lock;
  std::lock_guard<std::mutex> guard(lock);
  static util_common inst;
  return inst;
}

namespace {

// The camera and the boss background's size, when both can frame a shot.
engine::camera* framing_camera(bool in_need_height) {
  auto* cam = ns_camera::camera_mgr::instance().camera();
  if (!cam) return nullptr;
  if (ns_battle::battle_mgr::boss_bg_width() < 1.0f) return nullptr;
  if (in_need_height && ns_battle::battle_mgr::boss_bg_height() < 1.0f) return nullptr;
  return cam;
}

}  // namespace

bool util_common::set_camera_using_bg(float in_bg_width_ratio, game_enum::dir in_dir, float in_pos_y_offset) {
  auto* cam = framing_camera(true);
  if (!cam) return false;
  auto& cams = ns_camera::camera_mgr::instance();
  cam->orthographic_size = cams.calc_size(ns_battle::battle_mgr::boss_bg_width() * in_bg_width_ratio);
  const float half = cam->orthographic_size;
  const float bg_half = ns_battle::battle_mgr::boss_bg_height() * 0.5f;
  engine::vec3 p = cam->transform().local_position();
  // Lines up one edge of the view with the same edge of a background centred on y 0. With a
  // background 20 high and a size of 4, DOWN gives 4 - 10 = -6, so the view's bottom sits at -10;
  // otherwise y is 6 and the top sits at 10.
  p.y = (in_dir == game_enum::dir::DOWN ? half - bg_half : bg_half - half) + in_pos_y_offset;
  cam->transform().set_local_position(p);
  return true;
}

bool util_common::ani_camera_size_using_bg(float in_bg_width_ratio, float, float in_pos_y_offset) {
  // The framing is taken at once: a cut stands in for the camera's move.
  return set_camera_using_bg(in_bg_width_ratio, game_enum::dir::DOWN, in_pos_y_offset);
}

bool util_common::ani_camera_size_using_bg_from_btm(float in_bg_width_ratio, float, float in_pos_y_offset) {
  auto* cam = framing_camera(false);
  if (!cam) return false;
  auto& cams = ns_camera::camera_mgr::instance();
  // Must be read before the size changes, since this edge is what stays in place. From y 0 and
  // size 5 the bottom is -5; a new size of 3 puts the camera at -2.
  const float bottom = cam->transform().local_position().y - cam->orthographic_size;
  cam->orthographic_size = cams.calc_size(ns_battle::battle_mgr::boss_bg_width() * in_bg_width_ratio);
  engine::vec3 p = cam->transform().local_position();
  p.y = bottom + cam->orthographic_size + in_pos_y_offset;
  cam->transform().set_local_position(p);
  return true;
}

bool util_common::refresh_unit_dir(ns_unit::unit* in_unit, float in_pos_x_target) {
  if (!in_unit) return false;
  const auto dir = ns_unit::unit_mgr::find_dir(in_unit->transform().position().x, in_pos_x_target);
  engine::vec3 s = in_unit->transform().local_scale();
  // Taking the absolute value first keeps a repeated call from turning the unit back.
  s.x = dir == game_enum::dir::LEFT ? -std::fabs(s.x) : std::fabs(s.x);
  in_unit->transform().set_local_scale(s);
  return true;
}

}  // namespace ns_tutorial
