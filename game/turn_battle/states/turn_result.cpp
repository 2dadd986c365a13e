/*
 * Plays the outcome of a clash, with one state for each kind of result, and applies the damage.
 * Each enter restarts the hold time, fires its effects and events, and may schedule a hit for
 * later; the shared execute counts the hold and hands over to on_done, which leads to the next
 * state or turn. Damage runs through util_impact: impact flies the skill object to its target, hit
 * deals with the consequences and hurt works out the result. Winner, loser and defence command are
 * read from battle_info_mgr, so they must be settled before a state is entered.
 */
#include "game/turn_battle/states/turn_result.h"

#include <functional>

#include "engine/motion/tween.h"
#include "game/battle/battle_event_mgr.h"
#include "game/battle/battle_info_mgr.h"
#include "game/battle/battle_mgr.h"
#include "game/battle/skill_obj/skill_obj_controller.h"
#include "game/battle/skill_obj/skill_obj_mgr.h"
#include "game/battle/team/util_team.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/random/util_mgr_random.h"
#include "game/fx/camera/camera_mgr.h"
#include "game/fx/camera/camera_split.h"
#include "game/fx/effect/effect_mgr.h"
#include "game/ui/sound/sound_helper.h"
#include "game/units/skill/skill_enum.h"
#include "game/units/unit/unit.h"
#include "game/units/unit/unit_mgr.h"
#include "game/units/unit/util_hurt.h"

