// "battle_moment": a turn of the battle caught headless, to judge how the
// units look as a player sees them: three rigged creatures a side on a
// battle background, each with its world HP bar, the player's front pet in
// its attack and the enemy's front pet flashing red in its hurt, the hit
// glows at the clash, a damage number, an explosion and particles. Lays out
// for 1280x720 and 720x1280.
#pragma once

namespace engine {
class runtime;
}

namespace app {

void register_battle_moment(engine::runtime& rt);

}  // namespace app
