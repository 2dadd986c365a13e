// "maze_boss_sides": the two sides of a maze boss battle as the makers build
// them: the player's trainer and creature, the warden and the boss creature
// the maze chose against it, each walked in from its hiding point by its
// side's utility. Lays out for 1280x720 and 720x1280.
#pragma once

namespace engine {
class runtime;
}

namespace app {

void register_maze_sides(engine::runtime& rt);

}  // namespace app
