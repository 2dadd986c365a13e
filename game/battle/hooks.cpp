/*
 * Connects the lower layers (core, effects, skills, ability records, units and attacks) to the
 * battle managers by filling their hook slots with small lambdas. install_hooks is the entry point
 * and runs the unit rules, then the ability rules. The lambdas capture nothing and fetch each
 * manager's instance when called, so installing them does not itself create a manager. Until a
 * slot is filled, the layer below has no battle answer from here, so installation must come before
 * the first battle query.
 */
#include "game/battle/hooks.h"

#include "game/battle/ability/ability_mgr.h"
#include "game/battle/battle_mgr.h"
#include "game/battle/bullet/bullet_mgr.h"
#include "game/battle/buff/buff_mgr.h"
#include "game/battle/global_buff/global_buff_mgr.h"
#include "game/battle/property/property_mgr.h"
#include "game/core/hooks.h"
#include "game/fx/base/fx_hooks.h"
#include "game/ui/sound/sound_helper.h"
#include "game/units/ability/ability_container.h"
#include "game/units/attack/attack_hooks.h"
#include "game/units/skill/skill_data.h"
#include "game/units/skill/skill_mgr.h"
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
  install_ability_rules();
}

void install_ability_rules() {
  // The records below the battle read ability rows from the ability table
  // and take team-wide buffs from the store.
  ns_ability::ability_rows::set_source(
      [](int in_index) { return ns_ability::ability_mgr::instance().get_data(in_index); });
  // in_store_team picks whose store is read, while in_team_type is matched against the entries'
  // targets; both are plain ints, so swapping them would still compile. Fetching the store inside
  // the lambda matters because its constructor builds the scene levels from the battle scenes
  // known at that moment.
  ns_ability::team_buff_source::set([](int in_store_team, int in_scene_index, int in_team_type, int in_unit_type,
                                       int in_unit_index, ns_ability::ability_container* in_container,
                                       const ns_ability::ability_container::unit_list* in_target_unit_list) {
    return ns_global_buff::global_buff_ability_mgr::instance().refresh_unit(
        in_store_team, in_scene_index, in_team_type, in_unit_type, in_unit_index, in_container, in_target_unit_list);
  });
  ns_skill::skill_mgr::set_team_rules(
      [](int in_ability_index, int in_team) {
        // This overload returns 0 for every ability and team. Team-wide entries reach a unit
        // through the refresh_unit copy above instead.
        return ns_global_buff::global_buff_mgr::instance().get_team_buff_ratio_infinity(in_ability_index, in_team,
                                                                                       false, false);
      },
      [](int in_target_type, int in_target_team) -> std::optional<std::pair<int, int>> {
        auto t = ns_global_buff::global_buff_mgr::instance().make_target_data(in_target_type, in_target_team, true);
        if (!t) return std::nullopt;
        // Copies the two ints out because the target is freed on return. A target with unit type 2
        // and no index gives (2, -1), which differs from nullopt, meaning no target.
        return std::make_pair(t->unit_type, t->unit_index);
      });
  // The real-time attack hands its hit requests to the projectile manager.
  auto& a = ns_unit::attack_hooks::get();
  a.make_bullet = [](std::shared_ptr<ns_bullet::bullet_obj_data> in_request, int in_delay_frame) {
    return ns_bullet::bullet_mgr::instance().make_bullet(std::move(in_request), in_delay_frame);
  };
  a.calc_root_pos_y = [] { return battle_mgr::instance().calc_root_pos_y(); };
  // An unknown index gives nullopt, while a row without bullets gives an empty list. Row order and
  // repeats are kept: bullets 5, 5, 9 return as 5, 5, 9.
  a.bullet_unit_list = [](int in_index) -> std::optional<std::vector<int>> {
    // The pet table may load before the projectile tables: read them first.
    auto& table = ns_bullet::local_bullet_unit_data::instance();
    // The count check keeps later calls from loading again once the table has rows.
    if (table.item_count() == 0) table.load_data(false);
    const ns_bullet::bullet_unit_data* row = ns_bullet::bullet_mgr::instance().get_bullet_unit_data(in_index);
    if (!row) return std::nullopt;
    std::vector<int> out;
    for (const auto& b : row->bullet_info_list) out.push_back(b.bullet_index());
    return out;
  };
  // The cast checks no range, so the caller must pass a valid effect_type value.
  a.play_effect_attack = [](int in_effect_type) {
    return ns_sound::sound_helper::instance().play_effect_attack(
        static_cast<ns_sound::sound_enum::effect_type>(in_effect_type));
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
  // An unset property is passed on as nullopt. The result crosses as the enum's number, so
  // renumbering that enum changes what the units receive.
  h.calc_skill_result = [](const ns_skill::skill_info* in_attack_skill, const ns_skill::skill_info* in_defence_skill,
                           std::optional<int> in_attack_property, std::optional<int> in_defence_property) {
    return static_cast<int>(battle_mgr::instance().calc_skill_result(in_attack_skill, in_defence_skill,
                                                                     in_attack_property, in_defence_property));
  };
  h.calc_property_result = [](int in_attack_type, int in_defence_type) {
    return static_cast<int>(ns_property::property_mgr::instance().calc_result(in_attack_type, in_defence_type));
  };
  // Asked anew on each call, so a change in the battle's state shows at the next query.
  h.is_damage_enable = [] { return battle_mgr::instance().is_damage_enable(); };
}

}  // namespace ns_battle
