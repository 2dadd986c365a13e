// The language keys of the trophy texts.
#pragma once

namespace ns_trophy::keys {

constexpr const char* MAX_LV_DESC = "MAX_LV_DESC";
constexpr const char* CARD_SHORTAGE = "CARD_SHORTAGE";
constexpr const char* TRANSCEDENCE_FAIL_LV_MAX = "TRANSCEDENCE_FAIL_LV_MAX";
constexpr const char* TRANSCEDENCE_FAIL_SKILL = "TRANSCEDENCE_FAIL_SKILL";
constexpr const char* TRANSCEDENCE_FAIL_MAX = "TRANSCEDENCE_FAIL_MAX";
// "{0}" and "{1}": the names of the two trophies the first picks give.
constexpr const char* TROPHY_GUIDE_SUMMON_6 = "TROPHY_GUIDE_SUMMON_6";

}  // namespace ns_trophy::keys
