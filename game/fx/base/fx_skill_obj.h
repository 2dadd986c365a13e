// What the effects need of a skill object in flight: whether its battle
// object is valid, its side and the point it flies to. The skill object
// controller implements it.
#pragma once

#include "engine/core/math.h"

namespace ns_fx {

class fx_skill_obj {
 public:
  virtual ~fx_skill_obj() = default;
  virtual bool fx_is_valid_battle() const = 0;
  virtual int fx_team() const = 0;
  virtual engine::vec3 fx_position_target_battle() const = 0;
};

}  // namespace ns_fx
