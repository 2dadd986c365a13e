// What the economy registers with a runtime at start-up.
#pragma once

namespace engine {
class runtime;
}

namespace ns_economy {

// Registers the economy's object templates (the reward drops, tiles and
// popups).
void install(engine::runtime& rt);

}  // namespace ns_economy
