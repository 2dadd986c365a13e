/*
 * Runs the steps that bring trainers and units on and off the stage. The shared enter restarts the
 * hold time and lets the concrete state start its movement; the shared execute waits until the
 * hold is over and changes to the state's successor. A concrete state therefore only starts
 * movements and does not wait for them itself.
 */
#include "game/turn_battle/states/appear.h"

#include "game/battle/battle_event_mgr.h"
#include "game/battle/battle_mgr.h"
#include "game/battle/team/util_team.h"
#include "game/core/game_mgr.h"
#include "game/units/unit/unit.h"
#include "game/units/unit/unit_mgr.h"

namespace ns_scene_control {

using team_type = ns_team::team_enum::team_type;
using E = ns_battle::battle_enum;

namespace {

// A side without a living unit is left as it is.
void hide_alive_unit(team_type in_team) {
  if (ns_unit::unit* u = ns_unit::unit_mgr::instance().get_alive_unit(static_cast<int>(in_team))) u->hide(false);
}

void dispatch_appear() {
  ns_battle::battle_event_mgr::instance().dispatch_state_refresh(E::state::APPEAR, team_type::ENEMY_TEAM);
}

}  // namespace

void state_appear_abstract::enter(state_owner* in_scene) {
  if (!as_control(in_scene)) return;
  // The wait is reset on each entry, before the movement starts; otherwise a state entered again
  // would go on from its earlier count.
  reset_hold();
  on_enter();
}

void state_appear_abstract::execute(state_owner* in_scene, float) {
  auto* s = as_control(in_scene);
  // The time passed in is ignored; the wait counts the game manager's time_elapsed_origin instead.
  if (!s || !advance(game_mgr::instance().time_elapsed_origin(), hold())) return;
  s->change_state(to_int(successor()), -1);
}

void state_unit_home_my::on_enter() {
  ns_team::util_team_my::instance().do_unit_disappear(UNIT_MOVE_TIME, 0.0f);
}

void state_appear_enemy::on_enter() {
  ns_team::util_team_enemy::instance().do_unit_appear(UNIT_MOVE_TIME, 0.0f);
  dispatch_appear();
}

void state_appear_trainer_my::on_enter() {
  // The unit is hidden first, so that the trainer comes on without it.
  hide_alive_unit(team_type::MY_TEAM);
  ns_team::util_team_my::instance().do_trainer_appear(TRAINER_MOVE_TIME, 0.0f);
}

void state_appear_trainer_enemy::on_enter() {
  hide_alive_unit(team_type::ENEMY_TEAM);
  ns_team::util_team_enemy::instance().do_trainer_appear(TRAINER_MOVE_TIME, 0.0f);
}

void state_disappear_trainer_both::on_enter() {
  auto& mgr = ns_battle::battle_mgr::instance();
  if (auto* my = mgr.get_util_team(team_type::MY_TEAM)) my->do_trainer_disappear(TRAINER_MOVE_TIME, 0.0f);
  // Each side is checked on its own, so a missing one does not stop the other. The enemy starts
  // DELAY_ENEMY later than the player's side.
  if (auto* enemy = mgr.get_util_team(team_type::ENEMY_TEAM)) enemy->do_trainer_disappear(TRAINER_MOVE_TIME, DELAY_ENEMY);
}

void state_appear_unit_both::on_enter() {
  auto& mgr = ns_battle::battle_mgr::instance();
  if (auto* my = mgr.get_util_team(team_type::MY_TEAM)) my->do_unit_appear(UNIT_MOVE_TIME, 0.0f);
  if (auto* enemy = mgr.get_util_team(team_type::ENEMY_TEAM)) enemy->do_unit_appear(UNIT_MOVE_TIME, DELAY_ENEMY);
  // One refresh is sent, for the enemy team, even when a side's utility was missing.
  dispatch_appear();
}

}  // namespace ns_scene_control
