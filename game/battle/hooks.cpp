#include "game/battle/hooks.h"

#include "game/battle/battle_mgr.h"
#include "game/battle/battle_hooks.h"
#include "game/battle/buff/buff_mgr.h"
#include "game/battle/skill_obj/skill_obj_mgr.h"
#include "game/battle/property/property_mgr.h"
#include "game/core/hooks.h"
#include "game/fx/base/fx_hooks.h"
#include "game/units/skill/skill_data.h"
#include "game/units/unit/unit_hooks.h"

namespace ns_battle {

void install_hooks() {
  core_hooks::instance().is_battle_sleep_ing = [] { return battle_mgr::instance().is_sleep_ing(); };
  // A skill's buff type is its buff row's.
  ns_skill::skill_data::set_buff_type_source([](int in_buff_index) {
    return ns_buff::buff_mgr::instance().get_buff_type(in_buff_index);
  });
  // Effects, damage numbers and capsules are made under the battle contents.
  ns_fx::fx_hooks::instance().transform_contents = [] { return battle_mgr::instance().transform_contents(); };
  // The battle's skill objects are cleared through the skill object manager.
  battle_hooks::instance().reset_skill_battle = [] {
    return ns_skill_obj::skill_obj_mgr::instance().dispatch_reset_skill_battle();
  };
  install_unit_rules();
}

void install_unit_rules() {
  // The units apply damage and choose skills by the battle's rules; the
  // battle sides install the play data and unit look-ups when they exist.
  auto& h = ns_unit::unit_hooks::get();
  h.calc_damage = [](const ns_unit::unit_stat* in_attack_stat, const ns_unit::unit_stat* in_defence_stat,
                     const ns_skill::skill_info* in_skill, int in_defence_type, bool in_need_critical) {
    return battle_mgr::instance().calc_damage(in_attack_stat, in_defence_stat, in_skill, in_defence_type,
                                              in_need_critical);
  };
  h.calc_skill_result = [](const ns_skill::skill_info* in_attack_skill, const ns_skill::skill_info* in_defence_skill,
                           std::optional<int> in_attack_property, std::optional<int> in_defence_property) {
    return static_cast<int>(battle_mgr::instance().calc_skill_result(in_attack_skill, in_defence_skill,
                                                                     in_attack_property, in_defence_property));
  };
  h.calc_property_result = [](int in_attack_type, int in_defence_type) {
    return static_cast<int>(ns_property::property_mgr::instance().calc_result(in_attack_type, in_defence_type));
  };
  h.is_damage_enable = [] { return battle_mgr::instance().is_damage_enable(); };
  // A unit's death clears its side's buff marks.
  h.reset_skill_obj_buff = [](int in_team) { ns_skill_obj::skill_obj_mgr::instance().reset_skill_obj_buff(in_team); };
}

}  // namespace ns_battle
