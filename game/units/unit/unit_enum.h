// Enumerations and constants of the units.
#pragma once

namespace ns_unit {

// Only a scope for the enums and constants; no object of it is needed. The numbers are written out
// because code also handles them as int, as unit_pool::pop() does when it compares the kind, so
// renumbering a value changes what such an int means.
struct unit_enum {
  enum class unit_type : int { NONE = -1, PET = 0, TEAM = 1 };
  enum class make_type : int { NONE = -1, NORMAL = 0, END = 1 };
  // The thirteen states of a unit's brain.
  enum class state_type : int {
    // END is one past the last real state and so equals their count, 13; it has to move when a
    // state is added.
    NONE = -1, IDLE = 0, IDLE_COOLTIME = 1, ATTACK = 2, DEAD = 3, DEAD_ANI = 4, READY = 5, SKILL = 6,
    USE_SKILL = 7, HURT = 8, STUN = 9, APPEAR = 10, DISAPPEAR = 11, WANDERING = 12, END = 13,
  };
  enum class attack_type : int {
    // The numbers differ from those of damage_type: SKILL_UNABLE_DODGE is 3 here and 17 there, so
    // a cast between the two changes the meaning.
    NONE = -1, NORMAL = 0, SKILL = 1, SKILL_DPS = 2, SKILL_UNABLE_DODGE = 3, SKILL_DIRECT = 4, BOMB = 5, SUB = 6, END = 7,
  };
  // The kinds of hit that damage numbers and hit effects show.
  enum class damage_type : int {
    NONE = -1, NORMAL = 0, SKILL = 1, SKILL_DPS = 2, BOMB1 = 3, BOMB2 = 4, HIT_5 = 5, BOMB_SMALL = 6, BOMB_BIG = 7,
    HIT_8 = 8, HIT_9 = 9, BOMB_BLUE = 10, PARTICLE_BOMB_RED = 11, PARTICLE_BOMB_BLUE = 12, HIT_13 = 13, HIT_14 = 14,
    HIT_15 = 15, HIT_16 = 16, SKILL_UNABLE_DODGE = 17, HIT_18 = 18, HIT_19 = 19, HIT_20 = 20, HIT_21 = 21, HIT_22 = 22,
    PARTICLE_EXPLOSION_FIREBALL_PINK = 23, PARTICLE_EXPLOSION_MAGIC_PINK = 24, PARTICLE_EXPLOSION_LASER = 25, END = 26,
  };
  // There is no NONE here, so zero already means MY_TEAM.
  enum class hp_gauge_type : int { MY_TEAM = 0, ENEMY_TEAM = 1 };
  enum class dead_reason : int { NORMAL = 0, CAPTURE = 1 };
  enum class attack_source : int { NONE = 0, PET = 1, SKILL = 2 };
  enum class attack_state : int { NONE = 0, READY = 1, DID_ATTACK = 2 };
  enum class model_controller_type : int { BASE = 0, SIDE = 1 };
  enum class model_type : int { NORMAL = 0, FRONT = 1, EMPTY = 2 };

  static constexpr float DEFAULT_KNOCK_BACK_DISTANCE_USING_SKILL = 0.5f;
  // The four list bases lie 1000 apart: counting from 2000, ids up to 2999 stay clear of the next
  // base, 3000.
  static constexpr int ITEM_DEFAULT_ID_HERO_LIST_MY_TEAM = 0;
  static constexpr int ITEM_DEFAULT_ID_HERO_LIST_ENEMY_TEAM = 1000;
  static constexpr int ITEM_DEFAULT_ID_PET_LIST_MY_TEAM = 2000;
  static constexpr int ITEM_DEFAULT_ID_PET_LIST_ENEMY_TEAM = 3000;
  static constexpr int ITEM_ID_TEAM = 99999;
  static constexpr const char* STR_COLOR_LV = "#FFFFFF";
  static constexpr const char* STR_COLOR_STAR = "#00FF33";
  static constexpr const char* STR_COLOR_AWAKENING = "#CC33FF";
  static constexpr const char* STR_COLOR_GOLD_AWAKENING = "#CC33FF";
  static constexpr const char* STR_COLOR_TRANSCEDENCE = "#FF0099";
  static constexpr float HP_GAUGE_HIDE_TIME = 3.0f;
  static constexpr int HP_MIN = 1;
  static constexpr long long ATK_ORIGIN_STAGE = 1;
  static constexpr long long ATK_ORIGIN_DUNGEON = 10;
};

}  // namespace ns_unit
