/*
 * Carries a maze run from stage to stage: it pays out a cleared stage, ends a lost run, applies
 * the chosen reward and turns stage numbers into kinds, chapters and labels. Calls enter through
 * the manager singleton, which hands them to its helpers; those share the stage record, pets,
 * party and capsules. A clear builds its result before the stage counter moves, then copies HP and
 * MP into the pet records, queues the write, reports the ranking and opens the result popup. A
 * loss reports the ranking first, because the reset that follows wipes the stage it needs.
 */
#include "game/scenes/maze/dungeon_maze_mgr.h"

#include <algorithm>
#include <cmath>

#include "game/battle/battle_mgr.h"
#include "game/battle/capsule/capsule_info_mgr.h"
#include "game/battle/team/team.h"
#include "game/collection/party/party_info.h"
#include "game/collection/trainer/trainer_info.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/log_mgr.h"
#include "game/core/seam/seam.h"
#include "game/core/text/util_mgr_format.h"
#include "game/core/trace/event_trace.h"
#include "game/core/util_mgr.h"
#include "game/net_save/save_data/save_data_mgr.h"
#include "game/scenes/core/scene_mgr.h"
#include "game/scenes/maze/dungeon_maze_info_mgr.h"
#include "game/scenes/maze/maze_ranking.h"
#include "game/ui/notice/notice.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/ui/sound/sound_helper.h"
#include "game/units/pet/pet_info.h"
#include "game/units/pet/pet_stores.h"
#include "game/units/unit/unit_play_data.h"

CM_DECLARE_SEAM(ns_dungeon_maze::maze_ranking_questions)

