/*
 * Turns a reward kind into readable text, using the member name where there is one and the number
 * otherwise.
 */
#include "game/core/enums/reward_enum.h"

namespace ns_reward {

std::string reward_enum::str_type(type in_type) {
  switch (in_type) {
    case type::NONE: return "NONE";
    case type::GOODS: return "GOODS";
    case type::EQUIPMENT: return "EQUIPMENT";
    case type::SKILL_HERO: return "SKILL_HERO";
    case type::REBIRTH_BUFF_AD: return "REBIRTH_BUFF_AD";
    case type::TROPHY: return "TROPHY";
    case type::PICK_KEY: return "PICK_KEY";
    case type::SOLDIER_WEAPON_MASTERY: return "SOLDIER_WEAPON_MASTERY";
    case type::SOLDIER_WEAPON_LEGENDARY: return "SOLDIER_WEAPON_LEGENDARY";
    case type::CARNIVAL_MILEAGE: return "CARNIVAL_MILEAGE";
    case type::TROPHY_PICK_AD: return "TROPHY_PICK_AD";
    case type::PROFILE_IMAGE: return "PROFILE_IMAGE";
    case type::BUFF_AD: return "BUFF_AD";
    case type::SKIN: return "SKIN";
    case type::IAP: return "IAP";
    case type::TREASURE: return "TREASURE";
    case type::FISHING_ROD: return "FISHING_ROD";
    case type::SOLDIER_COLLAB: return "SOLDIER_COLLAB";
    case type::SKILL_HERO_COLLAB: return "SKILL_HERO_COLLAB";
    case type::SOLDIER_SKIN: return "SOLDIER_SKIN";
    case type::END: return "END";
  }
  // Reached by values that have no member, which the enumeration can still hold through a cast: 2
  // gives "2", while -1 gives "NONE" above. The switch has no default, so compilers that check
  // enumeration switches can point out a new member without a case.
  return std::to_string(static_cast<int>(in_type));
}

}  // namespace ns_reward
