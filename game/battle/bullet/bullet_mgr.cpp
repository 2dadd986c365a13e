/*
 * Passes a request through two events with a timer between them. make_bullet parks it on the frame
 * timer, onMakeBullet raises event_make when the delay is over, and attack later applies the
 * damage and raises event_hit. Projectiles get their aim point from make_dest_pos in between.
 */
#include "game/battle/bullet/bullet_mgr.h"

#include <algorithm>

#include "game/battle/battle_mgr.h"
#include "game/core/random/util_mgr_random.h"
#include "game/core/timer/timer_helper.h"
#include "game/core/util_mgr.h"
#include "game/fx/camera/camera_mgr.h"
#include "game/units/unit/unit.h"
#include "game/units/unit/unit_mgr.h"
#include "game/units/unit/util_hurt.h"
#include "game/units/unit/util_unit.h"

namespace ns_bullet {

bool util_attack_effect::set_effect_bullet_none(const bullet_obj_data* in_request) const {
  if (in_request && in_request->unit_from()) (void)in_request->unit_from()->pos_center();
  return false;
}

bullet_mgr& bullet_mgr::instance() {
  static bullet_mgr inst;
  return inst;
}

bool bullet_mgr::make_bullet(request_ptr in_request, int in_delay_frame) {
  if (!in_request) return false;
  // An index of -1 gets its hit rect here, before the delay; projectile requests get theirs in
  // bullet_abstract::set_dest_pos.
  if (in_request->bullet_index() == -1) {
    if (const ns_unit::unit* target = in_request->unit_target(); target && target->data())
      if (auto r = ns_unit::util_unit::instance().make_hit_rect(target->data())) in_request->set_hit_rect(*r);
  }
  // The list's copy of the shared pointer keeps the request alive through the delay. onMakeBullet
  // must read it back as the same request_ptr type.
  obj_list list = util_mgr::instance().make_obj_list({obj_ref{std::any(in_request)}});
  return ns_timer::timer_helper::instance().start_using_frame(
             ns_timer::timer_enum::type::BULLET, in_delay_frame, [this](const obj_list& l) { onMakeBullet(l); },
             list) != 0;
}

void bullet_mgr::onMakeBullet(const obj_list& in_list) {
  auto request = util_mgr::instance().convert_to_type<request_ptr>(in_list, 0, nullptr);
  if (request) event_make.raise(request);
}

bool bullet_mgr::dispatch_make(request_ptr in_request) {
  if (!in_request || !event_make.has_listener()) return false;
  return event_make.raise(std::move(in_request));
}

bool bullet_mgr::dispatch_reset() { return event_reset.raise(); }

bool bullet_mgr::attack(const bullet_obj_data* in_request) {
  if (!in_request) return false;
  ns_unit::unit* target = in_request->unit_target();
  // A target that died during the flight passes the hit on to whatever the attacker targets now.
  // The request keeps its old target, so the new one is handed to hurt and event_hit separately.
  if (!target || target->is_dead()) {
    ns_unit::unit* from = in_request->unit_from();
    target = from ? ns_unit::unit_mgr::instance().find_target(from) : nullptr;
    if (!target || target->is_dead()) return false;
  }
  ns_unit::util_hurt::instance().hurt(target, in_request);
  ns_camera::camera_mgr::instance().shake(0.2f, in_request->shake_time(), 60, 0.0f);
  event_hit.raise(in_request, target);
  return true;
}

const bullet_data* bullet_mgr::get_data(int in_index) const {
  return local_data::instance().get_data_using_index(in_index).get();
}

const bullet_unit_data* bullet_mgr::get_bullet_unit_data(int in_index) const {
  return local_bullet_unit_data::instance().get_data_using_index(in_index).get();
}

engine::vec3 bullet_mgr::make_dest_pos(const ns_unit::unit_target_data* in_target_data) const {
  if (!in_target_data || !in_target_data->unit()) return {};
  auto& r = util_mgr_random::instance();
  const engine::vec2 hurt = in_target_data->hurt_pos();
  const float left = in_target_data->left();
  const float right = in_target_data->right();
  const float bottom = in_target_data->bottom();
  const float top = in_target_data->top();
  const float cx = in_target_data->center().x;
  // The units of this game carry no separate target scale: the hurt marker
  // counts at its own size.
  constexpr float target_scale = 1.0f;
  // The edges are ordered first because std::clamp needs low <= high. With centre 3, scatter 0.4,
  // hurt x 0.2 and right edge 3.5, 3.6 becomes 3.5.
  const float x = std::clamp(cx + r.random_value(-0.5f, 0.5f) + hurt.x, std::min(left, right), std::max(left, right));
  // Height counts from the bottom edge, and the root offset is added after the clamp: bottom 1,
  // scatter -0.3, hurt y 0.8 and root 0.5 give 2.0.
  const float y = std::clamp(bottom + r.random_value(-0.5f, 0.5f) + hurt.y * target_scale, std::min(bottom, top),
                             std::max(bottom, top)) +
                  ns_battle::battle_mgr::instance().calc_root_pos_y();
  return {x, y, 0.0f};
}

}  // namespace ns_bullet
