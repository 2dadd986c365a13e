/*
 * Holds the shared talk event object and the way back to login for a finished run.
 */
#include "game/turn_battle/frame/battle_mode_questions.h"

#include "game/battle/battle_mgr.h"
#include "game/core/seam/seam.h"
#include "game/turn_battle/frame/ranking_questions.h"

CM_DECLARE_SEAM(ns_scene_control::battle_mode_questions)
CM_DECLARE_SEAM(ns_scene_control::ranking_questions)

namespace ns_scene_control {

// The private constructor makes this the only instance, created on first use.
talk_events& talk_events::instance() {
  static talk_events events;
  return events;
}

bool leave_run_to_login() { return ns_battle::battle_mgr::instance().go_login(); }

}  // namespace ns_scene_control
