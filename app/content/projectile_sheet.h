// "projectile_sheet": the projectile kinds of "data_bullet" and the buff
// icons of "data_buff" caught headless: each projectile on its way across
// the field (a straight spark, a curved dart facing its way, a curved orb)
// and one creature carrying its buff icons. Lays out for 1280x720.
#pragma once

namespace engine {
class runtime;
}

namespace app {

void register_projectile_sheet(engine::runtime& rt);

}  // namespace app
