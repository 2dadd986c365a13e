// What the stat rules ask of the current scene: whether it is the dungeon
// maze and which chapter the run is in. The scene layer sits above the units,
// so it installs the answers at start-up; until then the current scene is
// not the maze and the chapter is -1.
#pragma once

#include <functional>

namespace ns_unit {

class scene_query {
 public:
  static bool is_current_scene_dungeon_maze();
  // The chapter of the run's current stage; -1 when it maps to none.
  static int current_chapter();

  // The current scene's type when it is a battle scene (GAME 1,
  // GAME_CONTROL 2, DUNGEON_MAZE 3), otherwise GAME.
  static int current_battle_scene_type();
  // Whether the fighting unit of a side carries a buff of that buff index.
  static bool has_buff(int in_team, int in_buff_index);

  // Null functions restore the defaults.
  static void install(std::function<bool()> in_is_dungeon_maze, std::function<int()> in_current_chapter);
  static void install_battle(std::function<int()> in_current_battle_scene_type,
                             std::function<bool(int, int)> in_has_buff);
};

}  // namespace ns_unit
