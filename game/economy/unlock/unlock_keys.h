// The language keys of the content names, descriptions and the team-level
// refusal.
#pragma once

namespace ns_contents_unlock::keys {

// Keys for str_contents_name. Each constant has the same spelling as its string, and the string is
// what the language lookup receives, so renaming a constant is harmless but changing its value
// selects another text.
constexpr const char* REBIRTH = "REBIRTH";
constexpr const char* TROPHY = "TROPHY";
constexpr const char* SKILL_SLOT_ADD = "SKILL_SLOT_ADD";
constexpr const char* CONSTELLATION = "CONSTELLATION";
constexpr const char* FISHING = "FISHING";
constexpr const char* SOLDIER_SKIN = "SOLDIER_SKIN";

// Used for the weapon, necklace, ring and helmet draws alike, so a change to its text shows in all
// four.
constexpr const char* CONTENTS_DESC_PICK_EQUIPMENT = "CONTENTS_DESC_PICK_EQUIPMENT";
constexpr const char* CONTENTS_DESC_PICK_SKILL = "CONTENTS_DESC_PICK_SKILL";
constexpr const char* CONTENTS_DESC_REBIRTH = "CONTENTS_DESC_REBIRTH";
// The trophy's description comes from this key, which lacks the CONTENTS_DESC prefix.
constexpr const char* TROPHY_GUIDE_DEFAULT_1 = "TROPHY_GUIDE_DEFAULT_1";
constexpr const char* CONTENTS_DESC_SKILL_SLOT = "CONTENTS_DESC_SKILL_SLOT";
constexpr const char* SOLDIER_EMPTY_HELP = "SOLDIER_EMPTY_HELP";
constexpr const char* CONTENTS_DESC_DUNGEON_DAY = "CONTENTS_DESC_DUNGEON_DAY";
constexpr const char* CONTENTS_DESC_DUNGEON_CN = "CONTENTS_DESC_DUNGEON_CN";
constexpr const char* CONTENTS_DESC_PVP = "CONTENTS_DESC_PVP";
constexpr const char* CONTENTS_DESC_DUNGEON_AWAKENING = "CONTENTS_DESC_DUNGEON_AWAKENING";
constexpr const char* CONTENTS_DESC_DUNGEON_ORDEAL = "CONTENTS_DESC_DUNGEON_ORDEAL";
constexpr const char* CONTENTS_DESC_CONSTELLATION = "CONTENTS_DESC_CONSTELLATION";
constexpr const char* CONTENTS_DESC_FISHING = "CONTENTS_DESC_FISHING";
constexpr const char* CONTENTS_DESC_RELIC = "CONTENTS_DESC_RELIC";

// "{0}" the team level needed, "{1}" the player's; the second line "{0}" the
// level again, "{1}" the stages it takes.
constexpr const char* ENTER_FAIL_TEAM_LV = "ENTER_FAIL_TEAM_LV";
// Left out for a needed level below 2; for level 3 the "{1}" becomes 3 * 100 - 100 = 200.
constexpr const char* ENTER_FAIL_TEAM_LV_2 = "ENTER_FAIL_TEAM_LV_2";

}  // namespace ns_contents_unlock::keys
