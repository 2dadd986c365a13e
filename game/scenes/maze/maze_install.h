// The dungeon maze joins the game: its record joins the saved data, it
// answers what the units, the battle and the pet screens ask of the run,
// and its scenes and popup templates are registered.
#pragma once

#include <functional>
#include <string>

#include "game/core/records/save_data_enum.h"
#include "game/core/records/save_data_interface.h"

namespace engine {
class runtime;
}

namespace ns_dungeon_maze {

using saved_store_registrar =
    std::function<bool(ns_save_data::save_data_enum::type, ns_save_data::save_data_interface*, std::string)>;
// The tutorial record (TUTORIAL) and the maze record (DUNGEON_MAZE) through
// the saved-data manager's registration.
bool register_saved_stores(const saved_store_registrar& in_init_item);

// The run's answers: the current stage (units, battle), the starting pets'
// level and the revive reward (pet screens).
void install_answers();

// The scenes "dungeon_maze_m" and "dungeon_maze_p" and the popup templates.
void install(engine::runtime& rt);

}  // namespace ns_dungeon_maze
