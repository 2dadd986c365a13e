// What the real-time attack asks of the battle above the units: the
// projectile manager takes hit requests, the battle field gives the height
// that positions are measured from, and the projectile tables give a unit's
// projectile kinds. The battle answers in its install; unanswered, no request
// is taken, the height is 0 and no unit has projectiles.
#pragma once

#include <memory>
#include <optional>
#include <vector>

namespace ns_bullet {
class bullet_obj_data;
}

namespace ns_unit {

class attack_questions {
 public:
  virtual ~attack_questions() = default;
  // Hands a request to the projectile manager after a number of frames.
  virtual bool make_bullet(std::shared_ptr<ns_bullet::bullet_obj_data> /*in_request*/, int /*in_delay_frame*/) {
    return false;
  }
  // The height that field positions are measured from.
  virtual float calc_root_pos_y() const { return 0.0f; }
  // The projectile indexes of a row of the projectile-unit table; none
  // without the row.
  virtual std::optional<std::vector<int>> bullet_unit_list(int /*in_bullet_unit_index*/) const {
    return std::nullopt;
  }
};

}  // namespace ns_unit
