// What the core and the units ask of the battle.
#pragma once

namespace ns_battle {

// Answers what the modules below ask of the battle (the skills' buff rows,
// the ability texts, the background's trainer anchors) and the unit rules
// below. Start-up calls it once; calling it again installs the same answers.
void install_answers();

// The ability rows, team-wide buff rules and projectiles the units reach:
// the ability table's rows, the skill duration and target rules, and the
// projectile manager for hit requests.
void install_ability_rules();
// What the units and the creature manager ask of the battle sides (play
// data, fighting units, the unit-added event, party members joining and
// leaving a side, the team-wide buffs) and of the field (unit parents and
// base positions).
void install_team_answers();

}  // namespace ns_battle
