// What the battle registers with a runtime at start-up.
#pragma once

namespace engine {
class runtime;
}

namespace ns_battle {

// The battle's object templates (the capture capsule, projectiles, buff icons). Calling it again
// registers the same templates.
void install(engine::runtime& rt);

}  // namespace ns_battle
