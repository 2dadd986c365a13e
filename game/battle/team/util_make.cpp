/*
 * Fills each side of a battle and turns queued make data into placed units. The queue fillers run
 * first: each picks its creature, gives it play data, queues its make data on the team and, where
 * the battle calls for one, sets a trainer. make_unit later takes one piece of that make data and
 * brings the unit onto the field. The player's side reads its existing party and records, while
 * the enemy side goes by scene type, rebuilds its record store and writes its own party. Shared
 * state lives in the singletons: battle_info_mgr carries the party slots and the enemy trainer
 * index, and the stores own the enemy records.
 */
#include "game/battle/team/util_make.h"

#include <cmath>

#include "game/battle/stage_run_questions.h"
#include "game/battle/battle_info_mgr.h"
#include "game/battle/battle_mgr.h"
#include "game/units/rules/property/property_mgr.h"
#include "game/battle/team/team.h"
#include "game/battle/team/util_team.h"
#include "game/battle/trainer/trainer.h"
#include "game/core/enums/scene_enum.h"
#include "game/core/random/util_mgr_random.h"
#include "game/core/scene/scene_questions.h"
#include "game/core/seam/seam.h"
#include "game/units/pet/local_data.h"
#include "game/units/pet/party_questions.h"
#include "game/units/pet/pet.h"
#include "game/units/pet/pet_data.h"
#include "game/units/pet/pet_info.h"
#include "game/units/pet/pet_mgr.h"
#include "game/units/pet/pet_stores.h"
#include "game/units/skill/skill_mgr.h"
#include "game/units/stat/maze_run_questions.h"
#include "game/units/unit/unit.h"
#include "game/units/unit/unit_list.h"
#include "game/units/unit/unit_make_data.h"
#include "game/units/unit/unit_mgr.h"
#include "game/units/unit/unit_play_view.h"

CM_DECLARE_SEAM(ns_battle::stage_run_questions)

