/*
 * Builds a battle as a chain of states: global buffs, the player's side, the enemy's side, then
 * the positions and the appear state chosen by the controller. Each side is built over as many
 * frames as its reserved units need. The next stage joins the chain at the enemy's side, so the
 * player's units are not built again. Clear and fail pass the result to the game mode, and an
 * error on the way leads to the login scene. Each step looks up the control scene anew and does
 * nothing on another kind of scene.
 */
#include "game/turn_battle/frame/states_setup.h"

#include "game/battle/battle_info_mgr.h"
#include "game/battle/battle_mgr.h"
#include "game/battle/skill_obj/skill_obj_mgr.h"
#include "game/battle/team/team.h"
#include "game/battle/team/util_team.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/log_mgr.h"
#include "game/turn_battle/frame/battle_trace.h"
#include "game/ui/loading/loading.h"
#include "game/ui/notice/notice.h"
#include "game/units/unit/unit_mgr.h"

namespace ns_scene_control {

using team_type = ns_team::team_enum::team_type;

// Only requests the way out and returns the answer of go_login; it does not stop the calling
// state, so a caller with more steps must return by itself.
bool leave_battle_on_error(const char* in_tag, const char* in_reason) {
  log_mgr::instance().log_error(in_tag, in_reason);
  ns_notice::notice_mgr::instance().show_error_notice("ERROR_NONE");
  return ns_battle::battle_mgr::instance().go_login();
}

// --- SETTING --------------------------------------------------------------------------------------------------

void state_setting::enter(state_owner* in_scene) {
  auto* s = as_control(in_scene);
  if (!s) return;
  // Buffs are refreshed before the change, because change_state leads on to building the units.
  if (auto* c = s->controller_concrete()) c->refresh_global_buff(true);
  s->change_state(state_type::MAKE_MY_TEAM);
}

// --- team building --------------------------------------------------------------------------------------------------

bool state_make_team_abstract::build(team_type in_team, bool in_need_reset_detail, float in_frame_time) {
  made_last_frame_ = 0;
  auto* team = ns_battle::battle_mgr::instance().get_team(in_team);
  // A missing side counts as finished, so the machine moves on instead of waiting forever.
  if (!team) return true;
  // Each unit built counts one frame time against the budget.
  float spent = 0.0f;
  while (team->make_reserved_count() > 0) {
    team->make_reserved_item(in_need_reset_detail);
    ++made_last_frame_;
    spent += in_frame_time;
    // Checked after building, so each call makes at least one unit while some are reserved. With a
    // budget of 0.05 and a frame time of 0.02, the third unit brings spent to 0.06 and ends the
    // loop. Longer frames therefore build fewer units per call.
    if (spent > MAKE_TIME_BUDGET) break;
  }
  return team->make_reserved_count() == 0;
}

void state_make_my_team::enter(state_owner* in_scene) {
  if (!as_control(in_scene)) return;
  auto* team = ns_battle::battle_mgr::instance().team_my();
  if (!team) return;
  ns_battle::battle_info_mgr::instance().need_remake_my_team = false;
  // Prepares the reserved list as a whole; execute then works it off through build.
  if (!team->make_reserved_items(true)) leave_battle_on_error(TAG, "the player's side could not be made");
}

void state_make_my_team::execute(state_owner* in_scene, float in_time_elapsed) {
  auto* s = as_control(in_scene);
  if (!s) return;
  if (build(team_type::MY_TEAM, true, in_time_elapsed)) s->change_state(state_type::MAKE_ENEMY_TEAM);
}

void state_make_my_team::exit(state_owner* in_scene) {
  auto* s = as_control(in_scene);
  if (!s) return;
  // Placed on leaving the state, since the units are complete only when execute has seen the
  // reserved count reach 0.
  if (auto* c = s->controller_concrete()) c->set_pos_unit_default(team_type::MY_TEAM);
  ns_skill_obj::skill_obj_mgr::instance().refresh_skill_obj_buff(static_cast<int>(team_type::MY_TEAM));
}

void state_make_enemy_team::enter(state_owner* in_scene) {
  if (!as_control(in_scene)) return;
  auto* team = ns_battle::battle_mgr::instance().team_enemy();
  if (team && !team->make_reserved_items(true)) leave_battle_on_error(TAG, "the enemy's side could not be made");
}

void state_make_enemy_team::execute(state_owner* in_scene, float in_time_elapsed) {
  auto* s = as_control(in_scene);
  if (!s) return;
  if (!build(team_type::ENEMY_TEAM, false, in_time_elapsed)) return;
  auto& enemy = ns_team::util_team_enemy::instance();
  if (s->controller_concrete()) enemy.reset_units();
  // Hidden before the change, so the enemies do not show while MAKE_ETC is still setting
  // positions.
  enemy.set_visible_units(false, false);
  s->change_state(state_type::MAKE_ETC);
}

void state_make_enemy_team::exit(state_owner* in_scene) {
  auto* s = as_control(in_scene);
  if (!s) return;
  // Checked after execute has emptied the reserved list, when a living unit must exist if there is
  // to be one. On failure the positions and skill buffs are left alone.
  if (!ns_team::util_team_enemy::instance().get_alive_unit()) {
    // A stage without a living enemy cannot be fought: the player goes back
    // to the login scene, where the saved run continues.
    leave_battle_on_error(TAG, "no living enemy after building the enemy's side");
    return;
  }
  if (auto* c = s->controller_concrete()) c->set_pos_unit_default(team_type::ENEMY_TEAM);
  ns_skill_obj::skill_obj_mgr::instance().refresh_skill_obj_buff(static_cast<int>(team_type::ENEMY_TEAM));
}

// --- MAKE_ETC, NEXT_STAGE -------------------------------------------------------------------------------------

void state_make_etc::enter(state_owner* in_scene) {
  auto* s = as_control(in_scene);
  auto* c = s ? s->controller_concrete() : nullptr;
  if (!c) return;
  loading_helper::instance().hide_when_ready(-1);
  game_event_mgr::instance().dispatch_hud_team_visible(false, true);
  c->set_pos_info_default();
  ns_unit::unit_mgr::instance().ani_idle(static_cast<int>(team_type::MY_TEAM));
  // The controller names the next state, so each kind of battle can open in its own way. It comes
  // last because the appear state needs the default positions set above.
  s->change_state(c->state_type_appear());
}

void state_next_stage::enter(state_owner* in_scene) {
  auto* s = as_control(in_scene);
  if (!s) return;
  // The load is not awaited: enemies are built while the background is still coming. Its
  // completion does not restart the battle, since a state is already running.
  s->refresh_bg();
  s->change_state(state_type::MAKE_ENEMY_TEAM);
}

// --- CLEAR, FAIL ------------------------------------------------------------------------------------------------

void state_clear::enter(state_owner* in_scene) {
  auto* c = controller_of(in_scene);
  if (!c) return;
  ns_unit::unit_mgr::instance().move_unit_base(static_cast<int>(team_type::MY_TEAM), 0.3f, 0.0f, 0.0f);
  // The game mode decides what follows a clear; this state only handles its refusal.
  if (!c->set_clear_real()) leave_battle_on_error(TAG, "the game mode refused the clear");
}

void state_fail::enter(state_owner* in_scene) {
  auto* c = controller_of(in_scene);
  if (!c) return;
  if (!c->set_fail_real()) {
    leave_battle_on_error(TAG, "the game mode refused the fail");
    return;
  }
  // A true result means a listener took the defeat talk, and this state does nothing more. With
  // false the battle would have no way out, so the login scene is opened directly.
  if (!game_event_mgr::instance().dispatch_hud_talk_show(ns_battle::battle_enum::end_result::GAME_END_LOSE)) {
    // Nobody shows the defeat talk that leads out of the battle.
    ns_scene_ingame::trace_wait_timeout(TAG, "no defeat talk to show");
    ns_battle::battle_mgr::instance().go_login();
  }
}

}  // namespace ns_scene_control
