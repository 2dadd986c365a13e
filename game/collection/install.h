// What the collection registers with a runtime and with the saved data: its
// popup templates, the trainers' field figures and the party's records.
#pragma once

#include "game/core/records/save_data_enum.h"
#include "game/core/records/saved_store.h"

namespace engine {
class runtime;
}

namespace ns_collection {

// Registers the collection's popup templates under their load paths.
void install(engine::runtime& rt);

// The field figure template of every "data_trainer" row (after the table
// loads); how many were registered.
int register_trainer_templates(engine::runtime& rt);

// Registers the player's party (PARTY), party presets (PARTY_PRESET) and
// trainer (TRAINER) records, in that order, through the saved-data
// manager's registration (save type, manager, server name).
bool register_saved_stores(const ns_save_data::saved_store_registrar& in_init_item);

}  // namespace ns_collection
