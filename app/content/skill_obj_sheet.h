// "skill_obj_sheet": skill objects as a player sees them, headless. The top
// band is a clash: a fire beam from the left meets a water bolt from the
// right in the middle of the field; the middle band has an electric orb and
// a poison spray in flight; the bottom band shows the summon circle at the
// moment the called creature appears, a buff mark over a creature and the
// creature figure flying into the capsule. Lays out for 1280x720 and
// 720x1280.
#pragma once

namespace engine {
class runtime;
}

namespace app {

void register_skill_obj_sheet(engine::runtime& rt);

}  // namespace app
