#include "game/scenes/startup/entry_questions.h"

#include "game/core/seam/seam.h"
#include "game/scenes/startup/scene_entry.h"

CM_DECLARE_SEAM(ns_scene_startup::entry_questions)

namespace ns_scene_startup {

std::string entry_questions::str_stage(int in_stage) const {
  if (in_stage < 1) in_stage = 1;
  return std::to_string((in_stage - 1) / 10 + 1) + "-" + std::to_string((in_stage - 1) % 10 + 1);
}

bool entry_questions::next_scene_after_intro_end() {
  return is_run_saved() ? enter_maze() : enter_setting();
}

}  // namespace ns_scene_startup
