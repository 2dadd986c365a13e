// What the modules below ask of the economy: the trophy pick (core hooks),
// and the goods front (the goods questions of game/core/goods).
#pragma once

namespace engine {
class runtime;
}

namespace ns_economy {

// Installs this subsystem's side of the core hooks (game/core/hooks.h) and
// its answers to the goods questions. Start-up calls it once; calling it
// again installs the same.
void install_hooks();

// Registers the economy's object templates (the reward drops, tiles and
// popups).
void install(engine::runtime& rt);

}  // namespace ns_economy
