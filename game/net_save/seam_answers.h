// What the core asks of saved data, the session, the platform, the version, the settings, maintenance and the record of play.
#pragma once

namespace ns_net_save {

// Answers the core's save, session, layout and game-channel questions
// (game/core/records/save_questions.h, game/core/network/session_questions.h,
// game/core/settings/layout_questions.h, game/core/network/game_connect_questions.h). Start-up calls it once; calling it
// again installs the same answers.
void install_answers();

}  // namespace ns_net_save