namespace ns_team {

using ns_unit::unit;
using team_type = team_enum::team_type;
using scene_type = ns_scene::scene_enum::type;

namespace {
// The lower bound is tested first, so if in_max is below in_min, a value at or above in_min comes
// out as in_max: 5 within 1..0 gives 0. The level checks in the make methods rely on this to
// notice an empty level range.
int clamp_int(int in_value, int in_min, int in_max) {
  if (in_value < in_min) return in_min;
  if (in_value > in_max) return in_max;
  return in_value;
}

// ceil(in_value x 0.5) for the level halving rules, in single precision.
int ceil_half(int in_value) { return static_cast<int>(std::ceil(static_cast<float>(in_value) * 0.5f)); }

// An enemy creature's skill level, the stage battle's and the maze's: half
// its level, rounded up, within the skill table.
int enemy_skill_lv(int in_lv) { return clamp_int(ceil_half(in_lv), 1, ns_skill::skill_mgr::instance().lv_max()); }

// The enemy record fielded on the side: its play data and, when it makes a
// valid creature, the creature waiting to be made.
bool field_enemy_pet(team_abstract* in_team, ns_unit::pet::pet_list_abstract* in_list,
                     const ns_unit::pet::pet_info* in_record) {
  // The return value tells that the arguments were usable, not that a creature was queued. Invalid
  // make data is dropped quietly, leaving the side with play data and nothing new in its queue.
  // The record is borrowed for the call, so the caller must keep it alive.
  if (!in_team || !in_list || !in_record) return false;
  in_team->add_unit_play_data(in_record->list_index());
  auto data = in_list->make_normal_data(in_record);
  if (data && data->is_valid()) in_team->add_make_reserved_item(std::move(data));
  return true;
}
}  // namespace

// Stages count from 1 and the tenth stage still belongs to its chapter, hence the +9 and the
// remainder 0 read as 10. Stage 10 gives chapter 1, stage 10; stage 11 gives chapter 2, stage 1.
bool util_dungeon_maze_stage::convert_to_chapter(int in_stage, int& out_chapter, int& out_stage_in_chapter) {
  if (in_stage <= 0) {
    out_chapter = 0;
    out_stage_in_chapter = 0;
    return false;
  }
  out_chapter = (in_stage + 9) / 10;
  out_stage_in_chapter = in_stage % 10 == 0 ? 10 : in_stage % 10;
  return true;
}

// --- one unit ---

unit* util_make_abstract::make_unit(team_abstract* in_team, ns_unit::unit_list_abstract* in_list,
                                    const ns_unit::unit_make_data* in_make_data, bool in_need_reset_detail) const {
  if (!in_team || !in_list || !in_make_data || !in_team->util_team()) return nullptr;
  unit* u = in_list->make_item(in_make_data, true, in_need_reset_detail);
  if (!u) return nullptr;
  // The unit must already have play data here, which is why the queue fillers add it alongside the
  // make data. Without it the unit is neither reset, started nor placed, and the caller gets null.
  auto* play = u->unit_play_data();
  if (!play) return nullptr;
  play->set_did_battle(true);
  u->reset_state();
  ns_unit::unit_mgr::instance().battle_start(u);
  if (ns_seam::ask<ns_scene::scene_questions>().current_battle_scene_type() == scene_type::GAME) {
    in_team->util_team()->refresh_unit_pos(u);
  } else {
    // Off screen: the entrance brings it in.
    const engine::vec2 hide = in_team->util_team()->get_pos_hide_pet();
    u->transform().set_position({hide.x, hide.y, 0.0f});
  }
  return u;
}

// --- the trainer ---

util_make_reserved_abstract::util_make_reserved_abstract()
    : trainer_factory_(std::make_unique<ns_trainer::trainer_factory>()) {}

// Defined here because the header only forward-declares trainer_factory, and unique_ptr needs the
// complete type to delete it.
util_make_reserved_abstract::~util_make_reserved_abstract() = default;

// A negative index means no trainer and returns false before anything is made. The new trainer is
// handed to the team first and then positioned through the side's util, facing the opposing side:
// right for MY_TEAM, left otherwise. It ends up hidden, so something else has to show it.
bool util_make_reserved_abstract::make_trainer(team_abstract* in_team, int in_trainer_index) const {
  if (!trainer_factory_ || !in_team || in_trainer_index < 0) return false;
  util_team_abstract* util = ns_battle::battle_mgr::instance().get_util_team(in_team->team());
  if (!util) return false;
  ns_trainer::trainer* t = trainer_factory_->make(in_team->team(), in_trainer_index);
  if (!t) return false;
  in_team->set_trainer(t);
  util->set_pos_trainer(t);
  t->set_dir(in_team->team() == team_type::MY_TEAM ? game_enum::dir::RIGHT : game_enum::dir::LEFT);
  t->hide();
  return true;
}

// --- my side ---

bool util_make_reserved_my::make(team_abstract* in_team) {
  // The steps run in order and the first failure ends the fill, so a side without a trainer gets
  // no play data and no creature. Play data for the whole party comes before the one queued
  // creature. A failure late in the chain does not undo the earlier steps.
  if (!in_team) return false;
  auto& questions = ns_seam::ask<ns_unit::pet::party_questions>();
  const auto party = questions.current_party_slots(team_type::MY_TEAM);
  if (!party) return false;
  if (!make_trainer(in_team, questions.trainer_index(team_type::MY_TEAM))) return false;
  if (!make_unit_play_data(in_team, *party)) return false;
  return make_pet(in_team, *party);
}

// Slots with a negative slot or list index are empty and skipped; one usable member is enough for
// success. A party of (0, 4), (1, -1), (2, 7) gets play data for list indexes 4 and 7.
bool util_make_reserved_my::make_unit_play_data(team_abstract* in_team,
                                                const std::vector<std::pair<int, int>>& in_party) const {
  bool any = false;
  for (const auto& [slot, list_index] : in_party) {
    if (slot < 0 || list_index < 0) continue;
    if (in_team->add_unit_play_data(list_index)) any = true;
  }
  return any;
}

// The cast checks the list's kind and also turns away a null list. A negative current slot,
// meaning none chosen, falls back to slot 0.
bool util_make_reserved_my::make_pet(team_abstract* in_team, const std::vector<std::pair<int, int>>& in_party) const {
  auto* list = in_team->pet_list();
  if (!dynamic_cast<ns_unit::pet::pet_list_my*>(list)) return false;
  int slot = ns_battle::battle_info_mgr::instance().current_party_slot_my;
  if (slot < 0) slot = 0;
  return make_pet_internal(in_team, list, in_party, slot);
}

bool util_make_reserved_my::make_pet_internal(team_abstract* in_team, ns_unit::pet::pet_list_abstract* in_list,
                                              const std::vector<std::pair<int, int>>& in_party, int in_slot) const {
  if (!in_list) return false;
  // Stays -1 when the slot is not in the party and also when it is there but empty, so one check
  // covers both. The loop does not stop at a match: if a slot is listed twice, the later entry
  // wins.
  int list_index = -1;
  for (const auto& [slot, li] : in_party)
    if (slot == in_slot) list_index = li;
  if (list_index < 0) return false;
  const int scene = static_cast<int>(ns_seam::ask<ns_scene::scene_questions>().current_battle_scene_type());
  // The record is looked up by scene type as well as list index, so the same index can be asked
  // for in different battle scenes. The local variable holds the record while the make data is
  // built from its raw pointer.
  auto record = ns_unit::pet::pet_mgr::instance().get_pet_info(scene, team_type::MY_TEAM, list_index);
  if (!record) return false;
  auto data = in_list->make_normal_data(record.get());
  if (!data || !data->is_valid()) return false;
  return in_team->add_make_reserved_item(std::move(data));
}

// --- the enemy side ---

util_make_reserved_enemy::util_make_reserved_enemy() = default;
// Defined here, where the per-scene makers are complete types; the header only declares them ahead
// of the class that owns them.
util_make_reserved_enemy::~util_make_reserved_enemy() = default;

bool util_make_reserved_enemy::make(team_abstract* in_team) {
  if (!in_team) return false;
  switch (ns_seam::ask<ns_scene::scene_questions>().current_battle_scene_type()) {
    case scene_type::GAME: return make_game(in_team);
    case scene_type::GAME_CONTROL: return make_game_control(in_team);
    case scene_type::DUNGEON_MAZE: return make_dungeon_maze(in_team);
    default: return false;
  }
}

// The per-scene makers are created on first use and kept for later battles. They hold no state of
// their own, so reuse carries nothing over.
bool util_make_reserved_enemy::make_game(team_abstract* in_team) {
  if (!util_make_game_) util_make_game_ = std::make_unique<util_make_reserved_game>();
  return util_make_game_->make(in_team);
}

// The trainer's result is ignored on purpose of flow: a missing or negative trainer index still
// lets the creature be fielded, unlike on the player's side.
bool util_make_reserved_enemy::make_game_control(team_abstract* in_team) {
  make_trainer(in_team, ns_battle::battle_info_mgr::instance().trainer_index_enemy);
  if (!util_make_game_control_) util_make_game_control_ = std::make_unique<util_make_reserved_game_control>();
  return util_make_game_control_->make(in_team);
}

// The maker has to exist before the boss question, which is asked through it. Both branches write
// trainer_index_enemy, so an index left by an earlier battle does not survive into a maze stage
// without a trainer.
bool util_make_reserved_enemy::make_dungeon_maze(team_abstract* in_team) {
  if (!util_make_dungeon_maze_) util_make_dungeon_maze_ = std::make_unique<util_make_reserved_dungeon_maze>();
  auto& info = ns_battle::battle_info_mgr::instance();
  if (util_make_dungeon_maze_->is_boss_battle()) {
    info.trainer_index_enemy = ns_trainer::trainer_enum::INDEX_BRAKKI;
    make_trainer(in_team, ns_trainer::trainer_enum::INDEX_BRAKKI);
  } else {
    info.trainer_index_enemy = -1;
  }
  return util_make_dungeon_maze_->make(in_team);
}

// --- the GAME scene ---

bool util_make_reserved_game::make(team_abstract* in_team) const {
  // True reports that a current region exists; the queue, the play data and the enemy party are
  // left untouched.
  if (!in_team || !dynamic_cast<ns_unit::pet::pet_list_enemy*>(in_team->pet_list())) return false;
  // The stage record's creatures are not fielded in the GAME scene.
  return ns_seam::ask<ns_battle::stage_run_questions>().current_region_exists();
}

// --- the stage battle ---

int util_make_reserved_game_control::find_pet_lv(int /*in_region*/, int in_stage) const {
  // The region plays no part. Stage 7 gives ceil(3.5) = 4, and stage 0 or below is raised to level
  // 1.
  return clamp_int(ceil_half(in_stage), 1, ns_unit::pet::pet_mgr::instance().lv_max());
}

int util_make_reserved_game_control::find_skill_lv(int in_lv) const { return enemy_skill_lv(in_lv); }

bool util_make_reserved_game_control::make_pet(team_abstract* in_team, ns_unit::pet::pet_list_abstract* in_list,
                                               const ns_unit::pet::pet_info* in_record) const {
  return field_enemy_pet(in_team, in_list, in_record);
}

namespace {
// The enemy's party: only the fielded record, in slot 0.
void set_enemy_party(int in_list_index) {
  auto& party = ns_seam::ask<ns_unit::pet::party_questions>();
  // Cleared first so that slots filled for an earlier enemy do not remain beside the new one. The
  // current slot is set to 0 below to match the slot just filled.
  party.reset_party(team_type::ENEMY_TEAM);
  party.party_slot_set(team_type::ENEMY_TEAM, 0, in_list_index);
  ns_battle::battle_info_mgr::instance().current_party_slot_enemy = 0;
}
}  // namespace

bool util_make_reserved_game_control::make(team_abstract* in_team) const {
  if (!in_team) return false;
  auto* list = in_team->pet_list();
  if (!dynamic_cast<ns_unit::pet::pet_list_enemy*>(list)) return false;
  const int stage = ns_seam::ask<ns_battle::stage_run_questions>().current_stage();
  const int lv = find_pet_lv(-1, stage);
  // A low stage cannot cause this, since the clamp raises it to 1; it catches a level maximum
  // below 1.
  if (lv < 1) return false;
  const int lv_skill = find_skill_lv(lv);
  auto& store = ns_unit::pet::pet_info_mgr_enemy::instance();
  // The store is emptied before the new record goes in, so records of the previous battle do not
  // pile up. From here on the old enemy record is gone even if add_item fails. For stage 7 the new
  // one has level 4 and skill level 2.
  store.reset();
  auto record = store.add_item(find_pet_index(-1, stage), false, lv, lv_skill);
  if (!record) return false;
  make_pet(in_team, list, record.get());
  set_enemy_party(record->list_index());
  return true;
}

// --- the dungeon maze ---

bool util_make_reserved_dungeon_maze::is_boss_battle() const {
  // The test for a positive stage is needed because 0 % 10 is 0, which would make an unset stage
  // count as a boss battle.
  const int stage = ns_seam::ask<ns_unit::maze_run_questions>().current_stage();
  return stage > 0 && util_dungeon_maze_stage::is_boss_battle(stage);
}

// Levels rise by two every five stages: stage 5 gives 2, stage 7 gives ceil(2.8) = 3, stage 10
// gives 4, all capped at the pet level maximum.
int util_make_reserved_dungeon_maze::find_pet_lv(int in_stage) const {
  const int lv = static_cast<int>(std::ceil(static_cast<float>(in_stage) / 2.5f));
  return clamp_int(lv, 1, ns_unit::pet::pet_mgr::instance().lv_max());
}

int util_make_reserved_dungeon_maze::find_skill_lv(int in_lv) const { return enemy_skill_lv(in_lv); }

bool util_make_reserved_dungeon_maze::make_pet(team_abstract* in_team, ns_unit::pet::pet_list_abstract* in_list,
                                               const ns_unit::pet::pet_info* in_record) const {
  return field_enemy_pet(in_team, in_list, in_record);
}

// All choices are made before the store is reset, so a bad stage or an empty pet table leaves the
// old records alone. Stage 25 becomes chapter 3, stage 5: an elite battle at level 10 with skill
// level 5, level limits allowing.
bool util_make_reserved_dungeon_maze::make(team_abstract* in_team) const {
  if (!in_team) return false;
  auto* list = in_team->pet_list();
  if (!dynamic_cast<ns_unit::pet::pet_list_enemy*>(list)) return false;
  const int stage = ns_seam::ask<ns_unit::maze_run_questions>().current_stage();
  int chapter = 0, stage_in_chapter = 0;
  if (!util_dungeon_maze_stage::convert_to_chapter(stage, chapter, stage_in_chapter)) return false;
  const int pet_index = find_pet_index(stage, chapter, stage_in_chapter);
  if (pet_index < 0) return false;
  const int lv = find_pet_lv(stage);
  if (lv < 1) return false;
  const int lv_skill = find_skill_lv(lv);
  auto& store = ns_unit::pet::pet_info_mgr_dungeon_maze_enemy::instance();
  store.reset();
  auto record = store.add_item(pet_index, false, lv, lv_skill);
  if (!record) return false;
  // Done before make_pet, so that the make data is built from the record with its strong stats
  // already in place. This covers stages 5, 10, 15 and so on, elite and boss alike.
  if (is_pet_strong(stage)) record->make_stat_base(true);
  make_pet(in_team, list, record.get());
  set_enemy_party(record->list_index());
  return true;
}

// The two opening stages of chapter 1 come first and favour the player. Elite stages search for a
// somewhat unfavourable matchup. Boss stages alternate: stage 10 or 30, in an odd chapter,
// searches for an unfavourable matchup, while stage 20 takes the fixed index. Other stages draw
// from the chapter regardless of type.
int util_make_reserved_dungeon_maze::find_pet_index(int in_stage, int in_chapter, int in_stage_in_chapter) const {
  const int my_pet = ns_battle::battle_info_mgr::instance().pet_index_my();
  if (in_chapter == 1 && in_stage_in_chapter == 2) return find_pet_index_weak_some(1, my_pet);
  if (in_chapter == 1 && in_stage_in_chapter == 1) return find_pet_index_weak(1, my_pet);
  if (util_dungeon_maze_stage::is_elite_battle(in_stage)) return find_pet_index_strong_some(in_chapter, my_pet);
  if (util_dungeon_maze_stage::is_boss_battle(in_stage)) {
    if (in_chapter % 2 == 1) return find_pet_index_strong(in_chapter, my_pet);
    return PET_INDEX_BOSS_EVEN_CHAPTER;
  }
  return find_pet_index_random(in_chapter, -1);
}

// Each result is a full search, and the first one that finds a pet wins, so the order of the list
// is the order of preference. If none does, the matchup is given up and any type is drawn. -1 then
// means that draw had no candidates either.
int util_make_reserved_dungeon_maze::find_in_order(int in_chapter, int in_pet_index_my,
                                                   std::initializer_list<result> in_results) const {
  for (result r : in_results) {
    const int p = find_pet_index_using_advantage(in_chapter, in_pet_index_my, r);
    if (p >= 0) return p;
  }
  return find_pet_index_random(in_chapter, -1);
}

// The results are seen from the player's attack, so STRONG here yields a weak enemy. The strong
// searches below use the WEAK results for the same reason.
int util_make_reserved_dungeon_maze::find_pet_index_weak(int in_chapter, int in_pet_index_my) const {
  return find_in_order(in_chapter, in_pet_index_my, {result::STRONG, result::STRONG_SOME});
}

int util_make_reserved_dungeon_maze::find_pet_index_weak_some(int in_chapter, int in_pet_index_my) const {
  return find_in_order(in_chapter, in_pet_index_my, {result::STRONG_SOME});
}

int util_make_reserved_dungeon_maze::find_pet_index_strong_some(int in_chapter, int in_pet_index_my) const {
  return find_in_order(in_chapter, in_pet_index_my, {result::WEAK_SOME});
}

int util_make_reserved_dungeon_maze::find_pet_index_strong(int in_chapter, int in_pet_index_my) const {
  return find_in_order(in_chapter, in_pet_index_my, {result::WEAK, result::WEAK_SOME});
}

// A negative type stops the search here; passed on, -1 would mean any type to the draw and the
// matchup would be lost.
int util_make_reserved_dungeon_maze::find_pet_index_using_advantage(int in_chapter, int in_pet_index_my,
                                                                    result in_result) const {
  const int my_type = ns_unit::pet::pet_mgr::instance().get_property(in_pet_index_my);
  if (my_type < 0) return -1;
  // My pet's type attacks, the enemy's defends.
  const int type = ns_property::property_mgr::instance().find_property(in_result, my_type);
  return find_pet_index_random(in_chapter, type);
}

// The drawn value indexes the list directly, so this relies on random_value staying below the
// upper bound it is given.
int util_make_reserved_dungeon_maze::find_pet_index_random(int in_chapter, int in_type) const {
  auto list = make_pet_index_list(in_chapter, in_type);
  if (!list || list->empty()) return -1;
  const int i = util_mgr_random::instance().random_value(0, static_cast<int>(list->size()));
  return (*list)[static_cast<std::size_t>(i)];
}

// Boss rows are left out here, so even the odd-chapter boss stages draw from ordinary pets. With
// in_type 2 and ordinary rows of types 2, 3, 2, the first and third indexes are returned. A
// chapter below 1 is refused, which keeps -1 free as the internal mark for all chapters.
std::unique_ptr<std::vector<int>> util_make_reserved_dungeon_maze::make_pet_index_list(int in_chapter,
                                                                                        int in_type) const {
  if (in_chapter < 1) return nullptr;
  auto out = std::make_unique<std::vector<int>>();
  for (const auto& row : make_pet_data_list(in_chapter)) {
    if (!row || !row->is_valid() || row->is_boss()) continue;
    if (in_type != -1 && row->property() != in_type) continue;
    out->push_back(row->index());
  }
  if (out->empty()) return nullptr;
  return out;
}

std::vector<std::shared_ptr<ns_unit::pet::pet_data>> util_make_reserved_dungeon_maze::make_pet_data_list(
    int in_chapter) const {
  auto rows = make_pet_data_list_using_chapter(in_chapter);
  // The fallback looks at the chapter's rows before the type and boss filters. A chapter that has
  // rows but none of the wanted type therefore stays empty for that search, and find_in_order
  // moves on to its next choice.
  if (rows.empty()) rows = make_pet_data_list_using_chapter(-1);
  return rows;
}

// For -1 the chapter test is skipped and every valid row is taken. A missing index list gives an
// empty result, which callers treat like a chapter without pets.
std::vector<std::shared_ptr<ns_unit::pet::pet_data>> util_make_reserved_dungeon_maze::make_pet_data_list_using_chapter(
    int in_chapter) const {
  std::vector<std::shared_ptr<ns_unit::pet::pet_data>> out;
  const auto& table = ns_unit::pet::local_data::instance();
  const std::vector<int>* positions = table.index_list();
  if (!positions) return out;
  for (int i : *positions) {
    auto row = table.get_data_using_index(i);
    if (!row || !row->is_valid()) continue;
    if (in_chapter != -1 && !row->is_appear_chapter(in_chapter)) continue;
    out.push_back(std::move(row));
  }
  return out;
}

}  // namespace ns_team
