// What the core asks of the collection: the trainer; and the collection's
// saved records.
#pragma once

#include <functional>
#include <string>

#include "game/core/records/save_data_enum.h"
#include "game/core/records/save_data_interface.h"

namespace engine {
class runtime;
}

namespace ns_collection {

// Registers the collection's popup templates under their load paths.
void install(engine::runtime& rt);

// Installs this subsystem's side of the core hooks (game/core/hooks.h).
// Start-up calls it once; calling it again installs the same hooks.
void install_hooks();

// Registers the player's party (PARTY), party presets (PARTY_PRESET) and
// trainer (TRAINER) records, in that order, through the saved-data
// manager's registration (save type, manager, server name).
using saved_store_registrar =
    std::function<bool(ns_save_data::save_data_enum::type, ns_save_data::save_data_interface*, std::string)>;
bool register_saved_stores(const saved_store_registrar& in_init_item);

}  // namespace ns_collection
