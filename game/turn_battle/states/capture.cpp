/*
 * Rolls, records and plays the capture of the opposing creature. The states send each step through
 * dispatch_capture_action_do, and capture_controller, subscribed to that event, starts the
 * matching routine; when the dispatch returns false, the start and ing states report FAIL instead.
 * The roll is made in state_capture_ing before its animation, so the controller only shows a
 * result already settled. Lasting changes lie in capture_target and make_angry_after_capture_fail,
 * called by the success and fail states. Both halves share the current capsule and ghost figure
 * held by their managers, and the success and fail states dispose of them on exit.
 */
#include "game/turn_battle/states/capture.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "game/battle/battle_event_mgr.h"
#include "game/battle/battle_info_mgr.h"
#include "game/battle/battle_mgr.h"
#include "game/battle/buff/buff_mgr.h"
#include "game/battle/capsule/capsule.h"
#include "game/battle/capsule/capsule_mgr.h"
#include "game/battle/ghost_figure/ghost_figure.h"
#include "game/battle/skill_obj/skill_obj_mgr.h"
#include "game/battle/team/team.h"
#include "game/battle/team/util_team.h"
#include "game/core/log_mgr.h"
#include "game/core/random/util_mgr_random.h"
#include "game/core/scene/scene_questions.h"
#include "game/core/seam/seam.h"
#include "game/core/trace/event_trace.h"
#include "game/fx/camera/camera_mgr.h"
#include "game/ui/notice/notice.h"
#include "game/ui/popup/popup_reserve_mgr.h"
#include "game/units/pet/pet_info.h"
#include "game/units/pet/pet_mgr.h"
#include "game/units/pet/pet_stores.h"
#include "game/units/skill/skill_info.h"
#include "game/units/unit/unit.h"
#include "game/units/unit/unit_mgr.h"
#include "game/units/unit/unit_play_data.h"

