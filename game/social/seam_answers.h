// What the social features answer to the modules below them.
#pragma once

namespace ns_social {

// Answers the maze's ranking and survey questions and the battle's lost-run
// ranking (game/scenes/maze/maze_ranking.h, maze_survey.h,
// game/turn_battle/frame/ranking_questions.h), what each deferred popup
// opens (game/ui/popup/reserve_openers.h), and empties the mail texts'
// caches when the language changes (game/core/lang/text_cache_questions.h),
// among others. Start-up calls it once;
// calling it again installs the same answers.
void install_answers();

}  // namespace ns_social
