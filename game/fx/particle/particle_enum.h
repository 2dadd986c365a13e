// Particle effect kinds, how a template follows a requested scale, and where
// an effect sits on a unit.
#pragma once

namespace ns_particle {

struct particle_enum {
  enum class type : int {
    NONE = -1,
    WATER_D = 0,
    FIRE_D = 1,
    TOUCH_UI = 2,
    BATTLE_WIN = 3,
    BATTLE_LOSE = 4,
    BATTLE_DRAW = 5,
    EXPLOSION_TEST = 6,
    END = 7,
  };
  enum class scale_type : int { NONE = 0, SCALE = 1, START_SIZE = 2 };
  enum class pos_type : int { TOP = 0, CENTER = 1, BTM = 2 };
};

}  // namespace ns_particle
