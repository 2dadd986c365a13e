// The core's part of start-up: the tables. The start-up module
// (game/startup) calls it after making the persistent objects.
#pragma once

#include <string>
#include <vector>

#include "engine/core/runtime.h"

namespace ns_core {

// The data tables the login loads, in load order (the type table before the
// matchup table, which copies its rows into the types). The other registered
// tables (the shop, purchases, ads, missions, achievements, quests,
// trophies, skins) belong to features the game does not open; whoever shows
// one loads its table.
const std::vector<std::string>& login_table_names();

// Loads the tables the game reads from its own assets: the language tables
// of the settings language (the base table, then the full table over it;
// the system language when none is chosen yet) and the data tables of the
// login (login_table_names). `rt` must be the current runtime. Each table that does
// not load is reported through log_mgr and the rest still load; true when
// every table loaded. Calling it again reloads nothing already in place.
bool load_local_tables(engine::runtime& rt);

}  // namespace ns_core
