#include "game/battle/battle_mgr.h"

#include "engine/core/runtime.h"
#include "game/core/game_info_mgr.h"
#include "game/core/random/util_mgr_random.h"
#include "game/core/util_mgr.h"
#include "game/units/unit/unit_play_data.h"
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

bool battle_mgr::is_effect_enable() const { return !is_sleep_ing() && game_info_mgr::instance().use_effect(); }

bool battle_mgr::is_damage_enable() const { return !is_sleep_ing() && game_info_mgr::instance().use_damage(); }

namespace {
engine::game_object* find_tagged(const char* in_tag) {
  engine::node_transform* t = util_mgr::instance().find_transform(in_tag);
  return t ? &t->owner() : nullptr;
}
}  // namespace

bool battle_mgr::refresh_transform() {
  game_obj_root_ = find_tagged("root");
  transform_contents_ = find_tagged("contents");
  transform_img_root_ = find_tagged("img_root");
  transform_team_my_ = find_tagged("team_my");
  transform_team_enemy_ = find_tagged("team_enemy");
  return true;
}

bool battle_mgr::reset_transform() {
  game_obj_root_.reset();
  transform_contents_.reset();
  transform_img_root_.reset();
  transform_team_my_.reset();
  transform_team_enemy_.reset();
  transform_obj_trainer_my_.reset();
  transform_obj_trainer_enemy_.reset();
  return true;
}

engine::node_transform* battle_mgr::transform_root() const {
  engine::game_object* o = game_obj_root_.get();
  return o ? &o->transform() : nullptr;
}

float battle_mgr::calc_root_pos_y() const {
  const engine::node_transform* t = transform_root();
  return t ? t->position().y : 0.0f;
}

float battle_mgr::root_y() const {
  const engine::node_transform* t = transform_root();
  return t ? t->local_position().y : 0.0f;
}

std::string battle_mgr::str_hp(int in_hp, int in_hp_max) {
  const auto& u = util_mgr::instance();
  return "HP " + u.str_num(in_hp) + "/" + u.str_num(in_hp_max);
}

std::string battle_mgr::str_hp(const ns_unit::unit_play_data* in_data) {
  return in_data ? str_hp(in_data->hp(), in_data->hp_max()) : std::string();
}

std::string battle_mgr::str_mp(int in_mp, int in_mp_max) {
  const auto& u = util_mgr::instance();
  return str_mp_eng() + " " + u.str_num(in_mp) + "/" + u.str_num(in_mp_max);
}

std::string battle_mgr::str_mp(const ns_unit::unit_play_data* in_data) {
  return in_data ? str_mp(in_data->mp(), in_data->mp_max()) : std::string();
}

std::string battle_mgr::str_mp(int in_mp) { return str_mp_eng() + " " + util_mgr::instance().str_num(in_mp); }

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
