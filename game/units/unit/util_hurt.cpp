/*
 * Applies the effect of one hit to a unit and reports it as a hurt_result. Both entry paths, the
 * skill hit and the projectile hit, end in the hurt overload that takes a finished damage number;
 * that one alone lowers HP, shows the effect and handles death. The object holds no state of its
 * own: what changes lives in the units, and the display and battle switches are read from
 * game_info_mgr at each hit.
 */
#include "game/units/unit/util_hurt.h"

#include <cmath>
#include <string>

#include "game/core/game_info_mgr.h"
#include "game/units/attack/bullet_obj_data.h"
#include "game/units/rules/battle_rules.h"
#include "game/units/skill/skill_info.h"
#include "game/units/unit/unit.h"
#include "game/core/seam/seam.h"
#include "game/ui/sound/sound_helper.h"
#include "game/units/unit/unit_effect_questions.h"

namespace ns_unit {

util_hurt& util_hurt::instance() {
  static util_hurt u;
  return u;
}

// With the keep factor of 0.7, a damage of 5 gives 3.5 and is floored to 3, while a damage of 1
// gives 0.7, floors to 0 and is raised to 1. A defended hit therefore still costs HP.
int util_hurt::defended_damage(int in_damage) {
  const float keep = 1.0f - ns_battle::battle_enum::DEFENSE_RATIO;
  const int d = static_cast<int>(std::floor(static_cast<float>(in_damage) * keep));
  return d < 1 ? 1 : d;
}

util_hurt::hurt_result util_hurt::hurt_skill(unit* in_unit_from, unit* in_target, const ns_skill::skill_info* in_skill,
                                             command_type in_defence_command, bool in_need_critical,
                                             bool in_dodge_succ) const {
  if (!in_unit_from || !in_skill || !in_target) return hurt_result::FAIL;
  // The target's own property goes in beside both stat sets. An empty result means no damage could
  // be computed, and it must be caught here because the next statement dereferences it.
  const auto dmg = ns_battle::util_damage().calc_damage(in_unit_from->stat(), in_target->stat(), in_skill,
                                                        in_target->property(), in_need_critical);
  if (!dmg) return hurt_result::FAIL;
  // The critical flag of the damage is not shown in the turn battle.
  return hurt(in_target, in_unit_from, dmg->damage(), in_skill->index(), unit_enum::attack_type::NORMAL,
              unit_enum::damage_type::SKILL, false, in_defence_command, in_dodge_succ);
}

// The unnamed attack and damage types have no influence here. Every check that can refuse or
// cancel the hit comes before sub_hp, so a FAIL or DODGE leaves both units untouched.
util_hurt::hurt_result util_hurt::hurt(unit* in_unit, unit* in_unit_from, int in_damage, int in_skill_index,
                                       unit_enum::attack_type, unit_enum::damage_type, bool in_is_critical,
                                       command_type in_defence_command, bool in_dodge_succ) const {
  if (!in_unit) return hurt_result::FAIL;
  // This runs before the dodge test, so a damage of 0 or a negative skill index is FAIL even when
  // the dodge would have succeeded.
  if (in_damage < 1 || in_skill_index < 0 || !in_unit_from) return hurt_result::FAIL;
  // A hit on a creature that is already down changes nothing and credits no
  // second kill.
  if (in_unit->is_dead()) return hurt_result::FAIL;
  int damage = in_damage;
  // A dodge that fails takes the full damage; it does not fall back to the reduction of a defence.
  if (in_defence_command == command_type::DODGE) {
    if (in_dodge_succ) return hurt_result::DODGE;
  } else if (in_defence_command == command_type::DEFENSE) {
    damage = defended_damage(damage);
  }
  in_unit->sub_hp(damage);
  in_unit->refresh_hp_gauge();
  hurt_effect(in_unit, damage, in_unit_from, in_is_critical);
  hurt_sound(in_unit_from, unit_enum::damage_type::SKILL, in_is_critical);
  // The unit was alive on entry, so being dead here is the result of this hit. That is what ties
  // one kill credit to one death.
  if (in_unit->is_dead()) {
    in_unit->dead(false, true, true, unit_enum::dead_reason::NORMAL);
    if (game_info_mgr::instance().is_effect_shown()) ns_sound::sound_helper::instance().play_effect_monster_kill();
    in_unit_from->do_kill_succ();
  } else {
    in_unit->do_after_hurt(in_unit_from);
  }
  return hurt_result::NORMAL;
}

util_hurt::hurt_result util_hurt::hurt(unit* in_unit, const ns_bullet::bullet_obj_data* in_request) const {
  if (!in_unit || !in_request) return hurt_result::FAIL;
  // The -1 stands for no skill. A real hit that passes the battle checks is then refused as FAIL
  // by the skill index test, whereas a hit that is not real returns NORMAL before reaching it.
  return hurt(in_unit, in_request->unit_from(), -1, in_request->get_attack_type(), in_request->get_damage_type(),
              in_request->is_critical(), false, nullptr, in_request->is_real(), in_request->get_attack_source());
}

util_hurt::hurt_result util_hurt::hurt(unit* in_unit, unit* in_unit_from, int in_skill_index,
                                       unit_enum::attack_type in_attack_type, unit_enum::damage_type in_damage_type,
                                       bool in_is_critical, bool /*in_use_hurt_ani*/,
                                       const lib_area::rect_center* /*in_hit_rect*/, bool in_is_real,
                                       unit_enum::attack_source in_attack_source) const {
  const auto& g = game_info_mgr::instance();
  if (!g.is_battle_ing() || g.is_pause() || g.is_pause_but_time_passed() ||
      in_attack_source == unit_enum::attack_source::NONE || !g.is_process_enable() || !in_unit || !in_unit_from)
    return hurt_result::FAIL;
  if (!in_unit->is_hurt_enable()) return hurt_result::FAIL;
  if (!in_is_real) return hurt_result::NORMAL;
  return hurt(in_unit, in_unit_from, 1, in_skill_index, in_attack_type, in_damage_type, in_is_critical,
              command_type::NONE, false);
}

bool util_hurt::hurt_effect(unit* in_unit, int in_damage, unit* in_unit_from, bool in_is_critical) const {
  if (!in_unit) return false;
  const int type = in_unit_from && in_unit_from->data() ? in_unit_from->unit_type() : -1;
  // The explosion depends on the number having been shown: with damage numbers switched off there
  // is no explosion either, yet the result is still true.
  if (hurt_effect_string(type, in_unit, in_damage, in_is_critical))
    ns_seam::ask<unit_effect_questions>().show_explosion(in_unit);
  return true;
}

bool util_hurt::hurt_effect_string(int in_from_unit_type, unit* in_unit, int in_damage, bool in_is_critical) const {
  if (!in_unit || !game_info_mgr::instance().is_damage_shown() || in_damage <= 0) return false;
  ns_seam::ask<unit_effect_questions>().show_damage_string(in_from_unit_type, in_unit, in_is_critical,
                                                           std::to_string(in_damage));
  return true;
}

}  // namespace ns_unit
