// What the core asks of the scenes: the current scene, scene changes and the pointer targets.
#pragma once

namespace ns_scenes {

// Installs this subsystem's side of the core hooks (game/core/hooks.h).
// Start-up calls it once; calling it again installs the same hooks.
void install_hooks();

}  // namespace ns_scenes
