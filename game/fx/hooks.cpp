#include "game/fx/hooks.h"

#include <cmath>

#include "engine/motion/tween.h"
#include "game/core/hooks.h"
#include "game/fx/camera/camera_mgr.h"
#include "game/fx/effect/effect_mgr.h"
#include "game/units/unit/unit.h"
#include "game/units/unit/unit_fx_hooks.h"
#include "game/units/unit/unit_hooks.h"

namespace ns_fx {

void install_hooks() {
  auto& h = core_hooks::instance();
  h.camera_stop_shake = [] { ns_camera::camera_mgr::instance().stop_shake(); };
  h.camera_re_init = [] { ns_camera::camera_mgr::instance().re_init(); };
  install_unit_hooks();
}

void install_unit_hooks() {
  auto& h = ns_unit::unit_fx_hooks::get();
  h.knock_back = knock_back_real;
  h.camera_shake = [](float in_amount, float in_time, int in_vibrato, float in_delay) {
    return ns_camera::camera_mgr::instance().shake(in_amount, in_time, in_vibrato, in_delay);
  };
  h.make_effect_charge = [](engine::game_object* in_parent, int in_property) {
    return ns_effect::effect_mgr::instance().make_effect_charge(in_parent, in_property);
  };
}

bool knock_back_real(ns_unit::unit* in_unit, float in_offset) {
  if (!in_unit) return false;
  const int team = in_unit->team();
  if (team != 0 && team != 1) return false;
  auto& get_pos_base = ns_unit::unit_hooks::get().get_pos_base;
  const auto from = get_pos_base ? get_pos_base(team == 0 ? 1 : 0) : std::nullopt;
  if (!from) return false;
  const engine::vec3 p = in_unit->transform().position();
  const float dx = p.x - from->x;
  const float dy = p.y - from->y;
  const float length = std::sqrt(dx * dx + dy * dy);
  if (!(length > 0.0f)) return false;
  const float x = p.x + dx / length * in_offset;
  const float y = p.y + dy / length * in_offset;
  auto t = engine::tween::move(&in_unit->owner(), engine::vec3{x, y, y}, KNOCK_BACK_DURATION);
  return t != nullptr;
}

}  // namespace ns_fx
