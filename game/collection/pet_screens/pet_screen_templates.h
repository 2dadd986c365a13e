// The pet screens' templates, registered under the paths the popup table
// loads them by.
#pragma once

namespace engine {
class runtime;
}

namespace ns_pet {

void register_pet_screen_templates(engine::runtime& rt);

}  // namespace ns_pet
