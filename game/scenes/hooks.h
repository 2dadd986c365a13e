// What the core asks of the scenes: the current scene, scene changes and the pointer targets.
#pragma once

namespace ns_scenes {

// Installs this subsystem's side of the core hooks (game/core/hooks.h).
// Start-up calls it once; calling it again installs the same hooks.
void install_hooks();

// What the battle asks of the scenes: whether the current scene (or a scene
// type) is a battle scene, scene indexes by type, the pass-through scene's
// reserved index; and the units' current scene type. Part of install_hooks.
void install_battle_scene_hooks();

// The answers to what the scene bases and the battle scene frame ask (the
// minimum loading time, the reserved sleep screen). Part of install_hooks.
void install_scene_frame_answers();

}  // namespace ns_scenes
