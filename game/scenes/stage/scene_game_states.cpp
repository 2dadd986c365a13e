/*
 * Carries a stage from SETTING through the building of both sides to READY, BATTLE and CLEAR, with
 * the states themselves asking the scene for the next one. Work too long for one frame is split:
 * enter prepares a queue or an index, and execute continues until it is used up. The flags
 * did_fail_ and did_next_state_ keep a state from acting again after a failure or after it has
 * asked for its successor. The states share the battle, stage and game singletons and one
 * file-level reload counter.
 */
#include "game/scenes/stage/scene_game_states.h"

#include "engine/core/runtime.h"
#include "game/battle/battle_info_mgr.h"
#include "game/battle/battle_mgr.h"
#include "game/battle/global_buff/global_buff_mgr.h"
#include "game/battle/team/team.h"
#include "game/battle/team/util_team.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/log_mgr.h"
#include "game/net_save/session/session.h"
#include "game/net_save/user/user_info_mgr.h"
#include "game/scenes/core/scene_mgr.h"
#include "game/scenes/stage/stage_mgr.h"
#include "game/turn_battle/frame/states_setup.h"
#include "game/ui/loading/loading.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/units/unit/unit.h"

namespace ns_scene_game {

namespace {
using team_type = ns_team::team_enum::team_type;
using scene_enum = ns_scene::scene_enum;

// Kept outside the state objects, so the count does not depend on their lifetime when the scene is
// loaded again.
int g_reload_without_enemy_count = 0;

// Covers a failed as_game cast and a scene without a controller in one test.
bool has_controller(scene_game* in_scene) { return in_scene && in_scene->controller_concrete(); }
}  // namespace

// --- SETTING ---------------------------------------------------------------------------------------------------

void state_setting::enter(state_owner* in_scene) {
  auto* s = as_game(in_scene);
  if (!has_controller(s)) return;
  // The buffs are refreshed only on request, in the first game of the session or before a boss;
  // the change of state below happens either way.
  if (ns_global_buff::global_buff_mgr::instance().need_refresh() || s->is_first_game_in_this_session() ||
      ns_stage::stage_info_mgr::instance().is_current_boss_battle())
    s->controller_concrete()->refresh_global_buff(true);
  s->change_state(state_type::MAKE_ENEMY_TEAM, state_type::SETTING);
}

// --- team building ---------------------------------------------------------------------------------------------

bool state_make_team_base::make_queued(team_type in_team, bool in_need_reset_detail, float in_frame_time) {
  made_last_frame_ = 0;
  auto* team = ns_battle::battle_mgr::instance().get_team(in_team);
  // A missing team counts as finished, so the caller moves on instead of waiting forever.
  if (!team) return true;
  float spent = 0.0f;
  // The budget is charged with the frame time per item made, not with measured time, so slow
  // frames build fewer. At 0.25 s a frame three items fit (spent is 0, 0.25, 0.5); at 1 s only one
  // does. A frame time of 0 never uses up the budget and empties the queue in one call.
  while (spent <= MAKE_TIME_BUDGET) {
    if (!team->make_reserved_item(in_need_reset_detail)) return true;
    ++made_last_frame_;
    spent += in_frame_time;
  }
  return false;
}

int state_make_enemy_team::reload_without_enemy_count() { return g_reload_without_enemy_count; }
void state_make_enemy_team::reset_reload_without_enemy_count() { g_reload_without_enemy_count = 0; }

// On failure did_fail_ holds the state still: execute stops building and exit neither checks for
// enemies nor counts a reload, since the login scene is already requested.
void state_make_enemy_team::enter(state_owner* in_scene) {
  if (!as_game(in_scene)) return;
  did_fail_ = false;
  auto* team = ns_battle::battle_mgr::instance().team_enemy();
  if (!team || !team->make_reserved_items(true)) {
    did_fail_ = true;
    log_mgr::instance().log_error(TAG, "the enemy's side could not be made");
    ns_battle::battle_mgr::instance().go_login();
  }
}

void state_make_enemy_team::execute(state_owner* in_scene, float in_time_elapsed) {
  auto* s = as_game(in_scene);
  if (!s || did_fail_) return;
  if (!make_queued(team_type::ENEMY_TEAM, false, in_time_elapsed)) return;
  // The reset waits until make_queued reports an empty queue, so it reaches the whole side and not
  // just the part built so far.
  if (has_controller(s)) ns_team::util_team_enemy::instance().reset_units();
  s->change_state(state_type::MAKE_MY_TEAM, state_type::MAKE_ENEMY_TEAM);
}

// Looks for a living enemy only now, after the side was built and reset. The first miss raises the
// counter from 0 to 1 and reloads; a second in a row finds 1, sets it back to 0 and leaves the
// battle. A living enemy in between also sets it to 0.
void state_make_enemy_team::exit(state_owner* in_scene) {
  if (!as_game(in_scene) || did_fail_) return;
  if (ns_team::util_team_enemy::instance().get_alive_unit()) {
    g_reload_without_enemy_count = 0;
    return;
  }
  // A reload may bring the enemy; a second reload in a row without one would
  // only repeat itself, so the player goes back to the login scene.
  if (g_reload_without_enemy_count >= 1) {
    g_reload_without_enemy_count = 0;
    ns_scene_control::leave_battle_on_error(TAG, "no living enemy after reloading the GAME scene");
    return;
  }
  ++g_reload_without_enemy_count;
  if (auto* scenes = ns_scene::scene_mgr::instance())
    scenes->change_scene(scene_enum::index::ABUSING_DELAY, false, true, true, false);
}

void state_make_my_team::enter(state_owner* in_scene) {
  auto* s = as_game(in_scene);
  if (!s) return;
  did_fail_ = false;
  // The enemy side found nobody to fight and the scene is being left.
  if (const auto* scenes = ns_scene::scene_mgr::instance(); scenes && scenes->is_changing()) {
    did_fail_ = true;
    return;
  }
  auto& info = ns_battle::battle_info_mgr::instance();
  // Between stages the player's units are kept and only their stats are reset. The return matters:
  // nothing may be queued for building on this path.
  if (!s->is_first_game_in_this_session() && !info.need_remake_my_team) {
    s->change_state(state_type::RESET_STAT_MY_TEAM, state_type::MAKE_MY_TEAM);
    return;
  }
  // The request is used up here, so the next stage keeps the units unless a rebuild is asked for
  // again.
  info.need_remake_my_team = false;
  auto* team = ns_battle::battle_mgr::instance().team_my();
  if (!team || !team->make_reserved_items(true)) {
    did_fail_ = true;
    log_mgr::instance().log_error(TAG, "the player's side could not be made");
    ns_battle::battle_mgr::instance().go_login();
  }
}

void state_make_my_team::execute(state_owner* in_scene, float in_time_elapsed) {
  auto* s = as_game(in_scene);
  if (!s || did_fail_) return;
  if (make_queued(team_type::MY_TEAM, true, in_time_elapsed))
    s->change_state(state_type::RESET_MY_TEAM, state_type::MAKE_MY_TEAM);
}

// --- unit resets -----------------------------------------------------------------------------------------------

void state_reset_units_base::enter(state_owner* in_scene) {
  // Has to run before execute: the index starts at -1, which would turn into a huge position when
  // cast to size_t.
  if (as_game(in_scene)) unit_index_current_ = 0;
}

void state_reset_units_base::execute(state_owner* in_scene, float) {
  auto* s = as_game(in_scene);
  if (!s) return;
  auto* team = ns_battle::battle_mgr::instance().team_my();
  // The list is fetched anew each frame while the index carries over. Without a team the list is
  // empty, so the loop never touches the null pointer and the state moves on at once.
  const std::vector<int> ids = team ? team->unit_id_list() : std::vector<int>{};
  const double start = s->rt().clock().seconds();
  while (unit_index_current_ < static_cast<int>(ids.size())) {
    if (auto* u = team->get_unit(ids[static_cast<std::size_t>(unit_index_current_)])) reset_unit(*u);
    // Advanced before the time check, so the next frame resumes with the following unit. At least
    // one unit is handled per frame, even if it alone takes longer than the budget.
    ++unit_index_current_;
    if (s->rt().clock().seconds() - start > RESET_TIME_BUDGET) return;
  }
  s->change_state(state_type::MAKE_ETC, own_type());
}

void state_reset_my_team::reset_unit(ns_unit::unit& in_unit) { in_unit.reset(true); }

// Reached when MAKE_MY_TEAM kept the existing units; a newly built side gets the full reset above
// instead.
void state_reset_stat_my_team::reset_unit(ns_unit::unit& in_unit) { in_unit.reset_stat(); }

// --- MAKE_ETC, READY -------------------------------------------------------------------------------------------

void state_make_etc::enter(state_owner* in_scene) {
  auto* s = as_game(in_scene);
  if (has_controller(s)) s->change_state(state_type::READY);
}

void state_ready::enter(state_owner* in_scene) {
  auto* s = as_game(in_scene);
  if (!has_controller(s)) return;
  time_ = 0.0f;
  did_next_state_ = false;
  loading_helper::instance().hide_when_ready(-1);
  ns_battle::battle_mgr::instance().set_battle_ready();
  // The boss stage opens under the boss warning; any other stage clears one
  // still standing from before.
  game_event_mgr::instance().dispatch_effect_boss_appear_visible(
      ns_stage::stage_info_mgr::instance().is_current_boss_battle(), false);
  if (auto* enemy = ns_battle::battle_mgr::instance().team_enemy())
    for (int id : enemy->unit_id_list())
      if (auto* u = enemy->get_unit(id); u && !u->is_dead()) u->set_twinkle_appear();
}

void state_ready::execute(state_owner* in_scene, float) {
  auto* s = as_game(in_scene);
  if (!s || did_next_state_) return;
  // The time comes from the game manager and not from the argument. As TIME_TOTAL is 0, the first
  // call with a time of 0 or more already leads to BATTLE.
  time_ += game_mgr::instance().time_elapsed_origin();
  if (time_ < TIME_TOTAL) return;
  did_next_state_ = true;
  s->change_state(state_type::BATTLE);
}

void state_ready::exit(state_owner* in_scene) {
  // Ends the mark that STAGE_CHANGE sets on entering, which thus stays up while the next stage is
  // prepared.
  if (auto* s = as_game(in_scene)) s->set_did_stage_change(false);
}

// --- BATTLE ----------------------------------------------------------------------------------------------------

bool state_battle::check_account_reset() {
  auto& info = game_info_mgr::instance();
  if (!info.did_account_reset()) return false;
  // The flag is cleared before the ruby check, so a reset is looked at once; without rubies the
  // battle simply goes on.
  info.set_did_account_reset(false);
  if (ns_user::user_info_mgr::instance().ruby() <= 0) return false;
  game_mgr::instance().reset_save_data(info.uid());
  ns_network::session::instance().disconnect(REASON_ACCOUNT_RESET, true, false, REASON_ACCOUNT_RESET);
  return true;
}

void state_battle::enter(state_owner* in_scene) {
  auto* s = as_game(in_scene);
  if (!has_controller(s)) return;
  auto* c = s->controller_concrete();
  c->set_battle_time(0.0f);
  game_info_mgr::instance().battle_start();
  ns_team::util_team_my::instance().battle_start();
  ns_team::util_team_enemy::instance().battle_start();
  // After an account reset the session is being closed, so the end checker and the tutorial are
  // left alone.
  if (check_account_reset()) return;
  util_game_end_checker_.reset();
  c->check_tuto();
}

void state_battle::execute(state_owner* in_scene, float in_time_elapsed) {
  auto* s = as_game(in_scene);
  if (!has_controller(s)) return;
  auto* c = s->controller_concrete();
  c->set_battle_time(c->battle_time() + in_time_elapsed);
  // The battle time has already grown by this frame when the checker sees it. Once the checker
  // returns true, the units are not updated in that frame.
  if (util_game_end_checker_.update(in_time_elapsed, c)) return;
  s->update_game(in_time_elapsed, true);
}

void state_battle::exit(state_owner* in_scene) {
  if (as_game(in_scene)) game_info_mgr::instance().battle_end();
}

// --- CLEAR, STAGE_CHANGE ---------------------------------------------------------------------------------------

void state_clear::enter(state_owner* in_scene) {
  // The reward comes first: if it cannot be taken, the clear is not counted, the session is
  // disconnected and the scene rests in IDLE.
  auto* s = as_game(in_scene);
  if (!has_controller(s)) return;
  time_ = 0.0f;
  did_next_state_ = false;
  if (s->controller_concrete()->take_clear_reward()) {
    // Read before set_clear, which raises the current stage; afterwards the question would be
    // about the next stage.
    is_boss_ = ns_stage::stage_info_mgr::instance().is_current_boss_battle();
    ns_stage::stage_mgr::instance().set_clear();
    return;
  }
  ns_network::session::instance().disconnect(REASON_CLEAR_REWARD, true, true, REASON_CLEAR_REWARD);
  s->change_state(state_type::IDLE);
}

void state_clear::execute(state_owner* in_scene, float in_time_elapsed) {
  auto* s = as_game(in_scene);
  if (!s) return;
  // Runs before the did_next_state_ test, so the units keep moving throughout the wait and until
  // the state is left.
  s->update_game(in_time_elapsed, true);
  if (did_next_state_) return;
  time_ += in_time_elapsed;
  if (time_ < MAX_TIME) return;
  did_next_state_ = true;
  // A boss clear takes the longer way through STAGE_CHANGE only when no popup and no full menu is
  // showing; otherwise the next stage starts directly.
  if (is_boss_ && !ns_popup::popup_mgr::instance().is_show_anything() && !game_info_mgr::instance().is_full_menu_show())
    s->change_state(state_type::STAGE_CHANGE);
  else
    s->next_stage(false, true);
}

void state_stage_change::enter(state_owner* in_scene) {
  auto* s = as_game(in_scene);
  if (!has_controller(s)) return;
  time_ = 0.0f;
  did_next_state_ = false;
  s->set_did_stage_change(true);
}

void state_stage_change::execute(state_owner* in_scene, float in_time_elapsed) {
  auto* s = as_game(in_scene);
  if (!s || did_next_state_) return;
  time_ += in_time_elapsed;
  // Reaching the limit exactly is enough: with frames of 0.5 s the third call gets to 1.5 and
  // starts the next stage.
  if (time_ < MAX_TIME) return;
  did_next_state_ = true;
  s->next_stage(false, true);
}

}  // namespace ns_scene_game
