/*
 * Builds and maintains creature records whose level, name and type are looked up through the
 * manager instead of being stored. The ordinary constructors set the identity fields, then init()
 * clears progress and has set_after_load() build the stats from the table row. A record read from
 * a save skips that step and needs set_after_load() once its fields are in. Skills added here end
 * in add_skill_internal(), which keeps the limit of four and refuses duplicates. refresh_stat()
 * recomputes the display stats and remembers the scene type it last served.
 */
#include "game/units/pet/pet_info.h"

#include <algorithm>

#include "game/units/skill/skill_mgr.h"
#include "game/units/pet/pet_mgr.h"

namespace ns_unit::pet {

using ns_skill::skill_info;
using ns_skill::skill_mgr;

void pet_info::set_defaults(int in_list_index, int in_pet_index, team_type in_team, bool in_is_special) {
  list_index_ = in_list_index;
  pet_index_ = in_pet_index;
  team_ = in_team;
  is_special_ = in_is_special;
  refresh_stat_scene_type_ = -1;
  scale_offset_ = 1.0f;
}

pet_info::pet_info(int in_pet_index, team_type in_team, bool in_is_special) {
  set_defaults(-1, in_pet_index, in_team, in_is_special);
  init();
}

pet_info::pet_info(int in_list_index, int in_pet_index, team_type in_team, bool in_is_special) {
  set_defaults(in_list_index, in_pet_index, in_team, in_is_special);
  init();
}

// The copy belongs to no store yet, so its list index is -1 whatever the source's was. init() has
// to run before clone(): it creates the stat base and skill list and zeroes the progress that
// clone() then overwrites.
pet_info::pet_info(const pet_info* in_source, team_type in_team) {
  set_defaults(-1, -1, team_type::NONE, false);
  if (!in_source) return;
  set_defaults(-1, in_source->pet_index_, in_team, in_source->is_special_);
  init();
  clone(in_source);
}

pet_info::pet_info(saved_fields_tag, int in_list_index, int in_pet_index, team_type in_team, bool in_is_special) {
  set_defaults(in_list_index, in_pet_index, in_team, in_is_special);
  skill_list_ = std::make_unique<skill_list_type>();
}

bool pet_info::init() {
  exp_ = 0;
  awakening_ = 0;
  skill_list_ = std::make_unique<skill_list_type>();
  hp_backup_ = hp_max_backup_ = mp_backup_ = mp_max_backup_ = 0;
  set_after_load();
  return true;
}

// Both tests come before the first assignment, so a record without a row keeps what it had. init()
// ignores the result, which means such a record still exists but has null stats and a null ability
// container.
bool pet_info::set_after_load() {
  if (pet_index_ < 0) return false;
  auto row = get_pet_data();
  if (!row) return false;
  stat_ = std::make_unique<unit_stat>();
  stat_->set_unit_name(std::to_string(pet_index_));
  stat_->set_using_base_stat(row->base_stat());
  ability_data_ = std::make_unique<ns_ability::ability_container>();
  if (!skill_list_) skill_list_ = std::make_unique<skill_list_type>();
  // A valid base read from a save is kept, because rolling again would change the creature's
  // individual values on each load. A new record has none at this point and gets its first roll
  // here.
  if (!stat_base_ || !stat_base_->is_valid()) make_stat_base(false);
  return true;
}

// Identity, side and the HP and MP backups are not copied. A null or empty skill list in the
// source leaves this record's own skills in place, since clone_skill_list() refuses it before
// clearing anything.
bool pet_info::clone(const pet_info* in_source) {
  if (!in_source) return false;
  exp_ = in_source->exp_;
  if (in_source->awakening_ >= 0) awakening_ = in_source->awakening_;
  scale_offset_ = in_source->scale_offset_;
  clone_stat_base(in_source->stat_base_.get());
  clone_skill_list(in_source->skill_list_.get(), false);
  return true;
}

// The previous roll is discarded before the manager is asked, so it is gone even when the result
// is false.
bool pet_info::make_stat_base(bool in_is_strong) {
  stat_base_ = std::make_unique<unit_base_stat_fix>();
  return pet_mgr::instance().make_stat_base(this, in_is_strong);
}

bool pet_info::clone_stat_base(const unit_base_stat_fix* in_source) {
  if (!in_source) return false;
  if (!stat_base_) stat_base_ = std::make_unique<unit_base_stat_fix>();
  return stat_base_->clone(in_source);
}

bool pet_info::reset_exp(int in_lv) {
  if (in_lv <= 0) return false;
  exp_ = pet_mgr::instance().get_exp_need(in_lv);
  return true;
}

// An unforced call for the scene type served last does nothing: after a refresh for scene type 3,
// a second one for 3 returns false. Changing experience or awakening does not clear that memory,
// so force the call or use reset_did_refresh_stat() first to see the change in the stats.
bool pet_info::refresh_stat(bool in_is_force, int in_scene_type, int /*in_unit_id*/, bool /*in_use_global_buff*/) {
  if (!stat_ || !ability_data_ || in_scene_type == -1) return false;
  if (!in_is_force && in_scene_type == refresh_stat_scene_type_) return false;
  refresh_stat_scene_type_ = in_scene_type;
  return pet_mgr::instance().reset_stat(static_cast<int>(team_), pet_index_, stat_.get(), stat_base_.get(), lv(),
                                        awakening_, is_boss());
}

// --- skills ----------------------------------------------------------------------------------

bool pet_info::clone_skill_list(const skill_list_type* in_source, bool in_is_reset_exp) {
  if (!in_source || in_source->empty()) return false;
  // The own list is emptied before the source is read, so the source must belong to another
  // record.
  reset_skill_list();
  for (const auto& s : *in_source)
    if (s) add_skill_using_exp(s->index(), in_is_reset_exp ? 0 : s->exp());
  return true;
}

bool pet_info::add_skill_from_data(int in_lv) {
  if (in_lv <= 0) return false;
  const int exp = skill_mgr::instance().get_exp_need(in_lv);
  if (exp < 0) return false;
  auto row = get_pet_data();
  if (!row || !row->is_valid()) return false;
  // Level, experience and row are checked before this point, so a refused call leaves the old
  // skills untouched.
  reset_skill_list();
  add_skill_random_using_property_list(&row->skill_property_list(), static_cast<int>(ns_skill::skill_enum::grade::D),
                                       exp, row->is_boss());
  // The unique skill goes in last: after three types that each yielded a skill it lands at
  // position 3. It is dropped without notice when four skills are already there or the random draw
  // has picked the same index.
  if (row->skill_index_unique() != -1) add_skill_using_exp(row->skill_index_unique(), exp);
  return true;
}

bool pet_info::add_skill_random_using_property_list(const std::vector<int>* in_types, int in_grade, int in_exp,
                                                    bool in_is_boss) {
  if (in_grade == -1 || in_exp < 0 || !in_types) return false;
  bool added = false;
  const int own_type = property();
  for (int type : *in_types) {
    if (type == -1) continue;
    // Worked out anew in each round, because the skill just added may itself be a buff. With own
    // type 2 and types 2, 5, 6, the flag is false for 2 and true for 5 if no buff is held; should
    // 5 bring a buff, it is false for 6.
    const bool buff_allowed = type != own_type && !is_exist_skill_type_buff();
    const int index = skill_mgr::instance().get_skill_index_random(
        type, static_cast<ns_skill::skill_enum::grade>(in_grade), skill_list_.get(), buff_allowed, in_is_boss);
    if (index != -1 && add_skill_using_exp(index, in_exp)) added = true;
  }
  return added;
}

bool pet_info::add_skill(int in_skill_index, int in_lv) {
  if (in_skill_index < 0 || in_lv <= 0 || is_exist_skill(in_skill_index)) return false;
  return add_skill_using_exp(in_skill_index, skill_mgr::instance().get_exp_need(in_lv));
}

bool pet_info::add_skill_using_exp(int in_skill_index, int in_exp) {
  if (in_skill_index < 0 || is_exist_skill(in_skill_index)) return false;
  auto s = std::make_unique<skill_info>(in_skill_index, team_);
  s->set_exp(in_exp);
  s->set_exp_prev(in_exp);
  return add_skill_internal(std::move(s));
}

// Takes ownership, so a refused skill is destroyed on return. A missing list is refused, not
// created; reset_skill_list() is what creates one.
bool pet_info::add_skill_internal(std::unique_ptr<skill_info> in_skill) {
  if (!skill_list_ || !in_skill) return false;
  if (skill_count() >= SKILL_MAX) return false;
  if (!in_skill->is_valid()) return false;
  if (is_exist_skill(in_skill->index())) return false;
  skill_list_->push_back(std::move(in_skill));
  return true;
}

// The record keeps ownership; the pointer dies when the list is cleared or replaced.
skill_info* pet_info::get_skill(int in_position) const {
  if (!skill_list_ || in_position < 0 || in_position >= skill_count()) return nullptr;
  return (*skill_list_)[static_cast<std::size_t>(in_position)].get();
}

bool pet_info::is_exist_skill(int in_skill_index) const {
  if (in_skill_index < 0 || !skill_list_) return false;
  return std::any_of(skill_list_->begin(), skill_list_->end(),
                     [in_skill_index](const auto& s) { return s && s->index() == in_skill_index; });
}

bool pet_info::is_exist_skill_type_buff() const {
  if (!skill_list_) return false;
  return std::any_of(skill_list_->begin(), skill_list_->end(), [](const auto& s) { return s && s->is_type_buff(); });
}

bool pet_info::reset_skill_list() {
  if (!skill_list_) skill_list_ = std::make_unique<skill_list_type>();
  skill_list_->clear();
  return true;
}

bool pet_info::reset_skill_exp(int in_lv) {
  if (in_lv <= 0 || !skill_list_) return false;
  const int exp = skill_mgr::instance().get_exp_need(in_lv);
  // Changes the current experience and leaves the previous value alone, unlike
  // add_skill_using_exp(), which sets both.
  for (auto& s : *skill_list_)
    if (s) s->set_exp(exp);
  return true;
}

// --- properties --------------------------------------------------------------------------------

std::shared_ptr<pet_data> pet_info::get_pet_data() const { return pet_mgr::instance().get_data(pet_index_); }

std::string pet_info::name() const {
  auto row = get_pet_data();
  return row ? row->name() : std::string();
}

int pet_info::property() const {
  auto row = get_pet_data();
  return row ? row->property() : -1;
}

bool pet_info::is_boss() const {
  auto row = get_pet_data();
  return row && row->is_boss();
}

int pet_info::lv() const { return pet_mgr::instance().get_lv(exp_); }

std::optional<level_data> pet_info::get_level_data() const { return pet_mgr::instance().make_level_data(exp_); }

bool pet_info::is_lv_max() const { return lv() >= pet_mgr::instance().lv_max(); }

}  // namespace ns_unit::pet
