// Stat indexes and the other enumerations of the stat model.
#pragma once

namespace ns_unit {

struct stat_enum {
  enum class index : int {
    NONE = -1,
    ATTACK = 0,
    DEFENSE = 1,
    SKILL_ATTACK = 2,
    SKILL_DEFENSE = 3,
    HP = 4,
    MP = 5,
    AGILITY = 6,
    ATTACK_SPEED = 7,
    CRITICAL_RATIO = 8,
    CRITICAL_PROB = 9,
    DODGE_PROB = 10,
    END = 11,
    PROPERTY = 9996,
    NORMAL_ATTACK_TYPE = 9997,
    DPS = 9998,
    MULTI = 9999,
  };

  // Where a stat bonus comes from.
  enum class buff_type : int {
    NONE = -1,
    DEFAULT = 0,
    PET_SKILL = 1,
    EQUIPMENT_HAVE = 2,
    EQUIPMENT_EQUIP = 3,
    TROPHY = 4,
    BUFF = 5,
    BUFF_COOLTIME = 6,
    SKIN_COLLECTION = 7,
    ETC = 8,
    END = 9,
  };

  enum class obj_type : int { UNIT = 0, EQUIPMENT = 1 };

  static constexpr int LV_TYPE_LEVEL = 0;
  static constexpr int LV_TYPE_REINFORCEMENT = 1;
  static constexpr int LV_TYPE_TRANSCEDENCE = 2;

  static constexpr float CRITICAL_RATIO_MAX = 2.0f;
  static constexpr float CRITICAL_PROB_MAX = 0.7f;
  static constexpr float DODGE_PROB_MAX = 0.7f;
  static constexpr float ATTACK_SPEED_MIN = 0.2f;
  static constexpr float MOVE_SPEED_MAX = 5.0f;

  // Modifier ids kept for lasting team-wide bonuses: several entries of one
  // of these ids may share a list, and the reset that keeps team-wide
  // bonuses keeps them. Entries of the revise id count only in the
  // multiplier of the type-1 formula.
  static constexpr int ID_TYPE_INFINITY = 9992;
  static constexpr int ID_TYPE_INFINITY_REVISE = 9993;
};

}  // namespace ns_unit
