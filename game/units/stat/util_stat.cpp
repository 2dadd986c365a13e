#include "game/core/scene/scene_questions.h"
#include "game/core/seam/seam.h"
#include "game/units/stat/util_stat.h"

#include <algorithm>
#include <cmath>

#include "game/units/stat/scene_query.h"

namespace ns_unit {

namespace {
constexpr int ENEMY_TEAM = 1;

struct five_stats {
  int base[5];
  int inc[5];
};
constexpr stat_enum::index five_index[5] = {stat_enum::index::ATTACK, stat_enum::index::DEFENSE,
                                            stat_enum::index::HP, stat_enum::index::MP,
                                            stat_enum::index::AGILITY};

bool apply(const util_stat& in_util, int in_team, unit_stat* in_stat, const unit_base_stat* in_base_stat,
           const five_stats& in_values, int in_lv, bool in_is_boss) {
  in_stat->reset_items();
  in_stat->set_using_base_stat(in_base_stat);
  for (int k = 0; k < 5; ++k)
    in_stat->set_origin_value(five_index[k],
                              static_cast<float>(in_util.calc_value(in_values.base[k], in_values.inc[k], in_lv)));
  return in_util.refresh_stat_after(in_team, in_stat, in_is_boss);
}
}  // namespace

int util_stat::calc_value(int in_base, int in_inc, int in_lv) const {
  if (in_base <= 0) return 0;
  if (in_lv == 1 || in_inc <= 0) return in_base;
  // 32-bit integer arithmetic as the rule says; computed wide and wrapped so
  // that an absurd table value cannot overflow into undefined behaviour.
  const long long v = static_cast<long long>(in_base) + static_cast<long long>(in_inc) * (in_lv - 1LL);
  return static_cast<int>(static_cast<unsigned int>(v));
}

bool util_stat::refresh_stat(int in_team, int in_unit_type, unit_stat* in_stat, const unit_base_stat* in_base_stat,
                             const unit_base_stat_fix* in_stat_base, int in_lv, int /*in_awakening*/,
                             bool in_is_boss) const {
  if (in_lv <= 0 || in_unit_type == -1 || !in_stat || !in_base_stat || !in_stat_base) return false;
  const five_stats v{{in_stat_base->base_attack, in_stat_base->base_defense, in_stat_base->base_hp,
                      in_stat_base->base_mp, in_stat_base->base_agility},
                     {in_stat_base->lv_inc_attack, in_stat_base->lv_inc_defense, in_stat_base->lv_inc_hp,
                      in_stat_base->lv_inc_mp, in_stat_base->lv_inc_agility}};
  return apply(*this, in_team, in_stat, in_base_stat, v, in_lv, in_is_boss);
}

bool util_stat::refresh_stat(int in_team, int in_unit_type, unit_stat* in_stat, const unit_base_stat* in_base_stat,
                             int in_lv, int /*in_awakening*/, bool in_is_boss) const {
  if (in_lv <= 0 || in_unit_type == -1 || !in_stat || !in_base_stat) return false;
  const five_stats v{{in_base_stat->base_attack, in_base_stat->base_defense, in_base_stat->base_hp,
                      in_base_stat->base_mp, in_base_stat->base_agility},
                     {in_base_stat->lv_inc_attack, in_base_stat->lv_inc_defense, in_base_stat->lv_inc_hp,
                      in_base_stat->lv_inc_mp, in_base_stat->lv_inc_agility}};
  return apply(*this, in_team, in_stat, in_base_stat, v, in_lv, in_is_boss);
}

bool util_stat::refresh_stat_after(int in_team, unit_stat* in_stat, bool in_is_boss) const {
  if (!in_stat) return false;
  if (in_team != ENEMY_TEAM) return true;
  if (!ns_seam::ask<ns_scene::scene_questions>().is_current_scene_dungeon_maze()) return true;
  int h = static_cast<int>(in_stat->get_stat_origin_value(stat_enum::index::HP));
  if (scene_query::current_chapter() <= 1) {
    const float product = static_cast<float>(h) * HP_RATIO_CHAPTER_FIRST;
    h = static_cast<int>(std::nearbyint(product));
  }
  if (in_is_boss) {
    const float product = static_cast<float>(h) * HP_RATIO_BOSS;
    h = static_cast<int>(std::nearbyint(product));
  }
  in_stat->set_origin_value(stat_enum::index::HP, static_cast<float>(h));
  return true;
}

int util_stat_add::calc_value_internal(int in_base, int in_inc, int in_lv) const {
  if (in_lv < 2) return in_base;
  return std::max(1, in_base + in_inc * (in_lv - 1));
}

int util_stat_add::calc_value(int in_origin, int in_base, int in_base_add, int in_inc, int in_lv) const {
  return std::max(1, in_origin + calc_value_internal(in_base + in_base_add, in_inc, in_lv));
}

}  // namespace ns_unit
