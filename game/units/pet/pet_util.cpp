/*
 * Turns a creature's table row into its individual numbers. make_stat rolls attack, defense, hp
 * and agility, both base and per-level, around the row's values, then places the rolled total
 * between the lowest and highest possible totals to get the size factor. Level questions are
 * passed to the level curve held by the level table, and stat refreshes go to the stat manager
 * with the creature's row looked up by index. The calculators hold no state of their own; rows,
 * curve and random source come from shared instances.
 */
#include "game/units/pet/pet_util.h"

#include <algorithm>

#include "game/units/unit/ability_container.h"
#include "game/units/unit/unit_mgr.h"
#include "game/core/random/util_mgr_random.h"
#include "game/core/records/level_table.h"
#include "game/units/pet/local_data.h"
#include "game/units/pet/pet_info.h"
#include "game/units/pet/pet_mgr.h"
#include "game/units/stat/stat_mgr.h"
#include "game/units/unit/unit_enum.h"

namespace ns_unit::pet {

// --- stat roll ------------------------------------------------------------------------------

int util_stat_base::calc_value(int in_value, int in_offset_min, int in_offset_max, bool in_is_strong) const {
  // A stat the row sets to 0 stays 0 instead of being lifted to 1. Neither early return draws a
  // random number.
  if (in_value <= 0) return 0;
  if (in_offset_max <= 0) return in_value;
  // A strong roll raises the lower bound to 0, so it can add to the row's value but not take from
  // it.
  const int r = util_mgr_random::instance().random_value(in_is_strong ? 0 : in_offset_min, in_offset_max, true);
  const int v = in_value + r;
  // A value of 2 with an offset of -5 gives -3 and is stored as 1.
  return v > 1 ? v : 1;
}

bool util_stat_base::make_stat(pet_info* in_record, bool in_is_strong) const {
  if (!in_record || !in_record->stat_base()) return false;
  auto row = pet_mgr::instance().get_data(in_record->pet_index());
  // All checks come before the first write, so a false return leaves the record as it was.
  if (!row || !row->base_stat()) return false;
  const unit_base_stat& s = *row->base_stat();
  unit_base_stat_fix& f = *in_record->stat_base();
  constexpr int bmin = unit_base_stat::base_offset_min, bmax = unit_base_stat::base_offset_max;
  constexpr int imin = unit_base_stat::lv_inc_offset_min, imax = unit_base_stat::lv_inc_offset_max;
  // The calls share one random source, so their order decides which draw lands on which stat.
  // Reordering them changes the result for a given seed.
  f.base_attack = calc_value(s.base_attack, bmin, bmax, in_is_strong);
  f.base_defense = calc_value(s.base_defense, bmin, bmax, in_is_strong);
  f.base_hp = calc_value(s.base_hp, bmin, bmax, in_is_strong);
  // Mp is copied without a roll, here and per level. That leaves four rolled base stats and four
  // rolled increments, the two fours in the total bounds below.
  f.base_mp = s.base_mp;
  f.base_agility = calc_value(s.base_agility, bmin, bmax, in_is_strong);
  f.lv_inc_attack = calc_value(s.lv_inc_attack, imin, imax, in_is_strong);
  f.lv_inc_defense = calc_value(s.lv_inc_defense, imin, imax, in_is_strong);
  f.lv_inc_hp = calc_value(s.lv_inc_hp, imin, imax, in_is_strong);
  f.lv_inc_mp = s.lv_inc_mp;
  f.lv_inc_agility = calc_value(s.lv_inc_agility, imin, imax, in_is_strong);
  // Has to follow the assignments above, because the factor is computed from the sum of the rolled
  // fields.
  in_record->set_scale_offset(make_scale_offset(&s, &f));
  return true;
}

// Mp counts here and in calc_value_total alike, so it cancels out when the two totals are
// subtracted.
int util_stat_base::species_total(const unit_base_stat& b) {
  return b.base_attack + b.base_defense + b.base_hp + b.base_mp + b.base_agility + b.lv_inc_attack + b.lv_inc_defense +
         b.lv_inc_hp + b.lv_inc_mp + b.lv_inc_agility;
}

int util_stat_base::calc_value_total_min(const unit_base_stat* in_base_stat) const {
  if (!in_base_stat) return 0;
  return species_total(*in_base_stat) + 4 * unit_base_stat::base_offset_min + 4 * unit_base_stat::lv_inc_offset_min;
}

int util_stat_base::calc_value_total_max(const unit_base_stat* in_base_stat) const {
  if (!in_base_stat) return 0;
  return species_total(*in_base_stat) + 4 * unit_base_stat::base_offset_max + 4 * unit_base_stat::lv_inc_offset_max;
}

int util_stat_base::calc_value_total(const unit_base_stat_fix* f) const {
  if (!f) return 0;
  return f->base_attack + f->base_defense + f->base_hp + f->base_mp + f->base_agility + f->lv_inc_attack +
         f->lv_inc_defense + f->lv_inc_hp + f->lv_inc_mp + f->lv_inc_agility;
}

float util_stat_base::make_scale_offset(const unit_base_stat* in_base_stat,
                                        const unit_base_stat_fix* in_stat_base) const {
  if (!in_base_stat || !in_stat_base) return 1.0f;
  const int lowest = calc_value_total_min(in_base_stat);
  const int highest = calc_value_total_max(in_base_stat);
  const int total = calc_value_total(in_stat_base);
  const int range = highest - lowest;
  // With bounds 80 and 120, a total of 110 gives t = 30 / 40 = 0.75. Equal bounds would divide by
  // zero, so they give 0, the smallest size.
  float t = range > 0 ? static_cast<float>(total - lowest) / static_cast<float>(range) : 0.0f;
  // Keeps the factor within 0.7 to 1.3 even for stats that were not rolled from this row.
  t = std::clamp(t, 0.0f, 1.0f);
  // For t = 0.75 this is 0.975 + 0.175 = 1.15.
  return t * SCALE_OFFSET_MAX + (1.0f - t) * SCALE_OFFSET_MIN;
}

// --- levels ----------------------------------------------------------------------------------

int util_lv::get_exp_need(int in_lv) const { return local_data_lv::instance().curve().get_exp_need(in_lv); }

std::optional<level_data> util_lv::make_level_data(int in_exp) const {
  return local_data_lv::instance().curve().make_level_data(in_exp, level_table::past_last_row::last_level);
}

std::optional<level_data> util_lv::make_level_data_internal(const pet_data_lv* in_row, const pet_data_lv* in_next,
                                                            int in_exp) const {
  using row = level_table::level_curve::row;
  // Copies the creature rows into the curve's own row type. A missing row is passed on as null, so
  // the empty placeholder is not mistaken for level data.
  const row r = in_row ? row{in_row->lv(), in_row->exp()} : row{};
  const row n = in_next ? row{in_next->lv(), in_next->exp()} : row{};
  return level_table::level_curve::make_level_data_internal(in_row ? &r : nullptr, in_next ? &n : nullptr, in_exp);
}

int util_lv::get_lv(int in_exp) const {
  auto d = make_level_data(in_exp);
  // 0 stands for experience that yields no level.
  return d ? d->lv() : 0;
}

int util_lv::lv_max() const { return local_data_lv::instance().curve().lv_max(); }

// --- stat refresh -------------------------------------------------------------------------

bool util_stat::reset_stat(int in_team, int in_pet_index, unit_stat* in_stat, const unit_base_stat_fix* in_stat_base,
                           int in_lv, int in_awakening, bool in_is_boss) const {
  auto row = pet_mgr::instance().get_data(in_pet_index);
  if (!row) return false;
  // The team comes first here and in reset_stat, while refresh_stat takes the creature index
  // first. Both are plain ints, so a swap would compile.
  return stat_mgr::instance().refresh_stat(in_team, static_cast<int>(unit_enum::unit_type::PET), in_stat,
                                           row->base_stat(), in_stat_base, in_lv, in_awakening, in_is_boss);
}

bool util_stat::refresh_stat(int in_pet_index, unit_stat* in_stat, const unit_base_stat_fix* in_stat_base,
                             const ns_ability::ability_container* in_ability_data, int /*in_scene_type*/, int in_team,
                             int /*in_unit_id*/, bool /*in_use_global_buff*/, int in_lv, int in_awakening,
                             bool in_is_boss) const {
  if (!in_stat || !in_ability_data) return false;
  return reset_stat(in_team, in_pet_index, in_stat, in_stat_base, in_lv, in_awakening, in_is_boss);
}

bool util_stat::refresh_ability(int in_pet_index, ns_ability::ability_container* in_ability_data,
                                int in_scene_index, int in_team, int /*in_unit_id*/, bool in_use_global_buff,
                                int /*in_lv*/, int /*in_awakening*/) const {
  if (in_pet_index < 0 || !in_ability_data) return false;
  // Cleared before the buffs are added, so repeated refreshes do not pile them up. Without global
  // buffs the container simply stays cleared, and that still counts as success.
  in_ability_data->reset();
  if (in_use_global_buff)
    unit_mgr::instance().refresh_global_buff_ability(in_ability_data, in_team, unit_enum::unit_type::PET,
                                                     in_pet_index, in_scene_index, nullptr);
  return true;
}

}  // namespace ns_unit::pet
