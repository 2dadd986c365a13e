// What the battle announces about a unit that died.
#pragma once

#include "engine/core/math.h"

namespace ns_unit {

struct unit_dead_data {
  int unit_type = -1;
  int unit_index = -1;
  int team = -1;
  engine::vec2 unit_pos{};
  engine::vec2 unit_center_pos{};
  engine::vec2 unit_pos_world{};
  engine::vec2 unit_center_pos_world{};
  int unit_id = -1;
  bool is_boss = false;
};

}  // namespace ns_unit
