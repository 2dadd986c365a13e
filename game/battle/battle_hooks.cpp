#include "game/battle/battle_hooks.h"

#include "game/core/seam/seam.h"
#include "game/units/stat/maze_run_questions.h"

namespace ns_battle {

battle_hooks& battle_hooks::instance() {
  static battle_hooks inst;
  return inst;
}

int battle_hooks::call_dungeon_maze_current_stage() const {
  if (dungeon_maze_current_stage) return dungeon_maze_current_stage();
  return ns_seam::ask<ns_unit::maze_run_questions>().current_stage();
}

}  // namespace ns_battle
