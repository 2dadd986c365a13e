// The language keys of the reward texts.
#pragma once

namespace ns_reward::keys {

// Names of the reward kinds.
constexpr const char* GOODS = "GOODS";
constexpr const char* EQUIPMENT = "EQUIPMENT";
constexpr const char* TROPHY = "TROPHY";
constexpr const char* PICK_KEY = "PICK_KEY";
constexpr const char* WEAPON_MASTERY = "WEAPON_MASTERY";
constexpr const char* WEAPON_LEGENDARY = "WEAPON_LEGENDARY";
constexpr const char* CARNIVAL_MILEAGE = "CARNIVAL_MILEAGE";
constexpr const char* PROFILE = "PROFILE";
constexpr const char* VESK_SKIN = "VESK_SKIN";
constexpr const char* TREASURE = "TREASURE";
constexpr const char* FISHING_ROD = "FISHING_ROD";
constexpr const char* SKILL = "SKILL";
// Descriptions.
constexpr const char* SOLDIER_WEAPON_DESC_MASTERY = "SOLDIER_WEAPON_DESC_MASTERY";
constexpr const char* SOLDIER_WEAPON_DESC_LEGENDARY = "SOLDIER_WEAPON_DESC_LEGENDARY";
constexpr const char* PROFILE_HELP = "PROFILE_HELP";
constexpr const char* SKIN_DESC = "SKIN_DESC";
constexpr const char* TREASURE_DESC = "TREASURE_DESC";
constexpr const char* FISHING_ROD_DESC = "FISHING_ROD_DESC";
// The take notice ("{0}" the reward) and the held amount of the detail popup.
constexpr const char* REWARD_GACHA_DESC = "REWARD_GACHA_DESC";
constexpr const char* INGREDIENT_HAVE = "INGREDIENT_HAVE";
// The take result's title, its line for mailed rewards and its closing hint.
constexpr const char* REWARD_TAKE_RESULT_TITLE = "REWARD_TAKE_RESULT_TITLE";
constexpr const char* REWARD_TAKE_RESULT_MAIL = "REWARD_TAKE_RESULT_MAIL";
constexpr const char* REWARD_TAKE_RESULT_CLOSE = "REWARD_TAKE_RESULT_CLOSE";
// The detail popup's button.
constexpr const char* CONFIRM = "CONFIRM";
// The amount slider's ends.
constexpr const char* AMOUNT_MIN = "AMOUNT_MIN";
constexpr const char* AMOUNT_MAX = "AMOUNT_MAX";

}  // namespace ns_reward::keys
