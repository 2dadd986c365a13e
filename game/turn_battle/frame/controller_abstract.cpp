/*
 * Listens to the battle and game events and turns them into the scene's rules. A unit's death goes
 * from onUnitDead to the rule of its side; an enemy's death raises the kill count and may lead
 * through check_clear to set_clear, while one of the player's may lead to set_fail. What clearing
 * and failing do is left to the derived class. scene_ is the way to the brain and the game data
 * and is null until complete_construction stores it, so the handlers test it before use. dispose
 * leaves the events before it lets the teams go.
 */
#include "game/turn_battle/frame/controller_abstract.h"

#include "engine/core/handle.h"
#include "game/battle/battle_event_mgr.h"
#include "game/battle/battle_mgr.h"
#include "game/battle/global_buff/global_buff_mgr.h"
#include "game/battle/team/team.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/scene/scene_questions.h"
#include "game/core/seam/seam.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/logic_enums.h"
#include "game/turn_battle/frame/scene_ingame.h"
#include "game/turn_battle/frame/util_reward_abstract.h"
#include "game/ui/popup/popup_mgr.h"

namespace ns_scene_ingame {

namespace {
// The scene index whose team-wide buffs a battle refreshes.
constexpr int GLOBAL_BUFF_SCENE_INDEX = 20;
}  // namespace

// The scene is not kept here. scene_ stays null until complete_construction stores it, so brain()
// and game_data() return null up to then.
controller_abstract::controller_abstract(scene_ingame_abstract* in_scene) : CustomCallback(true) { (void)in_scene; }

// Defined here and not in the header, because the unique_ptr member needs the full type of
// util_reward_abstract to delete it, and the header only declares that class.
controller_abstract::~controller_abstract() = default;

// The order counts: the base step runs while scene_ is still null, and the events are joined last,
// so a handler that fires finds the scene in place.
void controller_abstract::complete_construction(scene_ingame_abstract* in_scene) {
  CustomCallback::complete_construction();
  scene_ = in_scene;
  add_event();
}

brain_abstract* controller_abstract::brain() const { return scene_ ? scene_->brain() : nullptr; }
game_data_abstract* controller_abstract::game_data() const { return scene_ ? scene_->game_data() : nullptr; }

std::string controller_abstract::str_exit_title() const { return lang_mgr::instance().get_text("EXIT"); }
std::string controller_abstract::str_exit_desc() const { return lang_mgr::instance().get_text("EXIT_CONFIRM"); }

// Setting the count to 0 also gives it a value; before this enemy_kill_count() reports -1. The
// scene may not be stored yet, so nothing here may rely on scene_.
void controller_abstract::init() {
  ns_battle::battle_mgr::instance().init_team();
  set_enemy_kill_count(0);
}

// When the base refuses, no handler is added. Each handler added below needs its twin in
// remove_event, or the event would keep pointing at a controller that is gone.
bool controller_abstract::add_event() {
  if (!CustomCallback::add_event()) return false;
  auto& battle = ns_battle::battle_event_mgr::instance();
  battle.event_unit_dead.add(this, &controller_abstract::onUnitDead);
  battle.event_battle_restart.add(this, &controller_abstract::onBattleRestart);
  auto& game = game_event_mgr::instance();
  // onGameStart, onGiveup and onTouchBackBtn are virtual, so the call through the member pointer
  // reaches the derived class's override even though the base's name is registered.
  game.event_game_start.add(this, &controller_abstract::onGameStart);
  game.event_giveup.add(this, &controller_abstract::onGiveup);
  game.event_touch_back_btn.add(this, &controller_abstract::onTouchBackBtn);
  game.event_reward_obj_make.add(this, &controller_abstract::onRewardObjMake);
  game.event_reward_obj_remove.add(this, &controller_abstract::onRewardObjRemove);
  game.event_reward_obj_collect.add(this, &controller_abstract::onRewardObjCollect);
  game.event_bgm_set.add(this, &controller_abstract::onBgmSet);
  return true;
}

bool controller_abstract::remove_event() {
  if (!CustomCallback::remove_event()) return false;
  auto& battle = ns_battle::battle_event_mgr::instance();
  battle.event_unit_dead.remove(this, &controller_abstract::onUnitDead);
  battle.event_battle_restart.remove(this, &controller_abstract::onBattleRestart);
  auto& game = game_event_mgr::instance();
  game.event_game_start.remove(this, &controller_abstract::onGameStart);
  game.event_giveup.remove(this, &controller_abstract::onGiveup);
  game.event_touch_back_btn.remove(this, &controller_abstract::onTouchBackBtn);
  game.event_reward_obj_make.remove(this, &controller_abstract::onRewardObjMake);
  game.event_reward_obj_remove.remove(this, &controller_abstract::onRewardObjRemove);
  game.event_reward_obj_collect.remove(this, &controller_abstract::onRewardObjCollect);
  game.event_bgm_set.remove(this, &controller_abstract::onBgmSet);
  return true;
}

// The answer of remove_event is ignored, so the teams are disposed even if the events had already
// been left.
void controller_abstract::dispose() {
  remove_event();
  ns_battle::battle_mgr::instance().dispose_team();
}

bool controller_abstract::reset() {
  reset_complete_reward();
  set_enemy_kill_count(0);
  enemy_unit_dead_data_.reset();
  return true;
}

// A reward helper belongs to the scenes that drop rewards; the turn battle has none.
void controller_abstract::set_util_reward(std::unique_ptr<util_reward_abstract> in_util_reward) {
  util_reward_ = std::move(in_util_reward);
}
// The reward calls accept a missing helper: the two resets then return false and the event
// handlers do nothing.
bool controller_abstract::reset_reward() { return util_reward_ && util_reward_->reset(); }
bool controller_abstract::reset_complete_reward() { return util_reward_ && util_reward_->reset_complete_items(); }
void controller_abstract::onRewardObjMake(ns_reward::reward_enum::type in_type, int in_index, engine::vec2 in_pos,
                                          bool in_is_auto) {
  if (util_reward_) util_reward_->make_reward_obj(in_type, in_index, in_pos, 0.0f, in_is_auto, false);
}
void controller_abstract::onRewardObjRemove(ns_reward::reward_enum::type in_type, int in_index) {
  if (util_reward_) util_reward_->remove_item(in_type, in_index);
}
void controller_abstract::onRewardObjCollect() {
  if (util_reward_) util_reward_->collect_all();
}

bool controller_abstract::refresh_game_data_after_global_buff_setting() {
  auto* data = game_data();
  return data && data->refresh_after_global_buff_setting();
}

bool controller_abstract::reset_team(team_type in_team) {
  auto* team = ns_battle::battle_mgr::instance().get_team(in_team);
  return team && team->reset();
}

// Deaths outside a running battle are dropped, so they neither count as kills nor decide the
// result. A team number other than the two sides is ignored.
void controller_abstract::onUnitDead(const ns_unit::unit_dead_data& in_dead_data) {
  if (!scene_ || !game_info_mgr::instance().is_battle_ing()) return;
  if (in_dead_data.team == static_cast<int>(team_type::ENEMY_TEAM)) {
    enemy_unit_dead(&in_dead_data);
  } else if (in_dead_data.team == static_cast<int>(team_type::MY_TEAM)) {
    my_unit_dead(&in_dead_data);
  }
}

void controller_abstract::onBattleRestart() {
  if (scene_) scene_->next_stage(false, true);
}

void controller_abstract::onBgmSet() {
  if (scene_) scene_->refresh_sound();
}

// The count goes up before check_clear because is_clear refuses a count of 0. With a single enemy,
// its death moves the count from 0 to 1, and only then can an empty enemy side pass as a clear.
// The reward step is skipped when check_clear returns true.
bool controller_abstract::enemy_unit_dead(const ns_unit::unit_dead_data* in_dead_data) {
  if (!in_dead_data) return false;
  set_enemy_kill_count(enemy_kill_count() + 1);
  enemy_unit_dead_data_ = *in_dead_data;
  add_mission_hunt(in_dead_data->is_boss);
  if (!check_clear()) take_dead_reward(in_dead_data);
  return true;
}

bool controller_abstract::add_mission_hunt(bool) {
  // Only the GAME scene counts hunts; its missions and quests count them there.
  return ns_seam::ask<ns_scene::scene_questions>().is_current_scene_normal();
}

bool controller_abstract::my_unit_dead(const ns_unit::unit_dead_data* in_dead_data) {
  if (!in_dead_data || !is_failed(true)) return false;
  return set_fail();
}

// Failing takes precedence: if is_failed(false) holds, the battle is not cleared even when no
// enemy is left. The result is that of set_clear, so a refusal there also reads as not cleared.
bool controller_abstract::check_clear() {
  auto* b = brain();
  if (!b || !b->is_battle_mode() || is_failed(false) || !is_clear(false)) return false;
  return set_clear();
}

bool controller_abstract::check_fail() { return is_failed(true) ? set_fail() : false; }

// A kill is required first, so an enemy team that is still empty at the start, with the count at 0
// or unset at -1, does not count as beaten. A missing enemy team is no clear either.
bool controller_abstract::is_clear(bool in_is_include_dead_ing_unit) const {
  if (enemy_kill_count() <= 0) return false;
  auto* enemy = ns_battle::battle_mgr::instance().team_enemy();
  if (!enemy) return false;
  return enemy->get_alive_unit_count(in_is_include_dead_ing_unit, true) <= 0;
}

void controller_abstract::onTouchBackBtn() {
  if (game_mgr::instance().did_quit() || is_result_mode()) return;
  auto& popups = ns_popup::popup_mgr::instance();
  if (popups.is_result_popup_showing()) return;
  // A second press of the back key while the question is open counts as the answer no: the pause
  // is lifted and the popup hidden.
  if (popups.is_show(ns_popup::popup_enum::index::EXIT_CONFIRM)) {
    onExitNo();
    popups.hide(ns_popup::popup_enum::index::EXIT_CONFIRM, true, false);
    return;
  }
  // The popup may outlive the controller (the scene changes while it is open).
  engine::ref<controller_abstract> self(this);
  logic::enums::callback yes = [self] {
    if (self) self->onExitYes();
  };
  logic::enums::callback no = [self] {
    if (self) self->onExitNo();
  };
  popups.show_using_params(ns_popup::popup_enum::index::EXIT_CONFIRM,
                           {str_exit_title(), str_exit_desc(), lang_mgr::instance().get_text("YES"), obj(std::move(yes)),
                            obj(std::move(no))});
}

void controller_abstract::onExitYes() { game_mgr::instance().quit(); }

void controller_abstract::onExitNo() { game_info_mgr::instance().set_is_pause(false); }

bool controller_abstract::refresh_global_buff(bool) {
  auto& buffs = ns_global_buff::global_buff_mgr::instance();
  // A side whose refresh returns false has its buffs reset. The enemy's refresh returns false
  // every time, so its buffs are cleared on each call, while the player's are reset only if
  // refresh_all fails or there is no scene.
  for (team_type t : {team_type::MY_TEAM, team_type::ENEMY_TEAM})
    if (!refresh_global_buff_internal(t)) buffs.reset(static_cast<int>(t));
  // The game data is refreshed after both sides are settled, so it works from the new buffs, and
  // the need for a refresh is cleared last.
  if (auto* data = game_data()) data->refresh_after_global_buff_setting();
  buffs.set_need_refresh(false);
  return true;
}

bool controller_abstract::refresh_global_buff_internal(team_type in_team) {
  if (in_team == team_type::NONE || !scene_) return false;
  // The enemy's team-wide buffs stand only in a player-versus-player scene, which the game has none of.
  if (in_team == team_type::ENEMY_TEAM) return false;
  return ns_global_buff::global_buff_mgr::instance().refresh_all(GLOBAL_BUFF_SCENE_INDEX, static_cast<int>(in_team),
                                                                  true, scene_->is_first_game_in_this_session());
}

}  // namespace ns_scene_ingame
