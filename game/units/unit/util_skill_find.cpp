/*
 * Picks the skill a unit uses, either to open an attack or to answer one. Both paths ask the unit
 * for its list of enabled skills, and except for the enemy team's random draw they sort that list
 * in place and take its front. The class keeps no state, so a choice depends on the arguments, the
 * units and, for the enemy, the global random source.
 */
#include "game/units/unit/util_skill_find.h"

#include <algorithm>
#include <optional>

#include "game/core/random/random_source.h"
#include "game/units/rules/battle_rules.h"
#include "game/units/rules/property/property_mgr.h"
#include "game/units/skill/skill_info.h"
#include "game/units/unit/unit.h"

namespace ns_unit {

namespace {
constexpr int TEAM_ENEMY = 1;

// An empty value marks a unit without data, so the clash rules can tell it from a real property.
std::optional<int> unit_property(const unit* in_unit) {
  if (!in_unit || !in_unit->data()) return std::nullopt;
  return in_unit->property();
}
}  // namespace

ns_skill::skill_info* util_skill_find::find_skill(unit* in_src, unit* in_target,
                                                  const ns_skill::skill_info* in_skill_attack, int in_team,
                                                  bool in_is_attack_only) const {
  if (!in_src || !in_target) return nullptr;
  // The presence of an attacking skill decides the path. The team matters only when opening an
  // attack, so an answer is never random.
  if (in_skill_attack) return find_skill_defense(in_src, in_target, in_skill_attack, in_is_attack_only);
  return find_skill_attack(in_src, in_target, in_team, in_is_attack_only);
}

ns_skill::skill_info* util_skill_find::find_skill_attack(unit* in_src, unit* in_target, int in_team,
                                                         bool in_is_attack_only) const {
  if (!in_src || !in_target) return nullptr;
  auto list = in_src->make_skill_enable_list(in_is_attack_only);
  // Both the draw and front() need at least one entry, so a unit with nothing usable ends here
  // with null.
  if (!list || list->empty()) return nullptr;
  if (in_team == TEAM_ENEMY) {
    const int i = game_random::global().range_int(0, static_cast<int>(list->size()));
    return (*list)[static_cast<std::size_t>(i)];
  }
  const int target_type = in_target->data() ? in_target->property() : -1;
  sort_skill(in_src, in_target, nullptr, target_type, list.get());
  return list->front();
}

ns_skill::skill_info* util_skill_find::find_skill_defense(unit* in_src, unit* in_target,
                                                          const ns_skill::skill_info* in_skill_attack,
                                                          bool in_is_attack_only) const {
  if (!in_src || !in_target || !in_skill_attack) return nullptr;
  auto list = in_src->make_skill_enable_list(in_is_attack_only);
  if (!list || list->empty()) return nullptr;
  // The roles are swapped: in_target made the attack and in_src answers it, so in_target goes in
  // as the attacker. The property passed along is not read when an attacking skill is given.
  sort_skill(in_target, in_src, in_skill_attack, in_src->property(), list.get());
  return list->front();
}

bool util_skill_find::sort_skill(unit* in_attack_unit, unit* in_defence_unit,
                                 const ns_skill::skill_info* in_skill_attack, int in_target_type,
                                 std::vector<ns_skill::skill_info*>* in_list) const {
  if (!in_attack_unit || !in_defence_unit || !in_list) return false;
  const ns_battle::util_skill_result clash;
  const auto& matchups = ns_property::property_mgr::instance();
  const auto atk_prop = unit_property(in_attack_unit);
  const auto def_prop = unit_property(in_defence_unit);
  // Each key once per skill, then a strict weak ordering over the keys.
  struct keyed {
    ns_skill::skill_info* skill;
    int result;
    int power;
    int mp;
  };
  std::vector<keyed> items;
  items.reserve(in_list->size());
  for (auto* s : *in_list) {
    keyed k{s, 0, 0, 0};
    if (s) {
      if (in_skill_attack) {
        const auto r = clash.calc_result({in_skill_attack, atk_prop}, {s, def_prop});
        // The sort puts smaller values first, hence the sign change: clash results 2 and 1 become
        // -2 and -1, and the 2 leads.
        k.result = -static_cast<int>(r);  // the greater clash result first
      } else {
        k.result = static_cast<int>(matchups.calc_result(s->property(), in_target_type));
      }
      k.power = s->power();
      k.mp = s->mp();
    }
    items.push_back(k);
  }
  std::stable_sort(items.begin(), items.end(), [](const keyed& l, const keyed& r) {
    // Null entries go behind all real skills, and two nulls count as equal, as a strict ordering
    // requires. With equal results, power 50 at 10 MP comes after power 50 at 5 MP, and power 60
    // comes before both.
    if (!l.skill || !r.skill) return l.skill && !r.skill;
    if (l.result != r.result) return l.result < r.result;
    if (l.power != r.power) return l.power > r.power;
    return l.mp < r.mp;
  });
  for (std::size_t i = 0; i < items.size(); ++i) (*in_list)[i] = items[i].skill;
  return true;
}

}  // namespace ns_unit
