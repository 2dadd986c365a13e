// What the stat rules ask of the maze run above the units: which chapter the
// run is in; and whether a side's fighting unit carries a buff. Until they
// are installed the chapter is the maze run's (maze_run_questions, -1
// without a run) and no unit carries a buff.
#pragma once

#include <functional>

namespace ns_unit {

class scene_query {
 public:
  // The chapter of the run's current stage; -1 when it maps to none.
  static int current_chapter();
  // Whether the fighting unit of a side carries a buff of that buff index.
  static bool has_buff(int in_team, int in_buff_index);

  // Null functions restore the defaults.
  static void install(std::function<int()> in_current_chapter);
  static void install_battle(std::function<bool(int, int)> in_has_buff);
};

}  // namespace ns_unit
