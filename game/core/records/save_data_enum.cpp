/*
 * Maps a save type to a fixed lower-case name through one switch and keeps no state. The result
 * points at a string literal, so a caller may hold the pointer for as long as it likes and must
 * not free it. A member added to the enum needs its own case here, or the default quietly gives it
 * the empty name.
 */
#include "game/core/records/save_data_enum.h"

namespace ns_save_data {

const char* save_data_enum::type_name(type in_type) {
  switch (in_type) {
    case type::GAME: return "game";
    case type::USER: return "user";
    case type::NOTI_LOCAL: return "noti_local";
    case type::SAVE_DATA_INFO: return "save_data_info";
    case type::SETTING: return "setting";
    case type::PET: return "pet";
    case type::PET_DUNGEON_MAZE: return "pet_dungeon_maze";
    case type::PET_DUNGEON_MAZE_STARTING: return "pet_dungeon_maze_starting";
    case type::PARTY: return "party";
    case type::PARTY_PRESET: return "party_preset";
    case type::SKILL: return "skill";
    case type::TRAINER: return "trainer";
    case type::EQUIPMENT: return "equipment";
    case type::EQUIPMENT_EQUIP: return "equipment_equip";
    case type::EQUIPMENT_PRESET: return "equipment_preset";
    case type::STAGE: return "stage";
    case type::DUNGEON_MAZE: return "dungeon_maze";
    case type::TUTORIAL: return "tutorial";
    case type::RECORD: return "record";
    case type::STORY: return "story";
    case type::AD: return "ad";
    case type::IAP_CONDITION: return "iap_condition";
    case type::CHAT_BLOCK: return "chat_block";
    case type::MISSION_DAILY: return "mission_daily";
    case type::MISSION_WEEKLY: return "mission_weekly";
    case type::MISSION_REPEAT: return "mission_repeat";
    case type::ACHIEVEMENT: return "achievement";
    case type::QUEST: return "quest";
    case type::TROPHY: return "trophy";
    // END has a name like the other members, so an empty result does not mark the end of the list.
    case type::END: return "end";
    default: return "";
  }
}

}  // namespace ns_save_data
