/*
 * Default answers for the start-up: intro questions go to the tutorial manager, and is_run_saved()
 * decides between maze and setting scene.
 */
#include "game/scenes/startup/entry_questions.h"

#include "game/core/seam/seam.h"
#include "game/scenes/startup/scene_entry.h"
#include "game/scenes/tutorial/tutorial_mgr.h"

CM_DECLARE_SEAM(ns_scene_startup::entry_questions)

namespace ns_scene_startup {

// Ten stages make a chapter: 10 gives "1-10", 11 gives "2-1", and anything below 1 reads as "1-1".
std::string entry_questions::str_stage(int in_stage) const {
  if (in_stage < 1) in_stage = 1;
  return std::to_string((in_stage - 1) / 10 + 1) + "-" + std::to_string((in_stage - 1) % 10 + 1);
}

bool entry_questions::is_intro_complete() const { return ns_tutorial::tutorial_mgr::instance().is_intro_complete(); }

bool entry_questions::start_intro_tutorial() {
  return ns_tutorial::tutorial_mgr::instance().start(ns_tutorial::tutorial_enum::index::INTRO, true);
}

bool entry_questions::next_scene_after_intro_end() {
  return is_run_saved() ? enter_maze() : enter_setting();
}

}  // namespace ns_scene_startup
