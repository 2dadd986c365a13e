// What the core and the units ask of the battle.
#pragma once

namespace ns_battle {

// Installs this subsystem's side of the core hooks (game/core/hooks.h) and
// the unit rules below. Start-up calls it once; calling it again installs
// the same hooks.
void install_hooks();

// The battle rules the units use (ns_unit::unit_hooks): the damage of a
// skill hit, the clash of two skills, the type matchup and whether damage
// numbers show.
void install_unit_rules();

// The ability rows, team-wide buffs and projectiles the units reach: the
// ability table's rows, the team-wide buff store's refresh, the skill
// duration and target rules, and the projectile manager for hit requests.
void install_ability_rules();
// What the units and the creature manager ask of the battle sides (play
// data, fighting units, unit parents and base positions, the unit-added
// event, party members joining and leaving a side).
void install_team_hooks();

}  // namespace ns_battle
