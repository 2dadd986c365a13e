// What the social features answer to the modules below them, and their
// templates.
#pragma once

#include "game/core/records/saved_store.h"

namespace engine {
class runtime;
}

namespace ns_social {

// Answers the maze's ranking and survey questions and the battle's lost-run
// ranking (game/scenes/maze/maze_ranking.h, maze_survey.h,
// game/turn_battle/frame/ranking_questions.h) and what each deferred popup
// opens (game/ui/popup/reserve_openers.h). Start-up calls it once;
// calling it again installs the same answers.
void install_answers();

// Hands the player's records kept here (the chat's block list) to the
// saved-data manager.
bool register_saved_stores(const ns_save_data::saved_store_registrar& in_init_item);

// Registers the popups' templates (the ranking, the survey offer).
void install(engine::runtime& rt);

}  // namespace ns_social
