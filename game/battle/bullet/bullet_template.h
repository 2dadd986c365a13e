// The projectile object templates, "prefab/bullet/{row id}".
#pragma once

namespace engine {
class runtime;
}

namespace ns_bullet {

// One image projectile template per row of "data_bullet" (a glowing spark,
// tinted by its row); a row that names no file gets none.
void register_templates(engine::runtime& rt);

}  // namespace ns_bullet
