// The capsule's object template, registered under the path the capsule
// factory loads it by.
#pragma once

namespace engine {
class runtime;
}

namespace ns_capsule {

// "prefab/capsule/normal": the capsule component on the root and the
// capsule rig ("rig/prop/capsule") on its child "model".
void register_templates(engine::runtime& rt);

}  // namespace ns_capsule
