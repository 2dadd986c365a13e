/*
 * Runs the two ways out of a clash as timed routines. Entering a state sends a request, the scene
 * object subscribed to it starts a coroutine, and that coroutine reports the outcome through
 * battle_event_mgr, so the states keep no progress of their own. An escape draws its chance once,
 * between the creature's exit and the step that shows the result. A pet change takes its choice
 * from pet_change_target in battle_info_mgr and retires the old creature before the summon circle
 * brings out the new one. Units, capsules and figures can vanish during a wait, so the routine
 * holds them by ref and tests the ref again before use.
 */
#include "game/turn_battle/states/escape_change.h"

#include <algorithm>
#include <string>

#include "engine/core/runtime.h"
#include "game/battle/battle_event_mgr.h"
#include "game/battle/battle_info_mgr.h"
#include "game/battle/battle_mgr.h"
#include "game/battle/capsule/capsule.h"
#include "game/battle/capsule/capsule_mgr.h"
#include "game/battle/ghost_figure/ghost_figure.h"
#include "game/battle/skill_obj/skill_obj_mgr.h"
#include "game/battle/summon_circle/summon_circle.h"
#include "game/battle/team/team.h"
#include "game/battle/team/util_team.h"
#include "game/collection/party/party_info.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/log_mgr.h"
#include "game/core/random/util_mgr_random.h"
#include "game/core/trace/event_trace.h"
#include "game/fx/camera/camera_mgr.h"
#include "game/turn_battle/frame/battle_trace.h"
#include "game/units/pet/pet.h"
#include "game/units/pet/pet_info.h"
#include "game/units/pet/pet_mgr.h"
#include "game/units/unit/unit.h"
#include "game/units/unit/unit_make_data.h"
#include "game/units/unit/unit_mgr.h"

