#include "game/battle/battle_mgr.h"

#include "game/core/random/util_mgr_random.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/units/stat/unit_stat.h"

namespace ns_battle {

battle_mgr& battle_mgr::instance() {
  static battle_mgr inst;
  return inst;
}

bool battle_mgr::init() {
  util_damage_ = std::make_unique<util_damage>();
  util_skill_result_ = std::make_unique<util_skill_result>();
  return true;
}

bool battle_mgr::is_sleep_ing() const {
  return ns_popup::popup_mgr::instance().is_show(ns_popup::popup_enum::index::SLEEP_MODE);
}

battle_enum::turn_result battle_mgr::calc_skill_result(const ns_skill::skill_info* in_attack_skill,
                                                       const ns_skill::skill_info* in_defence_skill,
                                                       std::optional<int> in_attack_unit_property,
                                                       std::optional<int> in_defence_unit_property) const {
  if (!util_skill_result_) return battle_enum::turn_result::DRAW;
  return util_skill_result_->calc_result({in_attack_skill, in_attack_unit_property},
                                         {in_defence_skill, in_defence_unit_property});
}

std::optional<ns_unit::damage_data> battle_mgr::calc_damage(const ns_unit::unit_stat* in_attack_stat,
                                                            const ns_unit::unit_stat* in_defence_stat,
                                                            const ns_skill::skill_info* in_attack_skill,
                                                            int in_defence_type, bool in_need_critical) const {
  if (!in_attack_stat || !in_defence_stat || !in_attack_skill) return std::nullopt;
  const bool is_critical =
      in_need_critical && util_mgr_random::instance().is_random_prob_ok(battle_enum::CRITICAL_PROB);
  return calc_damage(in_attack_stat->attack(), in_defence_stat->defense(), in_attack_skill, in_defence_type,
                     is_critical);
}

std::optional<ns_unit::damage_data> battle_mgr::calc_damage(int in_attack, int in_defence,
                                                            const ns_skill::skill_info* in_attack_skill,
                                                            int in_defence_type, bool in_is_critical) const {
  if (!util_damage_) return std::nullopt;
  return util_damage_->calc_damage(in_attack, in_defence, in_attack_skill, in_defence_type, in_is_critical);
}

std::optional<ns_unit::damage_data> battle_mgr::calc_damage(int in_attack, int in_defence, int in_power,
                                                            int in_attack_type, int in_defence_type,
                                                            bool in_is_critical) const {
  if (!util_damage_) return std::nullopt;
  return util_damage_->calc_damage(in_attack, in_defence, in_power, in_attack_type, in_defence_type, in_is_critical);
}

}  // namespace ns_battle
