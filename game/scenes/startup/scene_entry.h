// The ways out of the start-up scenes: into the maze, the setting scene,
// the intro and back to the login scene.
#pragma once

namespace ns_scene_startup {

// The engine scene of the current platform's dungeon-maze battle exists.
bool has_maze_scene();
// The dungeon-maze battle through the battle manager (after 0.1 s, through
// the loading scene, with the loading indicator); false, with an error in
// the log, when the runtime has no maze scene.
bool enter_maze();
// The setting scene (through the loading scene, with the transition).
bool enter_setting();
// The intro scene (through the loading scene, with the transition).
bool enter_intro();
// Back to the login scene.
bool enter_login();

}  // namespace ns_scene_startup