namespace ns_scene_control {

using team_type = ns_team::team_enum::team_type;
using E = ns_battle::battle_enum;
using style = ns_skill::skill_enum::style;
using object_type = ns_skill::skill_enum::object_type;

namespace {

constexpr int UNIT_CAMERA_TARGET_SKILL_ING = 2;

// Can return null, so callers test the result or check the controllers' validity first.
ns_skill_obj::skill_obj_controller* skill_obj_controller(team_type in_team) {
  return ns_skill_obj::skill_obj_mgr::instance().get_skill_obj_controller(static_cast<int>(in_team));
}

ns_unit::unit* alive_unit(team_type in_team) {
  return ns_unit::unit_mgr::instance().get_alive_unit(static_cast<int>(in_team));
}

void play_explosion_sound() {
  ns_sound::sound_helper::instance().play_effect(ns_sound::sound_enum::effect_type::EXPLOSION_1, 1.0f, false);
}

void shake_after_hit() { ns_camera::camera_mgr::instance().shake(1.5f, 0.7f, 60, 0.0f); }

bool is_landscape() { return game_mgr::instance().is_mode_horizontal(); }

}  // namespace

// --- the impact ------------------------------------------------------------------------------------------------

E::hurt_result util_impact::hurt(ns_skill_obj::skill_obj_controller* in_skill_obj, E::command_type in_command_defense,
                                 bool in_need_critical, bool in_is_dodge_succ) {
  auto& info = game_info_mgr::instance();
  // The hit may arrive after a delay, so the game's condition is checked at this moment. During a
  // pause or outside a battle no damage is dealt and FAIL is returned.
  if (!in_skill_obj || info.is_pause() || info.is_pause_but_time_passed() || !info.is_battle_ing())
    return E::hurt_result::FAIL;
  ns_unit::unit* from = in_skill_obj->unit();
  ns_unit::unit* target = in_skill_obj->unit_target_battle();
  const ns_skill::skill_info* skill = in_skill_obj->skill_info_battle();
  if (!from || !target || !skill) return E::hurt_result::FAIL;
  return ns_unit::util_hurt::instance().hurt_skill(from, target, skill, in_command_defense, in_need_critical,
                                                   in_is_dodge_succ);
}

// Applies the damage and then announces it. A dodge sends its own state event and stops before the
// shake and the sound; other results, FAIL included, get both. A draw hit reports battle_lose for
// the hitting team, while an ordinary one sends TURN_RESULT_DAMAGE for NORMAL and CRITICAL alone.
E::hurt_result util_impact::hit(team_type in_team, E::command_type in_command_defense, bool in_need_critical,
                                bool in_is_dodge_succ, bool in_is_draw_damage) {
  const E::hurt_result result =
      hurt(skill_obj_controller(in_team), in_command_defense, in_need_critical, in_is_dodge_succ);
  ns_unit::unit_mgr::instance().move_unit_base(static_cast<int>(in_team), E::UNIT_MOVE_TIME_BATTLE_RESULT, 0.0f,
                                               E::UNIT_MOVE_TIME_BATTLE_RESULT);
  auto& events = ns_battle::battle_event_mgr::instance();
  if (result == E::hurt_result::DODGE) {
    events.dispatch_state_refresh(E::state::TURN_RESULT_DODGE, team_type::NONE);
    return result;
  }
  shake_after_hit();
  play_explosion_sound();
  if (in_is_draw_damage) {
    ns_skill_obj::skill_obj_mgr::instance().dispatch_battle_lose(static_cast<int>(in_team));
  } else if (result == E::hurt_result::NORMAL || result == E::hurt_result::CRITICAL) {
    events.dispatch_state_refresh(E::state::TURN_RESULT_DAMAGE, in_team);
  }
  return result;
}

// Starts the flight and schedules hit for the moment it ends. The return value tells whether the
// team has a skill object controller, not whether the hit landed. Without one the delayed hit
// still runs, hurt returns FAIL and in_after is called with it.
bool util_impact::impact(team_type in_team, E::command_type in_command_defense, bool in_need_critical,
                         bool in_is_dodge_succ, bool in_is_draw_damage, std::function<void(E::hurt_result)> in_after) {
  auto* c = skill_obj_controller(in_team);
  auto* target_util =
      ns_battle::battle_mgr::instance().get_util_team(ns_battle::battle_mgr::get_opponent_team_type(in_team));
  // Flight and delay share this duration, so damage falls as the object arrives. Outside landscape
  // it is halved.
  const float duration = is_landscape() ? E::SKILL_MOVE_DURATION_FOR_DAMAGE : E::SKILL_MOVE_DURATION_FOR_DAMAGE * 0.5f;
  if (c && target_util) c->move_item(target_util->pos_unit_base_hurt(), duration, true);
  // Everything is captured by value because the call outlives this function. The controller is not
  // captured: hit looks it up again by team when the delay ends.
  engine::tween::delayed_call(duration, [in_team, in_command_defense, in_need_critical, in_is_dodge_succ,
                                         in_is_draw_damage, in_after = std::move(in_after)] {
    const E::hurt_result r = hit(in_team, in_command_defense, in_need_critical, in_is_dodge_succ, in_is_draw_damage);
    if (in_after) in_after(r);
  });
  return c != nullptr;
}

bool util_impact::show_explosion(team_type in_team) {
  auto& skill_objs = ns_skill_obj::skill_obj_mgr::instance();
  // Both sides' controllers must be valid, not just the one whose explosion is shown.
  if (!skill_objs.is_skill_obj_controller_valid_battle_all()) return false;
  return ns_effect::effect_mgr::instance().show_explosion(skill_obj_controller(in_team));
}

// --- the common frame ---------------------------------------------------------------------------------------------

void state_turn_result_abstract::execute(state_owner* in_scene, float) {
  // The hold advances by time_elapsed_origin from game_mgr, and the elapsed time passed in is
  // ignored.
  auto* s = as_control(in_scene);
  if (s && advance(game_mgr::instance().time_elapsed_origin(), time_total())) on_done(s);
}

// --- WIN_ATK, DAMAGE --------------------------------------------------------------------------------------------------

void state_turn_result_win_atk::enter(state_owner* in_scene) {
  if (!as_control(in_scene)) return;
  reset_hold();
  auto& info = ns_battle::battle_info_mgr::instance();
  const team_type winner = info.current_turn_battle_result_team_type_win();
  const team_type loser = info.current_turn_battle_result_team_type_lose();
  auto* lost = skill_obj_controller(loser);
  // The explosion needs something to hit, so it is skipped when the loser has no skill object in
  // the battle. The loss is reported either way.
  if (lost && lost->has_item_battle()) util_impact::show_explosion(winner);
  ns_skill_obj::skill_obj_mgr::instance().dispatch_battle_lose(static_cast<int>(loser));
}

void state_turn_result_win_atk::on_done(scene_control_abstract* in_scene) {
  in_scene->change_state(state_type::TURN_RESULT_DAMAGE);
}

void state_turn_result_damage::enter(state_owner* in_scene) {
  if (!as_control(in_scene)) return;
  reset_hold();
  auto& info = ns_battle::battle_info_mgr::instance();
  // The dodge is drawn once, here, and the same answer drives both the damage and the animation,
  // so the two cannot disagree. Without the DODGE command no random number is drawn.
  const E::command_type defense = info.command_type_defense;
  is_dodge_succ_ =
      defense == E::command_type::DODGE && util_mgr_random::instance().is_random_prob_ok(E::DODGE_PROB);
  const team_type winner = info.current_turn_battle_result_team_type_win();
  const team_type loser = info.current_turn_battle_result_team_type_lose();
  // The skill objects are reset from the callback, after the hit, because hurt still reads the
  // unit, target and skill from the controller.
  util_impact::impact(winner, defense, true, is_dodge_succ_, false, [](E::hurt_result) {
    ns_skill_obj::skill_obj_mgr::instance().dispatch_reset_skill_battle();
  });
  if (is_dodge_succ_) {
    // The unit is looked up when the delay ends, so a creature that has gone by then is skipped.
    engine::tween::delayed_call(DODGE_ANI_DELAY, [loser] {
      if (ns_unit::unit* u = alive_unit(loser)) {
        u->ani_dodge();
        u->do_knock_back(KNOCK_BACK);
      }
    });
  }
}

void state_turn_result_damage::on_done(scene_control_abstract*) {
  ns_battle::battle_info_mgr::instance().do_turn_next(team_type::NONE, 0.0f);
}

// --- WIN_DEF ------------------------------------------------------------------------------------------------------

float state_turn_result_win_def::push_ratio(int in_style, bool in_is_landscape) {
  const bool is_unit_style = in_style == static_cast<int>(style::BOOSTER) || in_style == static_cast<int>(style::SLASH);
  const bool is_near = is_unit_style || in_style == static_cast<int>(style::BEAM);
  float q = is_near ? 0.7f : 0.75f;
  if (in_is_landscape && !is_unit_style) q += 0.1f;
  return q;
}

void state_turn_result_win_def::enter(state_owner* in_scene) {
  if (!as_control(in_scene)) return;
  reset_hold();
  auto& info = ns_battle::battle_info_mgr::instance();
  // Both sides are copied before do_turn_change_def_to_atk runs, so the events after that call
  // still name the winner and loser of this clash.
  const team_type winner = info.current_turn_battle_result_team_type_win();
  const team_type loser = info.current_turn_battle_result_team_type_lose();
  auto& mgr = ns_battle::battle_mgr::instance();
  auto* won = skill_obj_controller(winner);
  auto* util_win = mgr.get_util_team(winner);
  auto* util_lose = mgr.get_util_team(loser);
  if (won && util_win && util_lose) {
    // The winner's object stops part of the way from its own base to the loser's. With bases at x
    // -4 and 4 and a ratio of 0.75 it goes to -4 + 8 x 0.75 = 2.
    const float q = push_ratio(won->style_battle(), is_landscape());
    const engine::vec3 a = util_win->pos_unit_base(), b = util_lose->pos_unit_base();
    won->move_item({a.x + (b.x - a.x) * q, a.y + (b.y - a.y) * q, a.z + (b.z - a.z) * q},
                   E::SKILL_MOVE_DURATION_BEFORE_TARGET, true);
  }
  if (ns_unit::unit* u = alive_unit(loser)) u->do_knock_back(state_turn_result_damage::KNOCK_BACK);
  util_impact::show_explosion(winner);
  play_explosion_sound();
  info.do_turn_change_def_to_atk();
  ns_skill_obj::skill_obj_mgr::instance().dispatch_battle_lose(static_cast<int>(loser));
  ns_battle::battle_event_mgr::instance().dispatch_state_refresh(E::state::TURN_RESULT_WIN_DEF, winner);
}

void state_turn_result_win_def::on_done(scene_control_abstract* in_scene) {
  // Ends through the controller's do_turn_end, where the damage and draw states call do_turn_next.
  if (auto* c = in_scene->controller_concrete()) c->do_turn_end(0.0f);
}

void state_turn_result_win_def::exit(state_owner* in_scene) {
  if (!as_control(in_scene)) return;
  // Read on leaving, after enter has called do_turn_change_def_to_atk, so the layer and the split
  // camera follow the attacker as it stands after that change.
  const team_type attack = ns_battle::battle_info_mgr::instance().current_turn_team_type_attack;
  if (auto* c = skill_obj_controller(attack)) c->set_layer_skill_item_battle();
  auto& split = ns_camera::camera_split_mgr::instance();
  split.dispatch_mode_set(static_cast<int>(attack), UNIT_CAMERA_TARGET_SKILL_ING, true);
  split.dispatch_view_target_visible(true);
}

// --- DRAW, DAMAGE_BOTH ------------------------------------------------------------------------------------------------

void state_turn_result_draw::enter(state_owner* in_scene) {
  if (!as_control(in_scene)) return;
  reset_hold();
  util_impact::show_explosion(team_type::MY_TEAM);
  play_explosion_sound();
  auto& skill_objs = ns_skill_obj::skill_obj_mgr::instance();
  // Neither side wins a draw, so the loss is reported for both teams.
  skill_objs.dispatch_battle_lose(static_cast<int>(team_type::MY_TEAM));
  skill_objs.dispatch_battle_lose(static_cast<int>(team_type::ENEMY_TEAM));
  ns_battle::battle_event_mgr::instance().dispatch_state_refresh(E::state::TURN_RESULT_DRAW, team_type::NONE);
}

void state_turn_result_draw::on_done(scene_control_abstract*) {
  ns_battle::battle_info_mgr::instance().do_turn_next(team_type::NONE, 0.0f);
}

void state_turn_result_damage_both::enter(state_owner* in_scene) {
  if (!as_control(in_scene)) return;
  reset_hold();
  util_impact::show_explosion(team_type::MY_TEAM);
  ns_battle::battle_event_mgr::instance().dispatch_state_refresh(E::state::TURN_RESULT_DRAW_DAMAGE, team_type::NONE);
  // A team without a controller counts as not being of the UNIT kind.
  const auto is_unit_kind = [](team_type t) {
    auto* c = skill_obj_controller(t);
    return c && c->obj_type_battle() == static_cast<int>(object_type::UNIT);
  };
  // A double hit allows neither dodge nor critical: this command is passed with both flags false.
  constexpr E::command_type plain = E::command_type::SKILL;
  // Both kinds are read before either hit is applied. When both objects are units, the two hits
  // fall at once, without a flight.
  if (is_unit_kind(team_type::MY_TEAM) && is_unit_kind(team_type::ENEMY_TEAM)) {
    util_impact::hit(team_type::MY_TEAM, plain, false, false, true);
    util_impact::hit(team_type::ENEMY_TEAM, plain, false, false, true);
    return;
  }
  for (team_type t : {team_type::MY_TEAM, team_type::ENEMY_TEAM}) {
    // The opponent's kind decides how a team's hit arrives. If only the player's object is a unit,
    // the player's object flies to its target first, while the enemy's hit falls at once.
    if (is_unit_kind(ns_battle::battle_mgr::get_opponent_team_type(t))) {
      util_impact::hit(t, plain, false, false, true);
    } else {
      util_impact::impact(t, plain, false, false, true, nullptr);
    }
  }
}

void state_turn_result_damage_both::on_done(scene_control_abstract*) {
  ns_battle::battle_info_mgr::instance().do_turn_next(team_type::NONE, 0.0f);
}

void state_turn_result_damage_both::exit(state_owner* in_scene) {
  if (!as_control(in_scene)) return;
  // Two hits may still be using the skill objects, so the impacts get no callback and the reset
  // happens once, when the state is left.
  ns_skill_obj::skill_obj_mgr::instance().dispatch_reset_skill_battle();
}

}  // namespace ns_scene_control
