// What the real-time attack asks of the battle above the units: the
// projectile manager takes hit requests, the battle field gives the root
// height of positions, the projectile tables give a unit's projectile kinds,
// and the interface plays attack sounds. The battle installs these at
// start-up; unset, no request is taken, the root height is 0, no unit has
// projectiles and no sound plays.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ns_bullet {
class bullet_obj_data;
}

namespace ns_unit {

class unit;

struct attack_hooks {
  // Hands a request to the projectile manager after a number of frames.
  std::function<bool(std::shared_ptr<ns_bullet::bullet_obj_data> in_request, int in_delay_frame)> make_bullet;
  // The height that field positions are measured from.
  std::function<float()> calc_root_pos_y;
  // The projectile indexes of a row of the projectile-unit table; none
  // without the row.
  std::function<std::optional<std::vector<int>>(int in_bullet_unit_index)> bullet_unit_list;

  static attack_hooks& get();
  static void install(attack_hooks in_hooks) { get() = std::move(in_hooks); }
};

}  // namespace ns_unit
