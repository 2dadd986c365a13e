// Music and sound-effect enumerations.
#pragma once

namespace ns_sound {

// The three enumerations share two marks: NONE is -1, and END is one past the last real value, so
// it names nothing to play.
struct sound_enum {
  // Seconds added to a clip's length before its end counts as reached.
  static constexpr float TIME_OFFSET = 0.1f;

  enum class bgm_type : int { NONE = -1, NORMAL_1 = 0, BATTLE_BOSS_1 = 1, WORLDMAP = 2, TITLE = 3, END = 4 };
  // The numbers match bgm_type only up to 2: TITLE is 5 here and 3 there, so a cast between the
  // two picks the wrong name.
  enum class group_type : int {
    NONE = -1,
    NORMAL = 0,
    BATTLE_BOSS = 1,
    WORLDMAP = 2,
    DUNGEON_ORDEAL_LOBBY = 3,
    PVP = 4,
    TITLE = 5,
    END = 6,
  };
  // The numbers have gaps: 12 is followed by 101, so a count from 0 to END also passes values
  // without a name.
  enum class effect_type : int {
    NONE = -1,
    BTN_CLICK = 0,
    HIT_BUMP_NORMAL = 1,
    HIT_BUMP_FIRE = 2,
    HIT_BUMP_WATER = 3,
    HIT_BUMP_ELECTRIC = 4,
    HIT_BUMP_GRASS = 5,
    HIT_BUMP_ICE = 6,
    HIT_BUMP_FIGHT = 7,
    HIT_BUMP_POISON = 8,
    HIT_BUMP_GROUND = 9,
    HIT_BUMP_BUG = 10,
    HIT_BUMP_LIGHT = 11,
    HIT_BUMP_DARK = 12,
    HURT_1 = 101,
    HURT_2 = 102,
    HURT_3 = 103,
    HURT_4 = 104,
    HURT_5 = 105,
    SKILL_START_1 = 201,
    EXPLOSION_1 = 301,
    CHARGE_NORMAL = 401,
    LEVELUP = 1001,
    GOLD_PICK = 1002,
    ALARM = 1003,
    REWARD = 1004,
    MONSTER_KILL = 1005,
    HERO_LEVELUP = 1006,
    CONSTELLATION_LEVELUP = 1007,
    PICK_BASE = 1008,
    PICK_A = 1009,
    PICK_S = 1010,
    PICK_CHEST_START = 1011,
    PICK_CHEST_HAMMER = 1012,
    TALK_CLICK = 1013,
    RESULT_WIN = 1014,
    RESULT_LOSE = 1015,
    EQUIP = 1016,
    END = 1017,
  };
};

}  // namespace ns_sound
