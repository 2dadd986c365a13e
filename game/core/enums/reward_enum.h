// The kinds of a reward, where a take came from and the labels a reward is
// offered under. Values 2, 5, 11, 13, 21 and 22 of the kind name features that
// this game does not have and carry no member name.
#pragma once

#include <string>

namespace ns_reward {

struct reward_enum {
  enum class type : int {
    NONE = -1,
    GOODS = 0,
    EQUIPMENT = 1,
    SKILL_HERO = 4,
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
  // Where a take came from; nothing reads it yet.
  enum class take_info_type : int {
    NONE = -1,
    STAGE = 0,
    MISSION = 1,
    QUEST = 2,
    MAIL = 3,
    AD = 4,
    SHOP = 5,
    IAP = 6,
    OFFLINE = 7,
    END = 8,
  };
  // The label a reward is offered under. NONE is 0, not -1.
  enum class receive_type : int {
    NONE = 0,
    FIRST = 1,
    CONFIRMED = 2,
    CLEAR = 3,
    TRY = 4,
    PROB = 5,
    EVENT_REBIRTH = 6,
    EVENT = 7,
    EVENT_X2 = 8,
  };

  // The member name of a kind ("GOODS"), or its number for a value without one.
  static std::string str_type(type in_type);
};

}  // namespace ns_reward
