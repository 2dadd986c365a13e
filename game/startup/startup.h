// Start-up of the game: the one module above every subsystem. It installs
// the answers through which the modules below reach the ones above (the
// seams), registers the game's scenes, makes the persistent objects of the
// first scene and loads the tables. The executables and the test fixtures call it; no other code
// knows the whole list of subsystems.
#pragma once

#include "engine/core/runtime.h"

namespace ns_startup {

// Every subsystem answers the seams it answers. Calling it again installs
// the same answers.
void install_answers();

// The game's scenes join the runtime's scene list.
void register_scenes(engine::runtime& rt);

// Installs the answers and registers the scenes, then creates, each on its own
// object that survives scene loads: the frame driver (first, so that it
// steps the clock before anything else runs in a frame), the timers, the
// delay timers, the play-time counter, the saved-data manager and the scene
// manager, plus the object tagged "contents_forever" that the network
// channels join at run time. Calling it again adds no object.
void boot(engine::runtime& rt);

// The executables' entry: boot, the interface toolkit's persistent objects
// (fonts, sound, loading, orientation and sleep watch), then the tables.
// The player's records are read here, and what could not be read is told
// in a dialog, unless the game starts in its init scene: the login scene's
// start-up reads them then and tells the player itself. True when every
// table loaded.
bool start(engine::runtime& rt, bool in_records_by_login = false);

// The scene the game starts in.
inline constexpr const char* FIRST_SCENE = "init";

}  // namespace ns_startup
