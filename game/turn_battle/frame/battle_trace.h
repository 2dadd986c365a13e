// What the battle reports of itself beyond its state changes: a wait that ran
// out and moved the battle on (an animation, a load or a popup that never
// answered). Each one is a warning of the log and a "timeout" line of the
// event trace with the reporting class and what it waited for.
#pragma once

#include <string_view>

namespace ns_scene_ingame {

void trace_wait_timeout(std::string_view in_tag, std::string_view in_what);

}  // namespace ns_scene_ingame
