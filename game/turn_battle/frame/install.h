// What the turn battle answers for the subsystems below it: the deferred
// popups of a capture (captured, dismiss when the party is full, replace a
// starting pet, and the closing entry that lets the battle end).
#pragma once

namespace ns_scene_control {

void install_answers();

}  // namespace ns_scene_control
