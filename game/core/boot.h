// The core's part of start-up: the tables. The start-up module
// (game/startup) calls it after making the persistent objects.
#pragma once

#include "engine/core/runtime.h"

namespace ns_core {

// Loads the tables the game reads from its own assets: the language tables
// of the settings language (the base table, then the full table over it;
// the system language when none is chosen yet) and every registered data
// table that has a file. `rt` must be the current runtime. Each table that does
// not load is reported through log_mgr and the rest still load; true when
// every table loaded. Calling it again reloads nothing already in place.
bool load_local_tables(engine::runtime& rt);

}  // namespace ns_core
