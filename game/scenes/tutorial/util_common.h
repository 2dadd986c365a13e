// Camera and unit helpers for story scripts: frame the boss background with
// the camera, turn a unit toward a point.
#pragma once

#include <string>

#include "game/core/enums/team_enum.h"
#include "game/core/game_enum.h"

namespace ns_unit {
class unit;
}

namespace ns_tutorial {

class util_common {
 public:
  static constexpr const char* TAG = "ns_tutorial.util_common";
  static util_common& instance();

  // False without a camera or a boss background at least one unit wide and high.
  bool set_camera_using_bg(float in_bg_width_ratio, game_enum::dir in_dir, float in_pos_y_offset);
  bool ani_camera_size_using_bg(float in_bg_width_ratio, float in_duration, float in_pos_y_offset);
  bool ani_camera_size_using_bg_from_btm(float in_bg_width_ratio, float in_duration, float in_pos_y_offset);
  bool hide_units(ns_team::team_enum::team_type) { return true; }
  bool move_units(float, float, float, float) { return true; }
  bool refresh_unit_dir(ns_unit::unit* in_unit, float in_pos_x_target);
  bool set_unit_layer(const std::string&) { return true; }

 private:
  util_common() = default;
};

}  // namespace ns_tutorial
