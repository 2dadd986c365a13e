// Enumerations of the skills.
#pragma once

namespace ns_skill {

struct skill_enum {
  enum class grade : int { NONE = -1, D = 0, C = 1, B = 2, A = 3, S = 4, END = 5 };
  enum class target_type : int { NONE = -1, ALL = 0, ONE = 1, MYSELF = 2, TEAM_MY = 3, TEAM_ENEMY = 4, PET = 5, END = 6 };
  enum class object_type : int { NONE = -1, SPRITE = 0, PARTICLE = 1, SKELETON = 2, LINE = 3, UNIT = 4, END = 5 };
  enum class action_type : int { NONE = -1, ATTACK = 0, HEAL = 1, BUFF = 2, DEBUFF = 3, SUMMON = 4, REVIVAL = 5, END = 6 };
  enum class style : int { NONE = -1, WEAPON = 0, BOOSTER = 1, BEAM = 2, SLASH = 3, STATUS = 4 };

  // The skill whose buff goes on the enemy after a failed capture.
  static constexpr int INDEX_RAGE_AFTER_CAPTURE_FAIL = 1000;
};

}  // namespace ns_skill
