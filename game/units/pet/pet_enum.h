// The creature constants: model sizes, skill slots, special pet indexes and
// the levels from which skills open.
#pragma once

namespace ns_unit::pet {

struct pet_enum {
  static constexpr float SCALE_DEFAULT = 1.5f;
  static constexpr float SCALE_DEFAULT_UI = 0.8f;
  static constexpr float SCALE_OFFSET = 0.3f;
  static constexpr int SKILL_HAVE_COUNT_MAX = 4;
  static constexpr int SKILL_SLOT_UNIQUE = 3;
  static constexpr int INDEX_DEFAULT = 0;
  static constexpr int INDEX_BOSS_1 = 11;
  static constexpr int LV_ENABLE_ENEMY_SKILL_SLOT_1 = 2;
  static constexpr int LV_ENABLE_ENEMY_SKILL_SLOT_2 = 3;
  static constexpr int LV_ENABLE_UNIQUE_SKILL_MY = 3;
  static constexpr int LV_ENABLE_UNIQUE_SKILL_ENEMY = 4;
  static constexpr float HP_OFFSET_RATIO_ENEMY_CHAPTER_1 = 0.6f;
  static constexpr float HP_OFFSET_RATIO_ENEMY_BOSS = 1.5f;
};

}  // namespace ns_unit::pet
