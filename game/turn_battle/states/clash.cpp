/*
 * Plays each side's skill launch and then the clash of the two skill objects, and picks the state
 * that shows the result. A launch state waits for its skill object to be made, runs for a fixed
 * time and hands over: the attack launch to the defence command, or to the next turn after a buff,
 * and the defence launch to the battle state. state_battle builds a tween sequence that acts out a
 * result already stored in battle_info_mgr. Both waits for an outside signal have a timeout, so a
 * missing one cannot hold up the turn. The flags and clocks are members, which enter must reset on
 * each visit.
 */
#include "game/turn_battle/states/clash.h"

#include "game/battle/battle_event_mgr.h"
#include "game/battle/battle_info_mgr.h"
#include "game/battle/battle_mgr.h"
#include "game/battle/skill_obj/skill_obj_controller.h"
#include "game/battle/skill_obj/skill_obj_mgr.h"
#include "game/core/delay_timer/delay_timer.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/random/util_mgr_random.h"
#include "game/fx/camera/camera_mgr.h"
#include "game/fx/camera/camera_split.h"
#include "game/fx/effect/effect_mgr.h"
#include "game/turn_battle/frame/battle_trace.h"
#include "game/ui/notice/notice.h"
#include "game/ui/sound/sound_helper.h"
#include "game/units/skill/skill_enum.h"
#include "game/units/skill/skill_info.h"
#include "game/units/unit/unit.h"
#include "game/units/unit/unit_mgr.h"

