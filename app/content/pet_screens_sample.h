// The pet screens' sample screen "pet_screens_sample": a demo party and a
// button for each pet screen.
#pragma once

namespace engine {
class runtime;
}

namespace ns_pet {

void register_pet_screens_sample_scene(engine::runtime& rt);

}  // namespace ns_pet