namespace ns_dungeon_maze {

namespace {

using E = dungeon_maze_enum;
using team_type = ns_team::team_enum::team_type;
using scene_type = ns_scene::scene_enum::type;

dungeon_maze_info_mgr& record() { return dungeon_maze_info_mgr::instance(); }

ns_team::team_abstract* my_team() { return ns_battle::battle_mgr::instance().get_team(team_type::MY_TEAM); }

// Every battle data entry of the player's side, in order.
template <class F>
void for_each_my_play_data(F&& in_fn) {
  auto* team = my_team();
  if (!team) return;
  for (int i = 0; i < team->unit_play_data_count(); ++i)
    if (auto* d = team->get_unit_play_data_using_order(i)) in_fn(*d);
}

// Every record, written at a stage change (a clear, a reward). The writes
// of the earlier stage change are waited for first, and these are queued
// without waiting: the disk works while the next stage is fought, stages
// played faster than the disk never pile up in the write queue, and a run
// that ends without warning loses at most the stage under way (its clear
// may still be on its way to the disk; the one before it is there).
bool save_all() {
  auto* saves = ns_save_data::save_data_mgr::instance();
  if (!saves) return false;
  // The outcome of the flush is kept in a variable and tested last: put first in the &&, a failed
  // flush would skip the new write altogether.
  const bool earlier = saves->flush();
  return saves->save_local_all() && earlier;
}

// The end of a run is on disk before the player is taken anywhere else: a
// lost run never comes back after a restart.
bool save_all_now() {
  auto* saves = ns_save_data::save_data_mgr::instance();
  if (!saves) return false;
  // Queue first, then wait: flushing before the save would leave this very write still pending on
  // return. The flush runs even if the save reported a failure.
  const bool ok = saves->save_local_all();
  return saves->flush() && ok;
}

const char* stage_type_name(E::stage_type in_type) {
  switch (in_type) {
    case E::stage_type::NORMAL: return "NORMAL";
    case E::stage_type::ELITE: return "ELITE";
    case E::stage_type::BOSS: return "BOSS";
    default: return "NONE";
  }
}

const char* reward_type_name(E::reward_type in_type) {
  switch (in_type) {
    case E::reward_type::HP_ADD: return "HP_ADD";
    case E::reward_type::MP_ADD: return "MP_ADD";
    case E::reward_type::REBIRTH: return "REBIRTH";
    case E::reward_type::CAPSULE_ADD: return "CAPSULE_ADD";
    default: return "NONE";
  }
}

void trace_stage(std::string_view in_event, int in_stage) {
  ns_trace::emit(in_event, [&] {
    return engine::json::ordered{{"stage", in_stage},
                                 {"type", stage_type_name(dungeon_maze_mgr::get_stage_type(in_stage))}};
  });
}

}  // namespace

// --- dungeon_maze_data_result --------------------------------------------------------------------------------

dungeon_maze_data_result::dungeon_maze_data_result(battle_result in_result, E::stage_type in_stage_type)
    : result_(in_result), stage_type_(in_stage_type) {
  trainer_data_result_.init();
}

void dungeon_maze_data_result::add_trainer_result_data(int in_exp_add, int in_exp_new) {
  trainer_data_result_.set_exp_add(in_exp_add);
  trainer_data_result_.set_exp_new(in_exp_new);
}

// The list index is the key by which the result popup later finds the pet again, so it has to be
// unique. The team is fixed to the player's.
bool dungeon_maze_data_result::add_pet_result_data(int in_list_index, int in_exp_add, bool in_did_levelup) {
  if (in_list_index < 0 || get_pet_result_data(in_list_index)) return false;
  ns_unit::unit_play_result_data d(team_type::MY_TEAM, in_list_index);
  d.init();
  d.set_exp_add(in_exp_add);
  d.set_did_levelup(in_did_levelup);
  pet_result_list_.push_back(d);
  return true;
}

// Linear search by list index. The pointer leads into the vector, so a later add_pet_result_data
// may move the entries and leave it dangling; use it at once.
const ns_unit::unit_play_result_data* dungeon_maze_data_result::get_pet_result_data(int in_list_index) const {
  for (const auto& d : pet_result_list_)
    if (d.list_index() == in_list_index) return &d;
  return nullptr;
}

// --- util_result -----------------------------------------------------------------------------------------------

bool util_result::set_clear() {
  // Read before the counter moves: the result needs the kind of the stage just cleared, and the
  // trace its number. Clearing stage 10 builds a BOSS result, stores 11 as the current stage,
  // ranks 11 and traces 10.
  const int stage = record().current_stage();
  auto data = make_result_data(record().current_stage_type());
  record().set_current_stage(stage + 1);
  // By now make_result_data has added the experience and applied level-ups, so the HP and MP
  // copied here are those after the level-up.
  save_current_data();
  set_ranking();
  trace_stage("maze_clear", stage);
  // The return value tells whether the popup opened; the clear itself is already recorded by then,
  // so a false must not lead to a second call.
  return dungeon_maze_mgr::instance().show_result_win(std::move(data));
}

bool util_result::set_fail() {
  const int stage = record().current_stage();
  // Must come before reset_info, which puts the current stage back to the start; ranked after it,
  // the run would count as one lost there. The local copy of the stage serves the trace for the
  // same reason.
  set_ranking();
  dungeon_maze_mgr::instance().reset_info();
  ns_sound::sound_helper::instance().play_effect_result_lose();
  trace_stage("maze_fail", stage);
  return true;
}

std::shared_ptr<dungeon_maze_data_result> util_result::make_result_data(E::stage_type in_stage_type) {
  auto data = std::make_shared<dungeon_maze_data_result>(ns_battle::battle_enum::battle_result::WIN, in_stage_type);
  make_result_data_trainer(*data);
  make_result_data_pet(*data);
  return data;
}

bool util_result::make_result_data_trainer(dungeon_maze_data_result& io_data_result) {
  auto& trainers = ns_trainer::trainer_info_mgr_my::instance();
  const auto& item = trainers.item();
  if (!item) return false;
  item->set_exp(item->exp() + E::TRAINER_EXP_ADD_CLEAR);
  trainers.save(false, false);
  io_data_result.add_trainer_result_data(E::TRAINER_EXP_ADD_CLEAR, item->exp());
  return true;
}

bool util_result::make_result_data_pet(dungeon_maze_data_result& io_data_result) {
  if (!my_team()) return false;
  for_each_my_play_data([&](ns_unit::unit_play_data& d) {
    // Fallen pets earn nothing and get no row in the result. An entry without a pet record is
    // skipped as well.
    if (!d.is_alive()) return;
    auto pet = d.pet_info();
    if (!pet) return;
    const int exp = get_exp_add_pet(&d);
    // The level is compared around set_exp, so a gain worth several levels still gives a single
    // do_levelup call and one mark. That call updates the live battle entry, as the experience
    // goes to the pet's record.
    const int lv_before = pet->lv();
    pet->set_exp(pet->exp() + exp);
    const bool did_levelup = pet->lv() > lv_before;
    if (did_levelup) d.do_levelup();
    io_data_result.add_pet_result_data(d.list_index(), exp, did_levelup);
  });
  return true;
}

// A pet that fought and defeated two enemies gets 10 + 3 * 2 = 16. The did_battle test comes
// first, so a kill count on an entry that did not fight is ignored.
int util_result::get_exp_add_pet(const ns_unit::unit_play_data* in_unit_play_data) const {
  if (!in_unit_play_data) return -1;
  if (!in_unit_play_data->did_battle()) return E::PET_EXP_ADD_ENTRY;
  const int kills = in_unit_play_data->kill_count();
  return E::PET_EXP_ADD_BATTLE + (kills > 0 ? E::PET_EXP_ADD_KILL * kills : 0);
}

bool util_result::save_current_data() {
  set_pet_data();
  return save_all();
}

// Copies the live battle values into the pets' records, since the records are what gets written.
// Fallen pets are included, unlike in the experience step, so their state is stored too. False
// means there was no pet to copy.
bool util_result::set_pet_data() {
  bool any = false;
  for_each_my_play_data([&](ns_unit::unit_play_data& d) {
    auto pet = d.pet_info();
    if (!pet) return;
    pet->set_hp_backup(d.hp());
    pet->set_hp_max_backup(d.hp_max());
    pet->set_mp_backup(d.mp());
    pet->set_mp_max_backup(d.mp_max());
    any = true;
  });
  return any;
}

bool util_result::set_ranking() {
  const int stage = record().current_stage();
  // A stage below the recorded last stage is not sent, an equal one is. With a last stage of 12, a
  // loss at 9 stops here, while 12 or 13 goes to the ranking.
  if (stage < record().last_stage()) return false;
  return ns_seam::ask<maze_ranking_questions>().ranking_maze_set(stage);
}

// --- util_reward -----------------------------------------------------------------------------------------------

bool util_reward::take_reward(E::reward_type in_reward_type, int in_value) {
  if (in_value <= 0) return false;
  bool ok = false;
  switch (in_reward_type) {
    case E::reward_type::CAPSULE_ADD: ok = do_capsule_add(in_value); break;
    case E::reward_type::MP_ADD: ok = do_mp_add(in_value); break;
    case E::reward_type::HP_ADD: ok = do_hp_add(in_value); break;
    // REBIRTH ends up here too, because it needs a chosen pet; it goes through do_rebirth instead.
    // show_fail_msg returns false, so one return both shows the notice and refuses the reward.
    default: return show_fail_msg(result::UNKNOWN);
  }
  if (!ok) return false;
  do_save();
  ns_trace::emit("maze_reward", [&] {
    return engine::json::ordered{{"type", reward_type_name(in_reward_type)}, {"value", in_value}};
  });
  game_event_mgr::instance().dispatch_reward_select_succ();
  return true;
}

bool util_reward::do_hp_add(int in_value) {
  bool any = false;
  for_each_my_play_data([&](ns_unit::unit_play_data& d) {
    if (!d.is_alive()) return;
    d.add_hp_ratio(static_cast<float>(in_value), false);
    any = true;
  });
  return any;
}

bool util_reward::do_mp_add(int in_value) {
  bool any = false;
  for_each_my_play_data([&](ns_unit::unit_play_data& d) {
    if (!d.is_alive()) return;
    d.add_mp_ratio(static_cast<float>(in_value));
    any = true;
  });
  return any;
}

bool util_reward::do_capsule_add(int in_value) {
  auto& capsules = ns_capsule::capsule_info_mgr::instance();
  capsules.set_count(capsules.count() + in_value);
  save_all();
  return true;
}

// The counterpart of the HP and MP rewards, which skip the fallen: here a living pet is refused.
// Unlike take_reward, success raises no reward event; the reward popup does that when it hears of
// the revival.
bool util_reward::do_rebirth(ns_unit::unit_play_data* in_unit_play_data, int in_value) {
  if (!in_unit_play_data || in_value <= 0 || in_unit_play_data->is_alive()) return false;
  if (!in_unit_play_data->do_rebirth(static_cast<float>(in_value))) return false;
  do_save();
  ns_trace::emit("maze_reward", [&] {
    return engine::json::ordered{{"type", reward_type_name(E::reward_type::REBIRTH)}, {"value", in_value}};
  });
  return true;
}

bool util_reward::do_save() {
  // The reward reaches the pets' records before they are written, so a
  // restart before the next clear keeps it.
  if (auto* r = dungeon_maze_mgr::instance().get_util_result()) r->set_pet_data();
  return save_all();
}

bool util_reward::set_fail(result in_result) {
  show_fail_msg(in_result);
  return false;
}

bool util_reward::show_fail_msg(result /*in_result*/) {
  ns_notice::notice_mgr::instance().show_error_notice("ERROR_NONE");
  return false;
}

// --- util_bg ---------------------------------------------------------------------------------------------------

int util_bg::find_bg_index(int in_chapter) const {
  if (in_chapter <= 0) return -1;
  // Chapter 7 gives (7 - 1) / 2 = 3, then 3 % 3 + 1 = 1, the first background again.
  const int n = (in_chapter - 1) / 2;
  return n % 3 + 1;
}

// --- dungeon_maze_mgr ------------------------------------------------------------------------------------------

dungeon_maze_mgr& dungeon_maze_mgr::instance() {
  static dungeon_maze_mgr inst;
  return inst;
}

dungeon_maze_mgr::dungeon_maze_mgr()
    : util_result_(std::make_unique<util_result>()),
      util_reward_(std::make_unique<util_reward>()),
      util_bg_(std::make_unique<util_bg>()) {}

dungeon_maze_mgr::stage_type dungeon_maze_mgr::get_stage_type(int in_stage) {
  // Stage 20 is a multiple of both intervals; the elite test excludes boss stages, so 15 is an
  // elite and 20 a boss.
  if (is_boss_battle(in_stage)) return stage_type::BOSS;
  if (is_elite_battle(in_stage)) return stage_type::ELITE;
  return stage_type::NORMAL;
}

bool dungeon_maze_mgr::convert_to_chapter(int in_stage, int& out_chapter, int& out_stage_in_chapter) {
  if (in_stage <= 0) {
    out_chapter = 0;
    out_stage_in_chapter = 0;
    return false;
  }
  // Shifting by one keeps the last stage inside its chapter: stage 20 gives 19 / 10 + 1 = 2, and
  // the remainder 0 below becomes 10, so it reads 2-10. Stage 21 gives 3-1.
  out_chapter = (in_stage - 1) / E::STAGE_MAX_IN_CHAPTER + 1;
  out_stage_in_chapter = in_stage % E::STAGE_MAX_IN_CHAPTER;
  if (out_stage_in_chapter == 0) out_stage_in_chapter = E::STAGE_MAX_IN_CHAPTER;
  return true;
}

bool dungeon_maze_mgr::convert_to_stage(int in_chapter, int in_stage_in_chapter, int& out_stage) {
  // The chapter bound is tested before the multiplication, so the result stays within STAGE_MAX.
  // Chapter 3, stage 4 gives 2 * 10 + 4 = 24, the inverse of convert_to_chapter.
  if (in_chapter <= 0 || in_stage_in_chapter < 1 || in_stage_in_chapter > E::STAGE_MAX_IN_CHAPTER ||
      in_chapter > E::STAGE_MAX / E::STAGE_MAX_IN_CHAPTER) {
    out_stage = 0;
    return false;
  }
  out_stage = (in_chapter - 1) * E::STAGE_MAX_IN_CHAPTER + in_stage_in_chapter;
  return true;
}

std::string dungeon_maze_mgr::str_chapter(int in_chapter) const {
  if (in_chapter <= 0) return {};
  const auto* scenes = ns_scene::scene_mgr::instance();
  std::string name = scenes ? scenes->str_name(scene_type::DUNGEON_MAZE) : std::string();
  if (name.empty()) name = lang_mgr::instance().get_text("DUNGEON_MAZE");
  return name + " " + util_mgr_format::instance().str_num(in_chapter);
}

std::string dungeon_maze_mgr::str_stage(int in_stage, bool in_is_only_num) const {
  int chapter = 0, in_chapter = 0;
  if (!convert_to_chapter(in_stage, chapter, in_chapter)) return {};
  const auto& f = util_mgr_format::instance();
  const std::string head = in_is_only_num ? f.str_num(chapter) : str_chapter(chapter);
  return head + "-" + f.str_num(in_chapter);
}

int dungeon_maze_mgr::get_pet_start_lv() const {
  return get_pet_start_lv(ns_trainer::trainer_info_mgr_my::instance().lv());
}

int dungeon_maze_mgr::get_pet_start_lv(int in_trainer_lv) {
  // Tested from the highest threshold down, so the first match is the best level the trainer has
  // earned.
  if (in_trainer_lv >= E::TRAINER_LV_PET_START_LV_5) return 5;
  if (in_trainer_lv >= E::TRAINER_LV_PET_START_LV_4) return 4;
  if (in_trainer_lv >= E::TRAINER_LV_PET_START_LV_3) return 3;
  if (in_trainer_lv < E::TRAINER_LV_PET_START_LV_2) return 1;
  return 2;
}

int dungeon_maze_mgr::find_bg_index(int in_chapter) const {
  return util_bg_ ? util_bg_->find_bg_index(in_chapter) : -1;
}

bool dungeon_maze_mgr::is_data_exist() const {
  // A run still on its first stage does not count, nor does one without pets or with an empty maze
  // party. Both the start-up's question about a saved run and the check for a run lost by a
  // restart rest on this.
  if (record().current_stage() < 2) return false;
  if (ns_unit::pet::pet_info_mgr_dungeon_maze_my::instance().count() < 1) return false;
  return ns_party::party_info_mgr_my::instance().get_count_equip(scene_type::DUNGEON_MAZE) > 0;
}

bool dungeon_maze_mgr::set_clear() { return util_result_ && util_result_->set_clear(); }

bool dungeon_maze_mgr::set_fail() { return util_result_ && util_result_->set_fail(); }

// Everything is reset in memory first and then written in one go, with the write waited for.
// Callers that still need the stage must read it before this call.
bool dungeon_maze_mgr::reset_info() {
  ns_unit::pet::pet_info_mgr_dungeon_maze_my::instance().reset();
  ns_party::party_info_mgr_my::instance().reset(scene_type::DUNGEON_MAZE);
  ns_capsule::capsule_info_mgr::instance().reset();
  record().set_current_stage(E::STAGE_START);
  save_all_now();
  return true;
}

bool dungeon_maze_mgr::show_result_win(std::shared_ptr<dungeon_maze_data_result> in_data_result) {
  if (!in_data_result) return false;
  // The popup takes the object out as the same shared_ptr type, at position 0; changing either
  // here means changing dungeon_maze_result_win::set_info too.
  return ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::DUNGEON_MAZE_RESULT_WIN,
                                              util_mgr::instance().make_obj_list({obj(std::move(in_data_result))}));
}

bool dungeon_maze_mgr::show_reward_trainer_battle() {
  return ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::DUNGEON_MAZE_REWARD_TRAINER_BATTLE,
                                              nullptr);
}

bool dungeon_maze_mgr::take_reward(reward_type in_reward_type, int in_value) {
  return util_reward_ && util_reward_->take_reward(in_reward_type, in_value);
}

bool dungeon_maze_mgr::take_reward_rebirth(ns_unit::unit_play_data* in_unit_play_data, int in_value) {
  return util_reward_ && util_reward_->do_rebirth(in_unit_play_data, in_value);
}

bool dungeon_maze_mgr::dispatch_stage_refresh() { return event_stage_refresh.raise(); }

bool dungeon_maze_mgr::dispatch_result_popup_hide_succ(stage_type in_stage_type) {
  return event_result_popup_hide_succ.raise(static_cast<int>(in_stage_type));
}

// Raised by a reward row; the popup listens, casts the integer back to the enum and applies the
// reward.
bool dungeon_maze_mgr::dispatch_reward_select(reward_type in_reward_type) {
  return event_reward_select.raise(static_cast<int>(in_reward_type));
}

}  // namespace ns_dungeon_maze
