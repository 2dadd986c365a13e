/*
 * Decides a clash between two skills and computes the damage of a hit. A clash turns the
 * differences in power and level, the type matchup and each unit's fit with its own skill into one
 * score, which two thresholds map to a win, a loss or a draw. Damage scales skill power by the
 * type ratio and by attack over defence, then rounds down. The public overloads gather their
 * inputs from skills and stats and share one inlined formula per rule, so the overloads of a rule
 * agree. The critical roll is the one place that uses random state.
 */
#include "game/units/rules/battle_rules.h"

#include <algorithm>
#include <cmath>

#include "game/core/random/util_mgr_random.h"
#include "game/units/rules/property/property_mgr.h"
#include "game/units/skill/skill_info.h"
#include "game/units/stat/unit_stat.h"

namespace ns_battle {

using ns_property::property_enum;
using ns_property::property_mgr;
using result = property_enum::result;

namespace {
// std::floor's answer without its library call: a float in [0, 2^23) is
// floored exactly by truncation, and every float at or above 2^23 is whole.
inline float floor_exact(float in_value) {
  // 7.9 becomes 7. Negative values must not take this path, since truncation would turn -2.5 into
  // -2 where floor gives -3; NaN fails both comparisons and also goes to std::floor.
  if (in_value >= 0.0f && in_value < 8388608.0f) return static_cast<float>(static_cast<int>(in_value));
  return std::floor(in_value);
}

// Scores the attacking skill's type against the defending one. The arguments are ordered: swapping
// them asks for the opposite matchup.
float type_term(const property_mgr& in_mgr, int in_attack_type, int in_defence_type) {
  switch (in_mgr.calc_result(in_attack_type, in_defence_type)) {
    case result::STRONG: return util_skill_result::SCORE_PROPERTY_STRONG;
    case result::STRONG_SOME: return util_skill_result::SCORE_PROPERTY_STRONG_SOME;
    case result::WEAK_SOME: return util_skill_result::SCORE_PROPERTY_WEAK_SOME;
    case result::WEAK: return util_skill_result::SCORE_PROPERTY_WEAK;
    // Results not listed count as neutral and leave the score unchanged.
    default: return 0.0f;
  }
}

// Compares a unit's type with the type of the skill it uses itself, not with the opponent. Without
// a unit there is neither bonus nor penalty.
float compatibility_term(const property_mgr& in_mgr, std::optional<int> in_unit_type, int in_skill_type) {
  if (!in_unit_type) return 0.0f;
  switch (in_mgr.calc_compatibility(*in_unit_type, in_skill_type)) {
    case property_enum::compatibility::GOOD: return util_skill_result::SCORE_PROPERTY_COMPATABILITY_GOOD;
    case property_enum::compatibility::BAD: return util_skill_result::SCORE_PROPERTY_COMPATIBILITY_BAD;
    default: return 0.0f;
  }
}

// The score's formula, made part of each rule that reads it (it is most of a
// clash's work, and its arguments are at hand in registers there).
[[gnu::always_inline]] inline float score_of(int in_power_diff, int in_lv_diff, int in_attack_skill_type,
                                             int in_defence_skill_type, std::optional<int> in_attack_unit_type,
                                             std::optional<int> in_defence_unit_type) {
  using S = util_skill_result;
  // 0.1 per point of power, capped at 6: a lead of 35 gives 3.5, and a lead of 80 gives 6 just as
  // 60 does.
  const float power = std::clamp(static_cast<float>(in_power_diff) * S::OFFSET_POWER, -S::MAX_POWER, S::MAX_POWER);
  // 0.15 per level, capped at 4.5, so a gap beyond 30 levels adds nothing more.
  const float lv = std::clamp(static_cast<float>(in_lv_diff) * S::OFFSET_LV, -S::MAX_LV, S::MAX_LV);
  const property_mgr& types = property_mgr::instance();
  const float type = type_term(types, in_attack_skill_type, in_defence_skill_type);
  // The defender's fit is subtracted. Two good fits cancel, while a good attacker against a bad
  // defender gains 0.9 + 0.9 = 1.8.
  const float compatibility = compatibility_term(types, in_attack_unit_type, in_attack_skill_type) -
                              compatibility_term(types, in_defence_unit_type, in_defence_skill_type);
  // The parentheses fix the order of the float additions. Another grouping can change the last bit
  // and tip a score lying on a threshold.
  return ((power + lv) + type) + compatibility;
}
}  // namespace

float util_skill_result::calc_score(int in_power_diff, int in_lv_diff, int in_attack_skill_type,
                                    int in_defence_skill_type, std::optional<int> in_attack_unit_type,
                                    std::optional<int> in_defence_unit_type) {
  return score_of(in_power_diff, in_lv_diff, in_attack_skill_type, in_defence_skill_type, in_attack_unit_type,
                  in_defence_unit_type);
}

// The draw band is lopsided and includes both ends, -2.0 and 0.8. Equal skills score 0 and draw; a
// power lead of 10 scores 1.0 and wins, while a deficit of 10 scores -1.0 and still draws.
battle_enum::turn_result util_skill_result::result_of_score(float in_score) {
  if (in_score > SCORE_TOTAL_STANDARD_WIN_ATK) return battle_enum::turn_result::WIN_ATK;
  if (in_score < SCORE_TOTAL_STANDARD_WIN_DEF) return battle_enum::turn_result::WIN_DEF;
  return battle_enum::turn_result::DRAW;
}

float util_skill_result::calc_score(const side& a, const side& d) const {
  // The 0 for a missing skill would read as a draw in result_of_score, so calc_result settles
  // missing skills itself.
  if (!a.skill || !d.skill) return 0.0f;
  const auto av = a.skill->get_rule_values();
  const auto dv = d.skill->get_rule_values();
  return score_of(av.power - dv.power, av.lv - dv.lv, av.property, dv.property, a.unit_property, d.unit_property);
}

battle_enum::turn_result util_skill_result::calc_result(const side& a, const side& d) const {
  // The order of these checks decides the double cases. With no skill on either side the defender
  // wins; a buff attack against no defence skill wins for the attacker, because absence is tested
  // before buffs.
  if (!a.skill) return battle_enum::turn_result::WIN_DEF;
  if (!d.skill) return battle_enum::turn_result::WIN_ATK;
  const auto av = a.skill->get_rule_values();
  // Tested before the defender's buff, so two buff skills against each other go to the defender.
  if (av.is_type_buff) return battle_enum::turn_result::WIN_DEF;
  const auto dv = d.skill->get_rule_values();
  if (dv.is_type_buff) return battle_enum::turn_result::WIN_ATK;
  return result_of_score(
      score_of(av.power - dv.power, av.lv - dv.lv, av.property, dv.property, a.unit_property, d.unit_property));
}

// Uses the same matchup lookup as the clash score, but the result multiplies the damage, so the
// neutral value is 1 and not 0.
float util_damage::damage_ratio(int in_attack_type, int in_defence_type) {
  switch (property_mgr::instance().calc_result(in_attack_type, in_defence_type)) {
    case result::STRONG: return property_enum::DAMAGE_RATIO_STRONG;
    case result::STRONG_SOME: return property_enum::DAMAGE_RATIO_STRONG_SOME;
    case result::WEAK_SOME: return property_enum::DAMAGE_RATIO_WEAK_SOME;
    case result::WEAK: return property_enum::DAMAGE_RATIO_WEAK;
    default: return 1.0f;
  }
}

namespace {
// The damage formula, made part of each overload (the stat one is a hit's
// whole work).
[[gnu::always_inline]] inline std::optional<ns_unit::damage_data> damage_of(int in_attack, int in_defence,
                                                                            int in_power, int in_attack_type,
                                                                            int in_defence_type, bool in_is_critical) {
  // Rules out division by zero, and keeps the minimum of 1 below from giving damage to a hit that
  // has no power or attack.
  if (in_attack <= 0 || in_defence <= 0 || in_power <= 0) return std::nullopt;
  const float ratio = util_damage::damage_ratio(in_attack_type, in_defence_type);
  // Quotient and scaled power are rounded separately before they are multiplied. Regrouping the
  // factors can move a product across a whole number and change the damage by one.
  const float q = static_cast<float>(in_attack) / static_cast<float>(in_defence);
  const float p = ratio * static_cast<float>(in_power);
  // The floor of a positive product fits an int for every stat the tables
  // can give; clamp so that an absurd value cannot overflow. Truncation is
  // that floor for a product in [0, the clamp): below 2^23 exactly, above
  // it the product is whole already.
  constexpr float LIMIT = 2147483520.0f;
  // Attack 100, defence 50, power 41 and a neutral type give 2 x 41 = 82; a critical hit makes
  // that 98.4, floored to 98.
  const float x = q * p;
  const int base = x >= 0.0f && x < LIMIT ? static_cast<int>(x) : static_cast<int>(std::min(std::floor(x), LIMIT));
  // The whole base is its own floor: only a critical hit floors again.
  const int damage = in_is_critical
                         ? static_cast<int>(std::min(floor_exact(static_cast<float>(base) * battle_enum::CRITICAL_RATIO),
                                                     LIMIT))
                         : base;
  // Attack 1 against defence 100 with power 10 floors to 0 and is raised to 1. A critical hit adds
  // nothing to a base below 5, since 4 x 1.2 floors back to 4.
  return ns_unit::damage_data(std::max(damage, 1), in_is_critical);
}
}  // namespace

// The caller has already decided whether the hit is critical, so nothing is drawn here.
std::optional<ns_unit::damage_data> util_damage::calc_damage(int in_attack, int in_defence, int in_power,
                                                             int in_attack_type, int in_defence_type,
                                                             bool in_is_critical) const {
  return damage_of(in_attack, in_defence, in_power, in_attack_type, in_defence_type, in_is_critical);
}

std::optional<ns_unit::damage_data> util_damage::calc_damage(int in_attack, int in_defence,
                                                             const ns_skill::skill_info* in_skill, int in_defence_type,
                                                             bool in_is_critical) const {
  if (!in_skill) return std::nullopt;
  const auto v = in_skill->get_rule_values();
  return calc_damage(in_attack, in_defence, v.power, v.property, in_defence_type, in_is_critical);
}

std::optional<ns_unit::damage_data> util_damage::calc_damage(const ns_unit::unit_stat* in_attack_stat,
                                                             const ns_unit::unit_stat* in_defence_stat,
                                                             const ns_skill::skill_info* in_skill,
                                                             int in_defence_type, bool in_need_critical) const {
  if (!in_attack_stat || !in_defence_stat || !in_skill) return std::nullopt;
  // The short circuit skips the draw when no critical is wanted. The draw comes before the check
  // for positive stats, so a hit that ends without damage still uses up a number and later draws
  // keep their place.
  const bool is_critical =
      in_need_critical && util_mgr_random::instance().is_random_prob_ok(battle_enum::CRITICAL_PROB);
  const auto& v = in_skill->get_rule_values();
  return damage_of(in_attack_stat->attack(), in_defence_stat->defense(), v.power, v.property, in_defence_type,
                   is_critical);
}

}  // namespace ns_battle