namespace ns_scene_control {

using team_type = ns_team::team_enum::team_type;
using E = ns_battle::battle_enum;
using object_type = ns_skill::skill_enum::object_type;

namespace {

constexpr int UNIT_CAMERA_TARGET_SKILL = 1;

ns_skill_obj::skill_obj_controller* skill_obj_controller(team_type in_team) {
  return ns_skill_obj::skill_obj_mgr::instance().get_skill_obj_controller(static_cast<int>(in_team));
}

ns_unit::unit* alive_unit(team_type in_team) {
  return ns_unit::unit_mgr::instance().get_alive_unit(static_cast<int>(in_team));
}

}  // namespace

// --- the launch ---------------------------------------------------------------------------------------------

bool state_battle_ani_abstract::add_event() {
  // Subscribes only when the base class agrees; remove_event mirrors this.
  if (!CustomCallback::add_event()) return false;
  ns_skill_obj::skill_obj_mgr::instance().event_make_complete.add(this, &state_battle_ani_abstract::onMakeComplete);
  return true;
}

bool state_battle_ani_abstract::remove_event() {
  if (!CustomCallback::remove_event()) return false;
  ns_skill_obj::skill_obj_mgr::instance().event_make_complete.remove(this, &state_battle_ani_abstract::onMakeComplete);
  return true;
}

void state_battle_ani_abstract::dispose() { CustomCallback::dispose(); }

void state_battle_ani_abstract::enter(state_owner* in_scene) {
  if (!as_control(in_scene)) return;
  // The flags are cleared before add_event because onMakeComplete tests them: one left true from
  // the last visit would make it ignore the new skill object.
  did_next_state_ = false;
  did_skill_make_ = false;
  time_ = 0.0f;
  wait_make_ = 0.0f;
  // Subscribed before the SKILL_USE dispatch below, so an object reported complete during that
  // call is not missed.
  add_event();
  const team_type side = team();
  if (ns_unit::unit* u = alive_unit(side)) u->ani_attack_start(false);
  ns_battle::battle_event_mgr::instance().dispatch_state_refresh(E::state::SKILL_USE, side);
}

void state_battle_ani_abstract::onMakeComplete() {
  // Lets the body run once per visit. It also shuts out an object that completes after the
  // timeout, because execute sets the same flag.
  if (did_skill_make_ || did_next_state_) return;
  const team_type side = team();
  auto* c = skill_obj_controller(side);
  // Leaves did_skill_make_ false, so execute keeps waiting and its timeout still applies.
  if (!c) return;
  did_skill_make_ = true;
  c->do_ready_after_start(E::SKILL_READY_TIME);
  ns_sound::sound_helper::instance().play_effect(ns_sound::sound_enum::effect_type::SKILL_START_1, 1.0f, false);
  auto& split = ns_camera::camera_split_mgr::instance();
  split.dispatch_mode_set(static_cast<int>(side), UNIT_CAMERA_TARGET_SKILL, true);
  split.dispatch_view_target_visible(true);
}

void state_battle_ani_abstract::execute(state_owner* in_scene, float in_time_elapsed) {
  auto* c = controller_of(in_scene);
  if (!c || did_next_state_) return;
  // Two clocks run one after the other: wait_make_ until the object exists, then time_. Since
  // time_ stands still during the first, the launch gets its full TIME_TOTAL however long the
  // making took.
  if (!did_skill_make_) {
    wait_make_ += in_time_elapsed;
    if (wait_make_ < MAKE_TIMEOUT) return;
    // The skill object never reported being made: the turn goes on without it.
    ns_scene_ingame::trace_wait_timeout(TAG(), "skill object");
    did_skill_make_ = true;
  }
  time_ += in_time_elapsed;
  if (time_ < TIME_TOTAL) return;
  // Set before the handover, so a later execute cannot hand over a second time.
  did_next_state_ = true;
  next_state(c);
}

// Both launch states listen to the same event, so each must let go on leaving or it would hear the
// other side's object complete.
void state_battle_ani_abstract::exit(state_owner*) { remove_event(); }

team_type state_battle_ani_atk::team() const {
  return ns_battle::battle_info_mgr::instance().current_turn_team_type_attack;
}

void state_battle_ani_atk::next_state(controller_control_abstract* in_controller) {
  auto& info = ns_battle::battle_info_mgr::instance();
  if (info.is_skill_type_buff(E::command_turn::ATTACK)) {
    // The buff is already on; the defender gets no command this turn.
    info.do_turn_next(team_type::NONE, 1.5f);
    return;
  }
  // The command changes first, so whatever do_turn_end runs already finds DEFENSE.
  info.current_turn_command = E::command_turn::DEFENSE;
  in_controller->do_turn_end(0.0f);
}

team_type state_battle_ani_def::team() const {
  return ns_battle::battle_info_mgr::instance().current_turn_team_type_defense();
}

void state_battle_ani_def::next_state(controller_control_abstract* in_controller) {
  in_controller->set_state_battle();
}

void state_battle_ani_def::exit(state_owner* in_scene) {
  state_battle_ani_abstract::exit(in_scene);
  // The HUD stays off for the clash: state_battle::enter hides it as well, and state_battle::exit
  // shows it again.
  game_event_mgr::instance().dispatch_hud_visible(false, true);
}

void state_battle_ani_def::dispose() { state_battle_ani_abstract::dispose(); }

// --- the clash -------------------------------------------------------------------------------------------------

void state_battle::enter(state_owner* in_scene) {
  auto* s = as_control(in_scene);
  if (!s) return;
  did_next_state_ = false;
  did_ani_end_ = false;
  need_sound_ = false;
  did_play_clash_ = false;
  wait_ = 0.0f;
  auto* c = s->controller_concrete();
  // did_ani_end_ stays false on this path, so execute picks a result only after CLASH_TIMEOUT.
  if (!c) {
    ns_notice::notice_mgr::instance().show_error_notice_using_str("");
    return;
  }
  // Must come before play_clash, which reads current_turn_battle_result to choose the last push.
  c->do_turn_result_skill();
  ns_camera::camera_split_mgr::instance().dispatch_view_target_visible(false);
  game_event_mgr::instance().dispatch_hud_visible(false, true);
  ns_camera::camera_mgr::instance().shake(0.1f, 100.0f, 60, 0.0f);

  // A side fights in person with a booster or a slash; the others step back for the clash.
  for (team_type t : {team_type::MY_TEAM, team_type::ENEMY_TEAM}) {
    auto* obj = skill_obj_controller(t);
    if (obj && obj->is_style_unit_battle()) continue;
    // Undone in exit, which shows any live unit that is not visible.
    if (ns_unit::unit* u = alive_unit(t)) u->hide(false);
  }

  auto& info = ns_battle::battle_info_mgr::instance();
  const auto& attack = info.skill_info_attack();
  const auto& defense = info.skill_info_defense();
  // The clash needs both skill objects and two skills that are not buffs. Otherwise did_ani_end_
  // is set at once, the next execute goes straight to the result, and no battle start event is
  // sent.
  const bool can_animate = ns_skill_obj::skill_obj_mgr::instance().is_skill_obj_controller_valid_battle_all() &&
                           attack && defense && !attack->is_type_buff() && !defense->is_type_buff();
  if (!can_animate) {
    did_ani_end_ = true;
    return;
  }
  play_clash(!game_mgr::instance().is_mode_horizontal());
  did_play_clash_ = true;
  ns_battle::battle_event_mgr::instance().dispatch_battle_ani_start();
}

// Builds the whole clash as one sequence. The intervals add up to 0.21 + 0.05 + 0.4 + 0.2 + 0.6 =
// 1.46 in portrait and 1.55 in landscape, with 0.3 more when one side wins. CLASH_TIMEOUT must
// stay above the longest, 1.85, or execute would cut the clash short.
void state_battle::play_clash(bool in_is_portrait) {
  auto* mine = skill_obj_controller(team_type::MY_TEAM);
  auto* theirs = skill_obj_controller(team_type::ENEMY_TEAM);
  if (!mine || !theirs) return;
  // The callbacks run in later frames, so those that use the state test this ref first.
  engine::ref<state_battle> self(this);
  // Both objects meet at r measured from the player's side; the hit effect follows the player's.
  const auto move_to = [mine, theirs](float r, float duration) {
    // Each object counts from its own side, so the two ratios must add up to 1 for them to touch:
    // r = 0.3 sends the player's to 0.3 and the enemy's to 0.7.
    mine->move_ratio(r, duration, true);
    theirs->move_ratio(1.0f - r, duration, true);
    ns_effect::effect_mgr::instance().dispatch_hit_effect_move(mine->calc_move_pos(r), duration);
  };
  // Read while the sequence is built, so a later change to the stored result does not alter the
  // moves.
  const auto result = ns_battle::battle_info_mgr::instance().current_turn_battle_result;
  const team_type attack = ns_battle::battle_info_mgr::instance().current_turn_team_type_attack;
  const float fly = in_is_portrait ? 0.15f : 0.3f;

  auto seq = engine::tween::make_sequence();
  seq->append_callback([mine, theirs, fly] {
    mine->do_battle(fly);
    theirs->do_battle(fly);
  });
  // In portrait the flight takes 0.15 and leaves 0.06 before the hit; in landscape the flight of
  // 0.3 fills the interval.
  seq->append_interval(in_is_portrait ? 0.21f : 0.3f);
  seq->append_callback([self, mine, theirs] {
    if (!self) return;
    auto& effects = ns_effect::effect_mgr::instance();
    const engine::vec3 middle = mine->calc_move_pos(0.5f);
    // An object of type LINE gets no hit effect of its own.
    for (auto* c : {mine, theirs})
      if (c->obj_type_battle() != static_cast<int>(object_type::LINE))
        effects.dispatch_hit_effect_make(c->team(), c->property_battle(), middle);
    self->need_sound_ = true;
    self->tick_sound(static_cast<int>(team_type::MY_TEAM));
  });
  seq->append_interval(0.05f);
  seq->append_callback([mine, theirs, move_to] {
    // A random feint with no bearing on the outcome: 0 pushes towards the player, 1 towards the
    // enemy. In the default case 0.4 + 0.4 = 0.8, so a gap of 0.2 of the path opens between the
    // objects.
    switch (util_mgr_random::instance().random_value(0, 3)) {
      case 0: move_to(0.3f, 0.2f); break;
      case 1: move_to(0.7f, 0.2f); break;
      default:
        // They spring apart: each object back to 0.4 from its own side.
        mine->move_ratio(0.4f, 0.2f, true);
        theirs->move_ratio(0.4f, 0.2f, true);
        ns_effect::effect_mgr::instance().dispatch_hit_effect_hide();
        break;
    }
  });
  seq->append_interval(0.4f);
  seq->append_callback([move_to] {
    move_to(0.5f, 0.2f);
    ns_camera::camera_mgr::instance().shake(0.3f, 100.0f, 60, 0.0f);
  });
  seq->append_interval(0.2f);
  // Waits for the 0.2 move back to the middle, so an effect hidden by the springing apart returns
  // only when the objects touch again.
  seq->append_callback([] { ns_effect::effect_mgr::instance().dispatch_hit_effect_show(); });
  seq->append_interval(0.6f);
  if (result != E::turn_result::DRAW) {
    // The result names attacker or defender, not a side, so it is compared with who attacked. If
    // the enemy attacked and WIN_DEF came out, both tests are false, they match, and the player's
    // object pushes on to 0.6. A draw skips this push.
    const bool my_side_won = (result == E::turn_result::WIN_ATK) == (attack == team_type::MY_TEAM);
    seq->append_callback([move_to, my_side_won] { move_to(my_side_won ? 0.6f : 0.4f, 0.3f); });
    seq->append_interval(0.3f);
  }
  seq->append_callback([self] {
    if (!self) return;
    // Ends the chain of hit sounds. did_ani_end_ follows in on_complete and lets execute move on.
    self->need_sound_ = false;
    ns_battle::battle_event_mgr::instance().dispatch_battle_ani_end();
  });
  seq->on_complete([self] {
    if (self) self->did_ani_end_ = true;
  });
  // Kept so that exit can kill a clash still running.
  sequence_ = seq;
}

// Plays one side's bump sound, then sets a timer that calls it again for the other side, so the
// two sounds alternate until need_sound_ drops. A side without a skill stays silent but does not
// break the chain.
void state_battle::tick_sound(int in_team) {
  auto& info = ns_battle::battle_info_mgr::instance();
  const bool is_attack = in_team == static_cast<int>(info.current_turn_team_type_attack);
  const auto& skill = is_attack ? info.skill_info_attack() : info.skill_info_defense();
  auto& sound = ns_sound::sound_helper::instance();
  if (skill) sound.play_effect(sound.get_effect_hit_bump(skill->property()), 1.0f, false);
  // Tested here and again in the timer's callback, because the flag can drop during the interval.
  if (!need_sound_) return;
  engine::ref<state_battle> self(this);
  const int next = in_team == 0 ? 1 : 0;
  ns_delay_timer::delay_timer_helper::instance().start_using_sec(
      DELAY_KEY_SOUND_HIT, SOUND_HIT_INTERVAL, false,
      [self, next](const obj_list&) {
        if (self && self->need_sound_) self->tick_sound(next);
      },
      nullptr, true);
}

void state_battle::execute(state_owner* in_scene, float in_time_elapsed) {
  auto* s = as_control(in_scene);
  if (!s || did_next_state_) return;
  if (!did_ani_end_) {
    wait_ += in_time_elapsed;
    if (wait_ < CLASH_TIMEOUT) return;
    // The clash never reported its end: its result is shown all the same.
    ns_scene_ingame::trace_wait_timeout(TAG, "clash");
    did_ani_end_ = true;
  }
  // Set before change_state, so the result is chosen, and a draw rolled, only once per visit.
  did_next_state_ = true;
  switch (ns_battle::battle_info_mgr::instance().current_turn_battle_result) {
    case E::turn_result::WIN_ATK: s->change_state(state_type::TURN_RESULT_WIN_ATK); break;
    case E::turn_result::WIN_DEF: s->change_state(state_type::TURN_RESULT_WIN_DEF); break;
    // Any result other than a win for one side lands here. One roll decides whether both sides
    // take damage or the draw passes without it.
    default: {
      const float draw = util_mgr_random::instance().random_value(0.0f, 1.0f);
      s->change_state(draw <= DRAW_DAMAGE_PROB ? state_type::TURN_RESULT_DAMAGE_BOTH : state_type::TURN_RESULT_DRAW);
      break;
    }
  }
}

void state_battle::exit(state_owner* in_scene) {
  if (!as_control(in_scene)) return;
  // An early exit must stop the sequence, or its callbacks would go on moving the skill objects
  // after the state is left.
  if (sequence_) {
    sequence_->kill(false);
    sequence_.reset();
  }
  need_sound_ = false;
  ns_camera::camera_mgr::instance().stop_shake();
  // Sent on every exit that gets this far, so a clash cut short still reports an end. After a full
  // clash it is the second such event, and listeners must accept both.
  ns_battle::battle_event_mgr::instance().dispatch_battle_ani_end();
  game_event_mgr::instance().dispatch_hud_visible(true, true);
  ns_effect::effect_mgr::instance().dispatch_hit_effect_reset();
  for (team_type t : {team_type::MY_TEAM, team_type::ENEMY_TEAM}) {
    ns_unit::unit* u = alive_unit(t);
    if (u && !u->is_visible()) u->show(false);
  }
}

}  // namespace ns_scene_control
