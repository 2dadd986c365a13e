#include "game/battle/hooks.h"

#include "game/battle/battle_info_mgr.h"
#include "game/battle/battle_mgr.h"
#include "game/battle/buff/buff_mgr.h"
#include "game/battle/property/property_mgr.h"
#include "game/core/hooks.h"
#include "game/fx/base/fx_hooks.h"
#include "game/ui/sound/sound_helper.h"
#include "game/units/pet/pet_hooks.h"
#include "game/units/skill/skill_data.h"
#include "game/units/unit/unit_fx_hooks.h"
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
  install_unit_rules();
  // The creature manager asks who fights for a side when a pet leaves.
  ns_unit::pet::pet_hooks::get().fighter_list_index = [](int in_team) {
    return battle_info_mgr::instance().get_pet_list_index(static_cast<ns_team::team_enum::team_type>(in_team));
  };
  // Units play their sounds through the interface's sound helper.
  ns_unit::unit_fx_hooks::get().play_sound_effect = [](int in_sound) {
    ns_sound::sound_helper::instance().play_effect(static_cast<ns_sound::sound_enum::effect_type>(in_sound));
  };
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
  h.get_transform_parent = [](int in_team) -> engine::game_object* {
    auto& m = battle_mgr::instance();
    if (in_team == 0) return m.transform_team_my();
    if (in_team == 1) return m.transform_team_enemy();
    return nullptr;
  };
}

}  // namespace ns_battle
