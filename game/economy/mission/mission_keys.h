// The language keys of the mission and achievement notices.
#pragma once

namespace ns_mission::keys {

// A take-all that took nothing.
constexpr const char* REWARD_TAKE_NONE = "REWARD_TAKE_NONE";
// A repeat mission's or an achievement's reward that could not be given.
constexpr const char* MISSION_TAKE_FAIL = "MISSION_TAKE_FAIL";
constexpr const char* ACHIEVEMENT_TAKE_FAIL = "ACHIEVEMENT_TAKE_FAIL";

}  // namespace ns_mission::keys
