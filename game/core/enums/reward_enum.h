// The kinds of a reward. Values 2, 4, 5, 11, 13, 21 and 22 name features
// that this game does not have.
#pragma once

namespace ns_reward {

struct reward_enum {
  enum class type : int {
    NONE = -1,
    GOODS = 0,
    EQUIPMENT = 1,
    REBIRTH_BUFF_AD = 6,
    TROPHY = 7,
    PICK_KEY = 8,
    SOLDIER_WEAPON_MASTERY = 9,
    SOLDIER_WEAPON_LEGENDARY = 10,
    CARNIVAL_MILEAGE = 12,
    TROPHY_PICK_AD = 14,
    PROFILE_IMAGE = 15,
    BUFF_AD = 16,
    SKIN = 17,
    IAP = 18,
    TREASURE = 19,
    FISHING_ROD = 20,
    SOLDIER_COLLAB = 23,
    SKILL_HERO_COLLAB = 24,
    SOLDIER_SKIN = 25,
    END = 26,
  };
  enum class take_type : int { NONE = -1, GOODS = 0, RESERVE = 1, SOLDIER = 2, TROPHY = 3, END = 4 };
};

}  // namespace ns_reward
