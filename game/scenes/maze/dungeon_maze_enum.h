// The constants of the dungeon maze: stage and reward kinds, the stage
// rhythm of a chapter, the experience a clear gives, the trainer levels that
// widen a run, the boss rewards' values and the enemy's level steps.
#pragma once

namespace ns_dungeon_maze {

class dungeon_maze_enum {
 public:
  enum class stage_type : int { NONE = -1, NORMAL = 0, ELITE = 1, BOSS = 2, END = 3 };
  enum class reward_type : int { NONE = -1, HP_ADD = 0, MP_ADD = 1, REBIRTH = 2, CAPSULE_ADD = 3, END = 4 };

  static constexpr int STAGE_START = 1;
  static constexpr int STAGE_ELITE_BATTLE_INTERVAL = 5;
  static constexpr int STAGE_BOSS_BATTLE_INTERVAL = 10;
  static constexpr int STAGE_MAX_IN_CHAPTER = 10;
  // The highest stage a saved run may hold; a stored value above it is damage.
  static constexpr int STAGE_MAX = 1000000;

  static constexpr int TRAINER_EXP_ADD_CLEAR = 5;
  static constexpr int PET_EXP_ADD_ENTRY = 5;
  static constexpr int PET_EXP_ADD_BATTLE = 10;
  static constexpr int PET_EXP_ADD_KILL = 3;

  static constexpr int PET_INDEX_DEFAULT_1 = 3;
  static constexpr int PET_INDEX_DEFAULT_2 = 4;
  static constexpr int PET_INDEX_DEFAULT_3 = 10;

  static constexpr int TRAINER_LV_PET_START_COUNT_MAX_5 = 11;
  static constexpr int TRAINER_LV_PET_START_COUNT_MAX_4 = 8;
  static constexpr int TRAINER_LV_PET_START_COUNT_MAX_3 = 5;
  static constexpr int TRAINER_LV_PET_START_COUNT_MAX_2 = 2;
  static constexpr int TRAINER_LV_PARTY_COUNT_MAX_6 = 12;
  static constexpr int TRAINER_LV_PARTY_COUNT_MAX_5 = 9;
  static constexpr int TRAINER_LV_PARTY_COUNT_MAX_4 = 6;
  static constexpr int TRAINER_LV_PARTY_COUNT_MAX_3 = 3;
  static constexpr int TRAINER_LV_PET_START_LV_5 = 13;
  static constexpr int TRAINER_LV_PET_START_LV_4 = 10;
  static constexpr int TRAINER_LV_PET_START_LV_3 = 7;
  static constexpr int TRAINER_LV_PET_START_LV_2 = 4;

  static constexpr int REWARD_VALUE_HP = 20;
  static constexpr int REWARD_VALUE_MP = 100;
  static constexpr int REWARD_VALUE_REBIRTH = 50;
  static constexpr int REWARD_VALUE_CAPSULE = 7;

  static constexpr float ENEMY_PET_LV_OFFSET_PER_STAGE = 2.5f;
  static constexpr float ENEMY_SKILL_LV_OFFSET = 2.0f;
};

}  // namespace ns_dungeon_maze
