// What the social features register at start-up: their saved records and
// their popups' templates.
#pragma once

#include "game/core/records/saved_store.h"

namespace engine {
class runtime;
}

namespace ns_social {

// Hands the player's records kept here (the chat's block list) to the
// saved-data manager.
bool register_saved_stores(const ns_save_data::saved_store_registrar& in_init_item);

// Registers the popups' templates (the ranking, the mail, the chat, the
// notices and the review request).
void install(engine::runtime& rt);

}  // namespace ns_social