namespace ns_scene_control {

using team_type = ns_team::team_enum::team_type;
using E = ns_battle::battle_enum;

namespace {

ns_unit::unit* alive_unit(team_type in_team) {
  return ns_unit::unit_mgr::instance().get_alive_unit(static_cast<int>(in_team));
}

engine::vec3 foot_of(const ns_unit::unit* in_unit) {
  const engine::vec2 p = in_unit->position().xy();
  return {p.x, p.y, 0.0f};
}

}  // namespace

// Full HP gives 0.05, half HP 0.5 x 0.75 + 0.05 = 0.425, and zero HP 0.8. The clamp therefore
// matters for a ratio outside 0..1: 1.2 would give -0.1 and becomes 0.05.
float escape_prob(float in_hp_ratio) { return std::clamp((1.0f - in_hp_ratio) * 0.75f + 0.05f, 0.05f, 0.8f); }

// Without an enemy creature the result is 0, below the floor of escape_prob. A maximum HP of 0 or
// less counts as ratio 0, which avoids the division and gives the highest chance, 0.8.
float escape_prob_current() {
  const ns_unit::unit* u = alive_unit(team_type::ENEMY_TEAM);
  if (!u) return 0.0f;
  const float hp = u->hp_max() > 0 ? static_cast<float>(u->hp()) / static_cast<float>(u->hp_max()) : 0.0f;
  return escape_prob(hp);
}

// --- the states ---------------------------------------------------------------------------------------------------

void state_escape::enter(state_owner* in_scene) {
  if (!as_control(in_scene)) return;
  auto& events = ns_battle::battle_event_mgr::instance();
  // The battle leaves this state on an escape outcome. When the dispatch returns false, FAIL is
  // sent from here so that an outcome still arrives.
  if (events.dispatch_escape_action_do()) {
    game_event_mgr::instance().dispatch_hud_team_visible(false, true);
  } else {
    events.dispatch_escape_state_refresh(E::escape_state::FAIL);
  }
}

// Shows the team HUD again whatever the outcome, even after a request that failed at once and
// never hid it.
void state_escape::exit(state_owner* in_scene) {
  if (!as_control(in_scene)) return;
  game_event_mgr::instance().dispatch_hud_team_visible(true, false);
}

void state_pet_change_my::enter(state_owner* in_scene) {
  if (!as_control(in_scene)) return;
  ns_unit::pet::pet_mgr::instance().show_change(true);
}

void state_pet_change_action::enter(state_owner* in_scene) {
  if (!as_control(in_scene)) return;
  ns_unit::pet::pet_mgr::instance().dispatch_change_action_do();
}

// --- escape -------------------------------------------------------------------------------------------------------

bool escape_controller::add_event() {
  // The handler is added only once the base class accepts the call. remove_event follows the same
  // rule, which keeps adding and removing in step.
  if (!SceneObjectCustomCallback::add_event()) return false;
  ns_battle::battle_event_mgr::instance().event_escape_action_do.add(this, &escape_controller::onEscapeActionDo);
  return true;
}

bool escape_controller::remove_event() {
  if (!SceneObjectCustomCallback::remove_event()) return false;
  ns_battle::battle_event_mgr::instance().event_escape_action_do.remove(this, &escape_controller::onEscapeActionDo);
  return true;
}

void escape_controller::onEscapeActionDo() {
  if (!is_active_and_enabled()) return;
  // A new request drops the routines this object still runs, so two escapes cannot overlap and
  // report two outcomes.
  stop_all_routines();
  start_routine(do_action());
}

bool escape_controller::check_succ() {
  // The chance is read once into p, so the trace shows the very value the draw used even if the
  // enemy's HP changes later.
  const float p = calc_prob();
  const bool ok = util_mgr_random::instance().is_random_prob_ok(p);
  ns_trace::emit("escape", [&] { return engine::json::ordered{{"chance", p}, {"succ", ok}}; });
  return ok;
}

bool escape_controller::dispatch_battle_state_refresh(E::state in_state) {
  return ns_battle::battle_event_mgr::instance().dispatch_state_refresh(in_state, team_type::MY_TEAM);
}

bool escape_controller::dispatch_escape_state_refresh(E::escape_state in_state) {
  return ns_battle::battle_event_mgr::instance().dispatch_escape_state_refresh(in_state);
}

// The creature takes 1.0 s to leave and the wait is 1.3 s, which leaves 0.3 s spare before the
// draw. The chosen step waits another 1.3 s, so the outcome comes about 2.6 s after the request. A
// side without a util skips its movement but keeps the timing.
engine::routine escape_controller::do_action() {
  dispatch_battle_state_refresh(E::state::ESCAPE_START);
  if (auto* util = ns_battle::battle_mgr::instance().get_util_team(team_type::MY_TEAM))
    util->do_unit_disappear(DURATION_MOVE, 0.0f);
  co_await engine::wait_seconds(WAIT_STEP);
  if (check_succ()) {
    co_await do_step_succ();
  } else {
    co_await do_step_fail();
  }
}

engine::routine escape_controller::do_step_succ() {
  dispatch_battle_state_refresh(E::state::ESCAPE_SUCC);
  if (auto* util = ns_battle::battle_mgr::instance().get_util_team(team_type::ENEMY_TEAM))
    util->do_unit_disappear(DURATION_MOVE, 0.0f);
  co_await engine::wait_seconds(WAIT_STEP);
  // Sent last, because the next state follows from this outcome and the enemy needs its time to
  // leave the field first.
  dispatch_escape_state_refresh(E::escape_state::SUCC);
}

engine::routine escape_controller::do_step_fail() {
  dispatch_battle_state_refresh(E::state::ESCAPE_FAIL);
  // Reverses the disappearance that do_action started, so the player's creature is back on the
  // field before FAIL goes out.
  if (auto* util = ns_battle::battle_mgr::instance().get_util_team(team_type::MY_TEAM))
    util->do_unit_appear(DURATION_MOVE, 0.0f);
  co_await engine::wait_seconds(WAIT_STEP);
  dispatch_escape_state_refresh(E::escape_state::FAIL);
}

// --- pet change ------------------------------------------------------------------------------------------------

void pet_change_controller::awake() {
  if (did_init_) return;
  did_init_ = true;
  hide_summon_circle();
}

// Hides the circle at once, which covers one handed over after awake; awake covers one that was
// already set.
void pet_change_controller::set_summon_circle(ns_summon_circle::summon_circle* in_circle) {
  summon_circle_ = in_circle;
  hide_summon_circle();
}

bool pet_change_controller::add_event() {
  if (!SceneObjectCustomCallback::add_event()) return false;
  auto& pets = ns_unit::pet::pet_mgr::instance();
  // The callbacks capture a ref and test it, so an event that arrives after the controller is gone
  // does nothing.
  const engine::ref<pet_change_controller> self(this);
  key_action_do_ = pets.event_change_action_do.join([self] {
    if (self) self->onPetChangeActionDo();
  });
  key_ani_appear_ = pets.event_change_ani_appear.join([self] {
    if (self) self->onPetChangeAniAppear();
  });
  return true;
}

bool pet_change_controller::remove_event() {
  if (!SceneObjectCustomCallback::remove_event()) return false;
  auto& pets = ns_unit::pet::pet_mgr::instance();
  pets.event_change_action_do.leave(key_action_do_);
  pets.event_change_ani_appear.leave(key_ani_appear_);
  key_action_do_ = key_ani_appear_ = -1;
  return true;
}

void pet_change_controller::onPetChangeActionDo() {
  if (!is_active_and_enabled()) return;
  // A change under way is not stopped.
  start_routine(do_change());
}

// Raises the flag that do_change waits on. do_change clears it just before showing the circle, so
// an earlier signal does not count.
void pet_change_controller::onPetChangeAniAppear() {
  if (is_active_and_enabled()) need_unit_show_ = true;
}

bool pet_change_controller::show_summon_circle(engine::vec3 in_pos) {
  if (!summon_circle_) {
    log_mgr::instance().log(TAG, "summon_circle is not set");
    return false;
  }
  summon_circle_->set_position({in_pos.x, in_pos.y + 3.0f, in_pos.z});
  summon_circle_->show();
  summon_circle_->ani_normal();
  return true;
}

bool pet_change_controller::hide_summon_circle() {
  if (!summon_circle_) return false;
  summon_circle_->hide();
  return true;
}

// Flies the capsule in from 2 units outside the team's screen edge and 2 below the camera centre
// to a point inside the view. With the left edge at -10 and the centre at y 0, the player's
// capsule goes from (-12, -2) to (-4, 0) in horizontal mode and to (-6, 0) otherwise. Other teams
// mirror this from the right edge.
bool pet_change_controller::capsule_move(ns_capsule::capsule* in_capsule, team_type in_team, float in_duration) {
  if (!in_capsule) return false;
  auto& cam = ns_camera::camera_mgr::instance();
  const float inset = game_mgr::instance().is_mode_horizontal() ? 6.0f : 4.0f;
  const float y = cam.camera_center_y();
  if (in_team != team_type::MY_TEAM)
    return in_capsule->do_move({cam.camera_right() + 2.0f, y - 2.0f, 0.0f}, {cam.camera_right() - inset, y, 0.0f},
                               in_duration);
  return in_capsule->do_move({cam.camera_left() - 2.0f, y - 2.0f, 0.0f}, {cam.camera_left() + inset, y, 0.0f},
                             in_duration);
}

void pet_change_controller::set_fail(const char* in_reason) {
  log_mgr::instance().log_warning(TAG, std::string("the pet change did not happen: ") + in_reason);
  ns_trace::emit("pet_change", [&] {
    return engine::json::ordered{{"result", "fail"}, {"reason", std::string(in_reason)}};
  });
  // The target is cleared before the event goes out, so a listener that reacts at once no longer
  // finds the refused choice.
  ns_battle::battle_info_mgr::instance().pet_change_target.reset();
  ns_battle::battle_event_mgr::instance().dispatch_pet_change_fail();
}

bool pet_change_controller::reset_skill_obj_buff(team_type in_team) {
  return ns_skill_obj::skill_obj_mgr::instance().reset_skill_obj_buff(static_cast<int>(in_team));
}

bool pet_change_controller::refresh_skill_obj_buff(team_type in_team) {
  return ns_skill_obj::skill_obj_mgr::instance().refresh_skill_obj_buff(static_cast<int>(in_team));
}

// Checks and creation come first and contain no wait, so a refusal there leaves the old creature
// standing. Calling back a living creature then takes 0.7 + 0.5 + 0.8 + 0.3 + 0.5 + 1.0 = 3.8 s,
// or 3.5 s without a ghost figure. The summon follows, and success is reported after the fade-in.
engine::routine pet_change_controller::do_change() {
  auto& info = ns_battle::battle_info_mgr::instance();
  auto& battle = ns_battle::battle_mgr::instance();
  const auto record = info.pet_change_target;
  if (!record) {
    set_fail("no pet chosen");
    co_return;
  }
  const team_type team = record->team();
  ns_team::util_team_abstract* util = battle.get_util_team(team);
  ns_party::party_info_mgr* party = ns_party::party_info_mgr::get_info_mgr(team);
  // A missing party and a pet the party does not hold both end as a negative slot and are refused
  // below.
  const int slot = party ? party->get_slot(record->list_index()) : -1;
  ns_team::team_abstract* side = battle.get_team(team);
  if (!util || !party || slot < 0 || !side) {
    set_fail(!util || !side ? "no battle side" : "the pet is not in the party");
    co_return;
  }
  // Only the player's side sends a chosen pet out.
  auto* pets = dynamic_cast<ns_unit::pet::pet_list_my*>(side->pet_list());
  // A pet that joined the party during the battle (a capture) gets its battle data now.
  if (pets) side->add_unit_play_data(record->list_index());
  // Each step depends on the one before: without a player's pet list there is no data, and without
  // valid data no unit is made. The single test on fresh therefore covers all three cases.
  const auto data = pets ? pets->make_normal_data(record.get()) : nullptr;
  ns_unit::unit* fresh = data && data->is_valid() ? side->make_unit(data.get(), true) : nullptr;
  if (!fresh) {
    set_fail(pets ? "the pet could not be made" : "not the player's side");
    co_return;
  }
  // Set only once the new creature exists. Each exit from here on has to clear it again, the two
  // early ones included.
  is_changing_ = true;
  const engine::ref<ns_unit::unit> fresh_ref(fresh);
  util->set_pos_pet_base(fresh);
  fresh->reset_stat();
  // The new creature is placed but hidden while the old one is called back; appear brings it out
  // later.
  fresh->hide(false);

  reset_skill_obj_buff(team);
  ns_unit::unit* current = util->get_alive_unit();
  // If the side's alive unit is the one just made, there is no old creature to call back and the
  // capsule part is skipped.
  if (current == fresh) current = nullptr;
  // Kept in a local because the old unit is removed long before the trace and the success event
  // need this answer.
  const bool is_dead_current = current && current->is_dead();
  auto& capsules = ns_capsule::capsule_mgr::instance();
  auto& figures = ns_ghost_figure::ghost_figure_mgr::instance();
  // A fainted creature is removed at once, without the capsule sequence and its waits.
  if (current && is_dead_current) {
    side->remove_unit(current);
  } else if (current) {
    const engine::ref<ns_unit::unit> current_ref(current);
    ns_battle::battle_event_mgr::instance().dispatch_pet_change_state_desc(team, current->unit_index(), false);
    ns_capsule::capsule* capsule = capsules.make_capsule();
    const engine::ref<ns_capsule::capsule> capsule_ref(capsule);
    if (capsule) {
      capsule->show();
      capsule->refresh();
    }
    // A missing capsule is accepted here and merely returns false. The waits below still run, so
    // the sequence keeps its rhythm.
    capsule_move(capsule, team, DURATION_CAPSULE_MOVE);
    co_await engine::wait_seconds(DURATION_CAPSULE_MOVE);

    if (current_ref) current_ref->disappear(DURATION_FADE);
    if (capsule_ref) capsule_ref->ani_close_to_open();
    co_await engine::wait_seconds(DURATION_FADE);

    ns_ghost_figure::ghost_figure* figure = figures.make_ghost_figure();
    const engine::ref<ns_ghost_figure::ghost_figure> figure_ref(figure);
    // The ghost travels from the creature's feet to the capsule's centre, so it is shown only
    // while both ends still exist.
    if (figure && current_ref && capsule_ref) {
      figure->show();
      figures.do_move(figure, foot_of(current_ref.get()), capsule_ref->position_center(), DURATION_GHOST);
    }
    co_await engine::wait_seconds(DURATION_GHOST);

    if (figure_ref) {
      figure_ref->ani_disappear();
      co_await engine::wait_seconds(DURATION_GHOST_DISAPPEAR);
      if (figure_ref) figure_ref->hide();
    }
    if (capsule_ref) capsule_ref->ani_open_to_close();
    co_await engine::wait_seconds(DURATION_CAPSULE_CLOSE);
    if (capsule_ref) capsule_ref->ani_close_disappear();
    co_await engine::wait_seconds(DURATION_CAPSULE_DISAPPEAR);
    if (current_ref) side->remove_unit(current_ref.get());
  }
  // The callback lasted several seconds, so the new creature is tested again before the party slot
  // changes to it.
  if (!fresh_ref) {
    is_changing_ = false;
    set_fail("the new creature is gone");
    co_return;
  }
  info.set_current_party_slot(team, slot);

  ns_battle::battle_event_mgr::instance().dispatch_pet_change_state_desc(team, fresh->unit_index(), true);
  // Cleared before the circle is shown: a leftover signal would end the wait at once, and clearing
  // it afterwards could lose a signal raised while the circle starts.
  need_unit_show_ = false;
  show_summon_circle(foot_of(fresh));
  // The deadline keeps the battle from hanging when no signal comes, for example when no circle is
  // set. A timeout is traced and the change goes on.
  const double deadline = rt().time().time + SUMMON_WAIT_MAX;
  co_await engine::wait_until([this, deadline] { return need_unit_show_ || rt().time().time >= deadline; });
  if (!need_unit_show_) ns_scene_ingame::trace_wait_timeout(TAG, "the summon circle's unit_show");
  if (!fresh_ref) {
    is_changing_ = false;
    set_fail("the new creature is gone");
    co_return;
  }
  fresh->appear(DURATION_FADE);
  refresh_skill_obj_buff(team);
  ns_party::party_mgr::instance().dispatch_refresh(team, -1, -1);
  capsules.dispose_current_capsule(false);
  figures.dispose_current_ghost_figure(false);
  // Read before the fade wait, because the creature may be gone by the time the trace is written.
  const int pet_index = fresh->unit_index();
  // The battle goes on once the new creature stands on the field, faded in.
  while (fresh_ref && fresh_ref->is_fading()) co_await engine::next_frame();
  // Target and flag are cleared before the success event, so its listeners find the change
  // finished and can request another.
  info.pet_change_target.reset();
  is_changing_ = false;
  ns_trace::emit("pet_change", [&] {
    return engine::json::ordered{{"result", "succ"}, {"team", static_cast<int>(team)}, {"pet", pet_index},
                                 {"replaced_dead", is_dead_current}};
  });
  ns_battle::battle_event_mgr::instance().dispatch_pet_change_succ(team, is_dead_current);
}

}  // namespace ns_scene_control
