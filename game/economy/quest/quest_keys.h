// The language keys of the quest texts.
#pragma once

namespace ns_quest::keys {

constexpr const char* SKILL = "SKILL";
// The brief's button and its notices.
constexpr const char* QUEST_START = "QUEST_START";
constexpr const char* QUEST_ING = "QUEST_ING";
constexpr const char* QUEST_TAKE = "QUEST_TAKE";
constexpr const char* QUEST_COMPLETE = "QUEST_COMPLETE";
constexpr const char* QUEST_ING_NOTI = "QUEST_ING_NOTI";

}  // namespace ns_quest::keys
