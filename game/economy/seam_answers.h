// What the modules below ask of the economy: the periodic resets and the
// trophy pick, and the goods front (the goods questions of game/core/goods).
#pragma once

namespace ns_economy {

// Answers the core's reset questions, the goods questions, the deferred
// popups' holds, the content unlocks' badges and the account's progress.
// Start-up calls it once; calling it again installs the same.
void install_answers();

}  // namespace ns_economy
