/*
 * Looks up integer stats by index, both for the table values of a unit kind and for the rolled
 * values of one creature, and keeps the kind's projectile list. Both classes map the index to a
 * field through a switch, so a new integer stat needs its own case or it reads as 0. The float
 * stats have no case: asking for ATTACK_SPEED gives 0, whatever attack_speed holds.
 */
#include "game/units/stat/base_stat.h"

namespace ns_unit {

using idx = stat_enum::index;

bool unit_base_stat::init() {
  // Only the projectile list is emptied; the number fields keep their values when this runs again
  // on a filled object.
  bullet_info_list_.clear();
  return true;
}

bool unit_base_stat::push_bullet_info(int in_bullet_index) {
  // Other negative indexes and repeats are stored, in call order.
  if (in_bullet_index == -1) return false;
  bullet_info_list_.emplace_back(in_bullet_index);
  return true;
}

int unit_base_stat::get_base_stat(idx in_index) const {
  switch (in_index) {
    case idx::NONE: return -1;
    case idx::ATTACK: return base_attack;
    case idx::DEFENSE: return base_defense;
    case idx::SKILL_ATTACK: return base_skill_attack;
    case idx::SKILL_DEFENSE: return base_skill_defense;
    case idx::HP: return base_hp;
    case idx::MP: return base_mp;
    case idx::AGILITY: return base_agility;
    default: return 0;
  }
}

int unit_base_stat::get_lv_inc_stat(idx in_index) const {
  switch (in_index) {
    case idx::NONE: return -1;
    case idx::ATTACK: return lv_inc_attack;
    case idx::DEFENSE: return lv_inc_defense;
    case idx::SKILL_ATTACK: return lv_inc_skill_attack;
    case idx::SKILL_DEFENSE: return lv_inc_skill_defense;
    case idx::HP: return lv_inc_hp;
    case idx::MP: return lv_inc_mp;
    case idx::AGILITY: return lv_inc_agility;
    default: return 0;
  }
}

bool unit_base_stat_fix::clone(const unit_base_stat_fix* in_source) {
  if (!in_source) return false;
  *this = *in_source;
  return true;
}

// There is no rolled field for SKILL_ATTACK and SKILL_DEFENSE, so they give 0. A result of -1
// means either NONE or a field not rolled yet.
int unit_base_stat_fix::get_base_stat(idx in_index) const {
  switch (in_index) {
    case idx::NONE: return -1;
    case idx::ATTACK: return base_attack;
    case idx::DEFENSE: return base_defense;
    case idx::HP: return base_hp;
    case idx::MP: return base_mp;
    case idx::AGILITY: return base_agility;
    default: return 0;
  }
}

int unit_base_stat_fix::get_lv_inc_stat(idx in_index) const {
  switch (in_index) {
    case idx::NONE: return -1;
    case idx::ATTACK: return lv_inc_attack;
    case idx::DEFENSE: return lv_inc_defense;
    case idx::HP: return lv_inc_hp;
    case idx::MP: return lv_inc_mp;
    case idx::AGILITY: return lv_inc_agility;
    default: return 0;
  }
}

}  // namespace ns_unit
