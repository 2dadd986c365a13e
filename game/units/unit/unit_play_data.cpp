/*
 * Keeps the battle state of one pet of a side: HP, MP, buffs, stats and whether it fought. The
 * pet's own record is not stored but looked up by scene type, team and list index at each use, and
 * the level and skills come from it. init() leaves HP and MP at zero, so reset_stat() or the
 * reset_hp() and reset_mp() calls must fill them before the unit counts as alive. HP of 0 or less
 * means dead, and the HP and MP changes then refuse to act, except for a forced heal such as the
 * one do_rebirth() makes.
 */
#include "game/core/scene/scene_questions.h"
#include "game/core/seam/seam.h"
#include "game/units/unit/unit_play_data.h"

#include <algorithm>
#include <cmath>

#include "game/core/lang/lang_mgr.h"
#include "game/core/lang/util_lang.h"
#include "game/core/text/text_form.h"
#include "game/ui/notice/notice.h"
#include "game/units/pet/pet_info.h"
#include "game/units/pet/pet_mgr.h"
#include "game/units/skill/skill_mgr.h"
#include "game/units/stat/scene_query.h"
#include "game/units/stat/stat_mgr.h"
#include "game/units/unit/unit_enum.h"

namespace ns_unit {

unit_play_data::unit_play_data(team_type in_team, int in_list_index) : team_(in_team), list_index_(in_list_index) {
  init();
}

bool unit_play_data::init() {
  hp_ = hp_prev_ = hp_max_ = mp_ = mp_max_ = 0;
  buff_list_.clear();
  // Replaces the stat object, so a pointer taken from the old one must not be used after init().
  stat_ = std::make_unique<unit_stat>();
  did_battle_ = false;
  kill_count_ = 0;
  reset_battle_info_skill();
  return true;
}

// The answer follows the current battle scene type, so the same team and index can give another
// record after a scene change. Callers here test it for null.
std::shared_ptr<pet::pet_info> unit_play_data::pet_info() const {
  return pet::pet_mgr::instance().get_pet_info(static_cast<int>(ns_seam::ask<ns_scene::scene_questions>().current_battle_scene_type()), team_, list_index_);
}

int unit_play_data::lv() const {
  auto r = pet_info();
  return r ? r->lv() : 0;
}

// The list is borrowed from the pet's record: use the pointer only while that record lives.
const unit_play_data::skill_list_type* unit_play_data::skill_list() const {
  auto r = pet_info();
  return r ? r->skill_list() : nullptr;
}

bool unit_play_data::reset_battle_info() {
  did_battle_ = false;
  kill_count_ = 0;
  reset_battle_info_skill();
  return true;
}

bool unit_play_data::reset_battle_info_skill() {
  auto r = pet_info();
  if (!r || !r->skill_list()) return false;
  for (const auto& s : *r->skill_list())
    if (s) s->reset_battle_info();
  return true;
}

// Recomputes the stats from the pet's table row, level and awakening, then decides what happens to
// HP and MP. A failure before that point leaves both as they were.
bool unit_play_data::reset_stat(bool in_is_init) {
  if (!stat_) stat_ = std::make_unique<unit_stat>();
  auto r = pet_info();
  if (!r) return false;
  auto row = r->get_pet_data();
  if (!row || !row->base_stat()) return false;
  if (!stat_mgr::instance().refresh_stat(static_cast<int>(team_), static_cast<int>(unit_enum::unit_type::PET),
                                         stat_.get(), row->base_stat(), r->stat_base(), r->lv(), r->awakening(),
                                         r->is_boss()))
    return false;
  // A first reset takes HP and MP, with their maxima, from the backup instead of the new stats, so
  // a unit saved at 40 of 100 starts at 40 of 100.
  if (in_is_init && r->is_stat_backup_exist()) {
    hp_ = hp_prev_ = r->hp_backup();
    hp_max_ = r->hp_max_backup();
    mp_ = r->mp_backup();
    mp_max_ = r->mp_max_backup();
    return true;
  }
  // A later reset must not revive a dead unit: its stats are new, but HP, MP and their maxima
  // stay. A living one is refilled to the full new values.
  if (!in_is_init && hp_ <= 0) return true;
  hp_ = hp_prev_ = hp_max_ = stat_->hp();
  mp_ = mp_max_ = stat_->mp();
  return true;
}

bool unit_play_data::reset_hp(int in_value) {
  hp_ = hp_prev_ = hp_max_ = in_value;
  return true;
}

bool unit_play_data::reset_hp(int in_value, int in_max) {
  hp_ = hp_prev_ = in_value;
  hp_max_ = in_max;
  return true;
}

bool unit_play_data::reset_mp(int in_value) {
  mp_ = mp_max_ = in_value;
  return true;
}

bool unit_play_data::reset_mp(int in_value, int in_max) {
  mp_ = in_value;
  mp_max_ = in_max;
  return true;
}

bool unit_play_data::add_hp(int in_value, bool in_is_force) {
  if (hp_ <= 0 && !in_is_force) return false;
  // hp_prev_ holds the HP from before the latest change: at 90 of 100, adding 20 gives 90 before
  // and 100 now.
  hp_prev_ = hp_;
  hp_ = std::min(hp_ + in_value, hp_max_);
  return true;
}

bool unit_play_data::add_hp_ratio(float in_ratio, bool in_is_force) {
  if (in_ratio <= 0.0f) return false;
  if (!in_is_force && hp_ <= 0) return false;
  // The ratio is a percentage of the maximum, not of the current HP, and is rounded up so that a
  // small heal still gives at least 1: 10 percent of 55 is 5.5 and heals 6.
  const float amount = std::ceil(in_ratio * 0.01f * static_cast<float>(hp_max_));
  hp_prev_ = hp_;
  hp_ = std::min(hp_ + static_cast<int>(amount), hp_max_);
  return true;
}

// True for the hit that brings HP to 0, false for later ones, which also leave hp_prev_ alone.
// With 30 HP left, a hit of 50 ends at 0, not -20.
bool unit_play_data::sub_hp(int in_value) {
  if (hp_ <= 0) return false;
  hp_prev_ = hp_;
  hp_ = std::max(hp_ - in_value, 0);
  return true;
}

bool unit_play_data::add_mp(int in_value) {
  if (hp_ <= 0) return false;
  mp_ = std::min(mp_ + in_value, mp_max_);
  return true;
}

bool unit_play_data::add_mp_ratio(float in_ratio) {
  if (in_ratio <= 0.0f || hp_ <= 0) return false;
  const float amount = std::ceil(in_ratio * 0.01f * static_cast<float>(mp_max_));
  mp_ = std::min(mp_ + static_cast<int>(amount), mp_max_);
  return true;
}

// All or nothing: with 30 MP a cost of 30 succeeds and leaves 0, while 31 is refused and takes
// nothing. A free skill succeeds too, but only for a living unit.
bool unit_play_data::sub_mp(int in_value) {
  if (in_value < 0 || hp_ <= 0) return false;
  if (in_value == 0) return true;
  if (mp_ - in_value < 0) return false;
  mp_ -= in_value;
  return true;
}

bool unit_play_data::do_rebirth(float in_ratio) {
  // Forced, since a dead unit would otherwise be refused. HP is restored before the notice and the
  // dispatch, so listeners already find the unit alive; a ratio of 0 or less stops all three.
  if (!add_hp_ratio(in_ratio, true)) return false;
  show_rebirth_noti();
  pet::pet_mgr::instance().dispatch_rebirth_succ();
  return true;
}

bool unit_play_data::show_rebirth_noti() const {
  auto r = pet_info();
  auto row = r ? r->get_pet_data() : nullptr;
  if (!row) return false;
  // One pass over the language text, so a name holding "{1}" stays as it is.
  const std::string text =
      core_text::format(lang_mgr::instance().get_text("REBIRTH_SUCC_NOTI"),
                        {row->name(), util_lang::instance().str_name_sub_type2(row->name_sub_type())});
  ns_notice::notice_mgr::instance().show_notice(text);
  return true;
}

bool unit_play_data::is_skill_lock(const ns_skill::skill_info* in_skill, int in_slot) const {
  if (!in_skill || in_slot < 0) return true;
  // An enemy whose first skill is a buff may use its second one whatever its level, unless that
  // skill is unique. Other cases go to the skill manager with the pet's level, which is 0 without
  // a pet.
  if (team_ == team_type::ENEMY_TEAM && in_slot == 1 && !in_skill->is_unique() && is_skill_type_buff(0)) return false;
  return ns_skill::skill_mgr::instance().is_skill_lock(team_, in_skill, in_slot, lv());
}

// Returns null, not an empty list, when no skill passes. The pointers in the list are borrowed
// from the pet's skills.
std::unique_ptr<std::vector<ns_skill::skill_info*>> unit_play_data::make_skill_enable_list(bool in_is_attack_only,
                                                                                            int in_mp) const {
  const skill_list_type* skills = skill_list();
  if (!skills) return nullptr;
  std::unique_ptr<std::vector<ns_skill::skill_info*>> out;
  // Slots are counted over empty entries too, because the lock check depends on the skill's real
  // position.
  for (std::size_t slot = 0; slot < skills->size(); ++slot) {
    ns_skill::skill_info* s = (*skills)[slot].get();
    if (!s || !s->is_valid() || s->mp() > in_mp) continue;
    if (in_is_attack_only && s->action_type() != ns_skill::skill_enum::action_type::ATTACK) continue;
    if (is_skill_lock(s, static_cast<int>(slot))) continue;
    if (team_ == team_type::ENEMY_TEAM) {
      const int buff = s->buff_index();
      // An enemy passes over a skill whose buff is already on either side's fighter; -1 marks a
      // skill without a buff, which is not filtered here.
      if (buff != -1 && (scene_query::has_buff(static_cast<int>(team_), buff) ||
                         scene_query::has_buff(static_cast<int>(team_opponent()), buff)))
        continue;
    }
    if (!out) out = std::make_unique<std::vector<ns_skill::skill_info*>>();
    out->push_back(s);
  }
  return out;
}

ns_skill::skill_info* unit_play_data::get_skill_info(int in_skill_index) const {
  if (in_skill_index < 0) return nullptr;
  const skill_list_type* skills = skill_list();
  if (!skills) return nullptr;
  for (const auto& s : *skills)
    if (s && s->index() == in_skill_index) return s.get();
  return nullptr;
}

// Null for a slot out of range and also for an empty slot inside it.
ns_skill::skill_info* unit_play_data::get_skill_info_using_order(int in_slot) const {
  const skill_list_type* skills = skill_list();
  if (!skills || in_slot < 0 || in_slot >= static_cast<int>(skills->size())) return nullptr;
  return (*skills)[static_cast<std::size_t>(in_slot)].get();
}

bool unit_play_data::is_skill_type_buff(int in_slot) const {
  const ns_skill::skill_info* s = get_skill_info_using_order(in_slot);
  return s && s->is_type_buff();
}

bool unit_play_data::add_buff_data(buff_ptr in_buff) {
  // Ids of 0 or more are unique in the list. The lookup finds nothing for a negative id, so buffs
  // with such ids are not checked for duplicates.
  if (!in_buff || get_buff_data_using_id(in_buff->id())) return false;
  buff_list_.push_back(std::move(in_buff));
  return true;
}

// Matches by pointer, not by id, and takes back each buff's effect on the stats. True means the
// given list had a non-null entry, even if that buff was not held here. The argument must not be
// buff_list_ itself, which shrinks during the loop.
bool unit_play_data::remove_buff_data(const std::vector<buff_ptr>& in_remove_list) {
  bool any = false;
  for (const auto& b : in_remove_list) {
    if (!b) continue;
    any = true;
    std::erase(buff_list_, b);
    if (b->id() >= 0) restore_stat(b->id());
  }
  return any;
}

bool unit_play_data::restore_stat(int in_buff_id) {
  if (in_buff_id < 0 || !stat_) return false;
  return stat_->restore_stat(in_buff_id);
}

unit_play_data::buff_ptr unit_play_data::get_buff_data(int in_position) const {
  if (in_position < 0 || in_position >= static_cast<int>(buff_list_.size())) return nullptr;
  return buff_list_[static_cast<std::size_t>(in_position)];
}

unit_play_data::buff_ptr unit_play_data::get_buff_data_using_id(int in_id) const {
  if (in_id < 0) return nullptr;
  for (const auto& b : buff_list_)
    if (b && b->id() == in_id) return b;
  return nullptr;
}

// Compares the buff's index, not its id: several held buffs may share one index, and -1 stands for
// no buff.
bool unit_play_data::has_buff(int in_buff_index) const {
  if (in_buff_index == -1) return false;
  return std::any_of(buff_list_.begin(), buff_list_.end(),
                     [in_buff_index](const buff_ptr& b) { return b && b->buff_index() == in_buff_index; });
}

float unit_play_data::ratio(int in_value, int in_max) {
  // A maximum of 0, as after init(), gives 0 instead of dividing by it. Results are kept within 0
  // to 1, so 150 of 100 gives 1.
  if (in_max <= 0) return 0.0f;
  return std::clamp(static_cast<float>(in_value) / static_cast<float>(in_max), 0.0f, 1.0f);
}

}  // namespace ns_unit
