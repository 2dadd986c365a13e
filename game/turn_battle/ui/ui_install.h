// What the turn battle's interface registers with a runtime at start-up.
#pragma once

namespace engine {
class runtime;
}

namespace ns_scene_control {

// The command menu's templates in both layouts and the battle HUD's screen
// effects.
// Calling it again registers the same again.
void install_ui(engine::runtime& rt);

}  // namespace ns_scene_control
