// The stage mode's scenes and popups join the runtime.
#pragma once

namespace engine {
class runtime;
}

namespace ns_stage {

// The stage popups' templates, the stage-battle scene and the GAME scene.
void install(engine::runtime& rt);

}  // namespace ns_stage