namespace ns_scene_control {

using team_type = ns_team::team_enum::team_type;
using E = ns_battle::battle_enum;

namespace {

// Fixed as the opponent of MY_TEAM, so the chance, the record and the rage buff all concern the
// creature the player faces.
team_type target_team() { return ns_battle::battle_mgr::get_opponent_team_type(team_type::MY_TEAM); }

ns_unit::unit* alive_unit(team_type in_team) {
  return ns_unit::unit_mgr::instance().get_alive_unit(static_cast<int>(in_team));
}

// A missing unit or a maximum of zero or less gives 0, which also keeps a zero out of the
// division. The casts come first: 30 of 120 HP gives 0.25, where whole numbers would give 0.
float hp_ratio_of(const ns_unit::unit* in_unit) {
  if (!in_unit || in_unit->hp_max() <= 0) return 0.0f;
  return static_cast<float>(in_unit->hp()) / static_cast<float>(in_unit->hp_max());
}

// Sets z to 0, so the unit's depth does not carry over into the ghost figure's path.
engine::vec3 foot_of(const ns_unit::unit* in_unit) {
  const engine::vec2 p = in_unit->position().xy();
  return {p.x, p.y, 0.0f};
}

void dispose_capsule_and_figure() {
  ns_capsule::capsule_mgr::instance().dispose_current_capsule(false);
  ns_ghost_figure::ghost_figure_mgr::instance().dispose_current_ghost_figure(false);
}

}  // namespace

// The chance falls in a straight line as HP rises: half HP gives 0.5 x 0.65 + 0.05 = 0.375, and
// full HP leaves the floor of 0.05.
float capture_prob(float in_hp_ratio) {
  float p = (1.0f - in_hp_ratio) * 0.65f + 0.05f;
  // The clamp comes before the low-HP bonus, so the result can pass 0.7: ratio 0.05 gives 0.6675 +
  // 0.1 = 0.7675, and ratio 0 gives 0.8, the highest value returned.
  p = std::clamp(p, 0.05f, 0.7f);
  // The bonuses exclude each other and both bounds are strict: ratio 0.15 gives 0.6025 + 0.05 =
  // 0.6525, while exactly 0.2 gets no bonus.
  if (in_hp_ratio < 0.1f) {
    p += 0.1f;
  } else if (in_hp_ratio < 0.2f) {
    p += 0.05f;
  }
  return p;
}

float capture_prob_current() {
  const ns_unit::unit* u = alive_unit(target_team());
  // The null check matters: hp_ratio_of turns a missing unit into ratio 0, which capture_prob
  // would rate as the best chance instead of none.
  return u ? capture_prob(hp_ratio_of(u)) : 0.0f;
}

bool capture_target() {
  const team_type team = target_team();
  auto& battle = ns_battle::battle_mgr::instance();
  ns_team::util_team_abstract* util = battle.get_util_team(team);
  ns_team::team_abstract* side = battle.get_team(team);
  ns_unit::unit* u = util ? util->get_alive_unit() : nullptr;
  if (!u || !side || u->is_dead()) return false;
  ns_unit::unit_play_data* play = side->get_unit_play_data(u->unit_list_index());
  // Holding the shared pointer keeps the source record alive while add_pet_info works from it.
  const std::shared_ptr<ns_unit::pet::pet_info> source = play ? play->pet_info() : nullptr;
  if (!source) return false;

  // The new pet exists before the creature leaves the field: a record that
  // cannot be made leaves the creature where it is.
  auto& pets = ns_unit::pet::pet_mgr::instance();
  const int scene_type = static_cast<int>(ns_seam::ask<ns_scene::scene_questions>().current_battle_scene_type());
  const auto record = pets.add_pet_info(scene_type, team_type::MY_TEAM, source.get(), false);
  if (!record) return false;

  // The point of no return: each check that can still give false stands above this line, so a
  // false result never leaves the creature half removed.
  u->dead(true, true, false, ns_unit::unit_enum::dead_reason::CAPTURE);
  pets.dispatch_state_refresh(static_cast<int>(team_type::ENEMY_TEAM));

  auto& queue = ns_popup::popup_reserve_mgr::instance();
  queue.add_data(std::make_shared<ns_popup::reserve_data_pet_capture_succ>(obj(record)));
  // A false result here does not undo the capture. The record already exists, so one more popup is
  // queued and the rest goes on.
  if (!pets.do_add_party_battle(scene_type, record.get()))
    queue.add_data(std::make_shared<ns_popup::reserve_data_pet_dismiss_capture>(obj(record)));
  auto& starting = ns_unit::pet::pet_info_mgr_dungeon_maze_starting::instance();
  // Looked up by pet_index. The first of its kind becomes a starting pet without a question; a
  // repeat leaves the existing entry alone and only queues the popup.
  if (starting.is_exist(record->pet_index())) {
    queue.add_data(std::make_shared<ns_popup::reserve_data_pet_replace_staring>(obj(record)));
  } else {
    starting.add_item(record.get(), true);
  }
  queue.add_data(std::make_shared<ns_popup::reserve_data_pet_capture_succ_complete>());
  // Called last, when the whole list of popups is in the queue.
  queue.check_start_timer(ns_popup::popup_enum::reserve_timer_type::DIRECT);
  return true;
}

// The buff is made from a skill_info built on the spot for the target's own team, with that
// creature's play data as the sole receiver. A missing team, unit or play data returns false
// before anything changes.
bool make_angry_after_capture_fail() {
  const team_type team = target_team();
  if (team == team_type::NONE) return false;
  ns_unit::unit* u = alive_unit(team);
  ns_team::team_abstract* side = ns_battle::battle_mgr::instance().get_team(team);
  if (!u || !side) return false;
  ns_unit::unit_play_data* play = side->get_unit_play_data(u->unit_list_index());
  if (!play) return false;
  auto skill = std::make_shared<ns_skill::skill_info>(INDEX_RAGE_AFTER_CAPTURE_FAIL, team);
  const bool made = ns_buff::buff_mgr::instance().make_buff(skill, {play});
  // Runs whether or not make_buff succeeded; the return value still reports the buff alone.
  ns_skill_obj::skill_obj_mgr::instance().refresh_skill_obj_buff(static_cast<int>(team));
  return made;
}

// --- the states ---------------------------------------------------------------------------------------------------

void state_capture_start::enter(state_owner* in_scene) {
  if (!as_control(in_scene)) return;
  auto& events = ns_battle::battle_event_mgr::instance();
  // The last argument has no effect on this step, since the controller passes it on only for ING.
  if (events.dispatch_capture_action_do(team_type::MY_TEAM, E::capture_state::START, false)) {
    events.dispatch_state_refresh(E::state::CAPTURE_START, team_type::MY_TEAM);
  } else {
    events.dispatch_capture_state_refresh(E::capture_state::FAIL);
  }
}

void state_capture_ing::enter(state_owner* in_scene) {
  if (!as_control(in_scene)) return;
  const float p = capture_prob_current();
  // One roll, on the HP the creature has at this moment. The same value goes to the trace and the
  // controller, so the log and the animation cannot disagree.
  const bool is_succ = util_mgr_random::instance().is_random_prob_ok(p);
  ns_trace::emit("capture_rolled", [&] { return engine::json::ordered{{"chance", p}, {"held", is_succ}}; });
  auto& events = ns_battle::battle_event_mgr::instance();
  if (events.dispatch_capture_action_do(team_type::MY_TEAM, E::capture_state::ING, is_succ)) {
    events.dispatch_battle_desc_reset();
  } else {
    events.dispatch_capture_state_refresh(E::capture_state::FAIL);
  }
}

void state_capture_succ::enter(state_owner* in_scene) {
  auto* s = as_control(in_scene);
  if (!s) return;
  ns_capsule::capsule_mgr::instance().dispose_current_capsule(false);
  if (!capture_target()) {
    // The creature stays on the field and breaks out as from a capsule that
    // did not hold; the capsule is spent.
    ns_notice::notice_mgr::instance().show_error_notice("");
    log_mgr::instance().log_error(TAG, "the captured creature could not be recorded");
    s->change_state(state_type::CAPTURE_FAIL);
    return;
  }
  // A capture counts as a kill. The max treats a negative count as none so far: -1 becomes 1, and
  // 2 becomes 3.
  if (auto* c = s->controller_concrete()) c->set_enemy_kill_count(std::max(0, c->enemy_kill_count()) + 1);
}

void state_capture_succ::exit(state_owner* in_scene) {
  if (!as_control(in_scene)) return;
  dispose_capsule_and_figure();
}

void state_capture_fail::enter(state_owner* in_scene) {
  if (!as_control(in_scene)) return;
  auto& events = ns_battle::battle_event_mgr::instance();
  // The return value is not used here: the turn passes on even if no break-out is played.
  events.dispatch_capture_action_do(team_type::MY_TEAM, E::capture_state::FAIL, false);
  events.dispatch_state_refresh(E::state::CAPTURE_FAIL, target_team());
  // The delay leaves room for the break-out, which needs 0.4 for the figure's flight and 0.3 for
  // the fade-in, 0.7 in all against 1.5. Leaving the state earlier would dispose of the figure in
  // mid-flight.
  ns_battle::battle_info_mgr::instance().do_turn_next(team_type::NONE, TURN_NEXT_DELAY);
}

void state_capture_fail::exit(state_owner* in_scene) {
  if (!as_control(in_scene)) return;
  dispose_capsule_and_figure();
  // Done on exit, so the creature gets its buff after the time set aside for the break-out.
  make_angry_after_capture_fail();
}

// --- the capture controller ------------------------------------------------------------------------------------

bool capture_controller::add_event() {
  // The handler is added only when the base class agrees, and remove_event follows the same
  // pattern, so adding and removing stay paired.
  if (!SceneObjectCustomCallback::add_event()) return false;
  ns_battle::battle_event_mgr::instance().event_capture_action_do.add(this, &capture_controller::onCaptureActionDo);
  return true;
}

bool capture_controller::remove_event() {
  if (!SceneObjectCustomCallback::remove_event()) return false;
  ns_battle::battle_event_mgr::instance().event_capture_action_do.remove(this, &capture_controller::onCaptureActionDo);
  return true;
}

void capture_controller::onCaptureActionDo(team_type in_team_src, E::capture_state in_state, bool in_is_succ) {
  // This check and the next stand before stop_all_routines, so an empty event or a disabled
  // controller leaves a running step alone.
  if (in_state == E::capture_state::NONE || in_team_src == team_type::NONE) return;
  if (!is_active_and_enabled()) return;
  stop_all_routines();
  switch (in_state) {
    case E::capture_state::START: start_routine(do_step_start(in_team_src)); break;
    case E::capture_state::ING: start_routine(do_step_ing(in_is_succ)); break;
    case E::capture_state::FAIL: start_routine(do_step_fail(in_team_src)); break;
    // Any other state has still stopped the running step, but starts none.
    default: break;
  }
}

bool capture_controller::capsule_move(ns_capsule::capsule* in_capsule, team_type in_team_src, float in_target_y,
                                      float in_duration) {
  if (!in_capsule) return false;
  auto& cam = ns_camera::camera_mgr::instance();
  // With the camera centre at x = 0 and the bottom at y = -4, the player's capsule starts at (-5,
  // -7) and the enemy's at (5, -7), both out of view.
  const float side = in_team_src == team_type::MY_TEAM ? -5.0f : 5.0f;
  const engine::vec3 from{cam.camera_center_x() + side, cam.camera_bottom_using_bg() - 3.0f, 0.0f};
  // It lands on the field beside the target, where the player sees it; no
  // lower, or the narration boxes along the screen's foot stand over it.
  const engine::vec3 to{cam.camera_center_x(), in_target_y, 0.0f};
  return in_capsule->do_move(from, to, in_duration);
}

engine::routine capture_controller::do_step_start(team_type in_team_src) {
  ns_unit::unit* target = ns_unit::unit_mgr::instance().get_alive_unit_opponent(static_cast<int>(in_team_src));
  if (!target) co_return;
  ns_capsule::capsule* capsule = ns_capsule::capsule_mgr::instance().make_capsule();
  if (!capsule) co_return;
  const engine::ref<ns_unit::unit> target_ref(target);
  const engine::ref<ns_capsule::capsule> capsule_ref(capsule);
  const int team = target->team();
  capsule->show();
  capsule->refresh();
  capsule_move(capsule, in_team_src, target->y(), DURATION_FLY);
  co_await engine::wait_seconds(DURATION_FLY);
  if (!target_ref || !capsule_ref) co_return;

  target->disappear(DURATION_FADE);
  // The buff objects go while the creature fades; do_step_fail brings them back with
  // refresh_skill_obj_buff if it breaks out.
  ns_skill_obj::skill_obj_mgr::instance().reset_skill_obj_buff(team);
  capsule->ani_close_to_open();
  co_await engine::wait_seconds(DURATION_FADE);
  if (!target_ref || !capsule_ref) co_return;

  auto& figures = ns_ghost_figure::ghost_figure_mgr::instance();
  ns_ghost_figure::ghost_figure* figure = figures.make_ghost_figure();
  const engine::ref<ns_ghost_figure::ghost_figure> figure_ref(figure);
  if (figure) {
    figure->show();
    figures.do_move(figure, foot_of(target), capsule->position_center(), DURATION_GHOST_IN);
  }
  // Waits even when no figure was made, so the capsule's timing holds. The target is not used
  // after this, so only the capsule is checked.
  co_await engine::wait_seconds(DURATION_GHOST_IN);
  if (!capsule_ref) co_return;

  if (figure_ref) {
    figure_ref->ani_disappear();
    co_await engine::wait_seconds(DURATION_GHOST_DISAPPEAR);
    if (figure_ref) figure_ref->hide();
    if (!capsule_ref) co_return;
  }
  // The close animation's end tells the battle the capsule has closed.
  capsule_ref->ani_open_to_close();
}

// Starts one animation and ends at once; nothing here waits for the animation to finish.
engine::routine capture_controller::do_step_ing(bool in_is_succ) {
  ns_capsule::capsule* capsule = ns_capsule::capsule_mgr::instance().current_capsule();
  if (!capsule) co_return;
  if (in_is_succ) {
    capsule->ani_capture_succ();
  } else {
    capsule->ani_capture_fail();
  }
  co_return;
}

engine::routine capture_controller::do_step_fail(team_type in_team_src) {
  ns_capsule::capsule* capsule = ns_capsule::capsule_mgr::instance().current_capsule();
  if (!capsule) co_return;
  ns_unit::unit* target = ns_unit::unit_mgr::instance().get_alive_unit_opponent(static_cast<int>(in_team_src));
  if (!target) co_return;
  const engine::ref<ns_unit::unit> target_ref(target);
  const int team = target->team();
  auto& figures = ns_ghost_figure::ghost_figure_mgr::instance();
  ns_ghost_figure::ghost_figure* figure = figures.make_ghost_figure();
  const engine::ref<ns_ghost_figure::ghost_figure> figure_ref(figure);
  if (figure) {
    figure->show();
    // The way back of do_step_start's flight, in half the time (0.4 against 0.8). The capsule's
    // centre is read here, before the capsule is hidden.
    figures.do_move(figure, capsule->position_center(), foot_of(target), DURATION_GHOST_OUT);
  }
  capsule->hide();
  co_await engine::wait_seconds(DURATION_GHOST_OUT);
  // The capsule is not touched after the wait, so only the target needs checking.
  if (!target_ref) co_return;

  target->appear(DURATION_FADE_IN);
  ns_skill_obj::skill_obj_mgr::instance().refresh_skill_obj_buff(team);
  if (figure_ref) {
    // Starts together with the creature's fade-in, and both are given 0.3 seconds, so the figure
    // is hidden as the creature is fully back.
    figure_ref->ani_disappear();
    co_await engine::wait_seconds(DURATION_GHOST_DISAPPEAR);
    if (figure_ref) figure_ref->hide();
  }
}

}  // namespace ns_scene_control
