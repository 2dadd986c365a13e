// What the core asks of the collection: the trainer; and the collection's
// saved records.
#pragma once

#include <functional>
#include <string>

#include "game/core/records/save_data_enum.h"
#include "game/core/records/saved_store.h"

namespace engine {
class runtime;
}

namespace ns_collection {

// Registers the collection's popup templates under their load paths.
void install(engine::runtime& rt);

// Answers the core's player questions (the trainer's experience, the skin)
// and the party seam (ns_unit::pet::party_questions: the party,
// its presets and the trainer). Start-up calls it once; calling it again
// installs the same answers.
void install_answers();

// The field figure template of every "data_trainer" row (after the table
// loads); how many were registered.
int register_trainer_templates(engine::runtime& rt);

// Registers the player's party (PARTY), party presets (PARTY_PRESET) and
// trainer (TRAINER) records, in that order, through the saved-data
// manager's registration (save type, manager, server name).
bool register_saved_stores(const ns_save_data::saved_store_registrar& in_init_item);

}  // namespace ns_collection
