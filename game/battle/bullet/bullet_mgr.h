// The projectile manager: takes the hit requests of the real-time attack,
// releases each after its frame delay to the projectile list of the scene,
// and applies a hit when a projectile arrives (or at once for a direct hit).
#pragma once

#include <memory>

#include "engine/core/math.h"
#include "game/battle/bullet/bullet_data.h"
#include "game/core/event/event.h"
#include "game/core/obj_list.h"
#include "game/units/attack/bullet_obj_data.h"

namespace ns_bullet {

using request_ptr = std::shared_ptr<bullet_obj_data>;

// How a hit looks; nothing in this game makes one.
class attack_effect_data {
 public:
  int obj_type = -1;
  int effect_index = -1;
  float scale = 0.0f;
  engine::vec2 pos_offset{};
};

// The hit effects of projectiles; none are shown.
class util_attack_effect {
 public:
  static constexpr const char* TAG = "ns_bullet.util_attack_effect";
  bool set_effect_bullet_none(const bullet_obj_data* in_request) const;
  bool show_effect_hurt() const { return false; }
  std::unique_ptr<attack_effect_data> get_attack_effect_data(const ns_unit::unit*, bool) const { return nullptr; }
};

class bullet_mgr {
 public:
  static constexpr const char* TAG = "ns_bullet.bullet_mgr";
  static bullet_mgr& instance();

  ns_event::event<request_ptr> event_make;
  ns_event::event<> event_reset;
  // A hit was applied: the request and the unit it was applied to.
  ns_event::event<const bullet_obj_data*, ns_unit::unit*> event_hit;

  // Released after the frames (at once for 0); false for no request.
  bool make_bullet(request_ptr in_request, int in_delay_frame);
  bool dispatch_make(request_ptr in_request);
  bool dispatch_reset();
  // Applies the hit to the request's target, or to the attacker's current
  // target when that one is gone or dead; false when neither can be hit.
  bool attack(const bullet_obj_data* in_request);
  const bullet_data* get_data(int in_index) const;
  const bullet_unit_data* get_bullet_unit_data(int in_index) const;
  // The aim point inside the target's hit rect, a little scattered.
  engine::vec3 make_dest_pos(const ns_unit::unit_target_data* in_target_data) const;
  float calc_scale(int, bool, float) const { return 2.4f; }

 private:
  bullet_mgr() = default;
  void onMakeBullet(const obj_list& in_list);
};

}  // namespace ns_bullet
