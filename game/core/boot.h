// Start-up of the game: the persistent objects of the first scene.
#pragma once

#include "engine/core/runtime.h"

namespace ns_core {

// Creates, each on its own object that survives scene loads: the frame driver
// (first, so that it steps the clock before anything else runs in a frame),
// the timers, the delay timers, the play-time counter, the saved-data manager
// and the scene manager, plus the object tagged "contents_forever" that the
// network channels join at run time. Calling it again adds nothing.
void boot(engine::runtime& rt);

// Loads the tables the game reads from its own assets: the language tables
// of the settings language (the base table, then the full table over it;
// the system language when none is chosen yet) and every registered data
// table that has a file. `rt` must be the current runtime. Each table that does
// not load is reported through log_mgr and the rest still load; true when
// every table loaded. Calling it again reloads nothing already in place.
bool load_local_tables(engine::runtime& rt);

}  // namespace ns_core
