// The units' facade: the fighting unit of a side, a unit's target and
// skill, the basic state a unit rests in, small questions about units and
// the paths of unit templates. It holds no unit: units belong to their
// battle sides and are found through the hooks those sides install.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/motion/ease.h"
#include "game/core/event/event.h"
#include "game/core/game_enum.h"
#include "game/core/logic_enums.h"
#include "game/units/unit/unit_enum.h"
#include "game/units/unit/unit_look_questions.h"
#include "game/units/unit/util_skill_find.h"

namespace ns_skill {
class skill_info;
class skill_data;
}
namespace ns_ability {
class ability_container;
}

namespace engine {
class sprite;
}

namespace ns_unit {

class unit;
class unit_local_data;
class unit_target_data;
class unit_stat;

class util_basic_state {
 public:
  // IDLE in the maze; WANDERING for a capture figure; READY where the unit
  // may attack; else IDLE_COOLTIME. Then stored and entered.
  bool reset_basic_state(unit* in_unit, bool in_is_change_force) const;
  static unit_enum::state_type choose(const unit* in_unit);
};

// Straight and arc moves of a unit, ending idle on the exact target.
class util_move {
 public:
  // False for no unit, a duration of 0 or less, or a unit already at (x, y).
  // The effect flag shows nothing.
  bool move_unit(unit* in_unit, engine::vec3 in_target, float in_duration, bool in_is_visible_effect,
                 engine::ease in_ease, float in_delay) const;
  // Through the midpoint raised by the height, as a Catmull-Rom path.
  bool move_unit_parabola(unit* in_unit, engine::vec3 in_target, float in_height, float in_duration,
                          float in_delay) const;
  // Back to the side's base position; true, moving nothing, when already there.
  bool move_unit_base(unit* in_unit, float in_duration, float in_jump_pos, float in_delay) const;
  // Exactly on the target, idle.
  static void onMoveComplete(unit* in_unit, engine::vec3 in_target);
  static bool is_pos_same(float in_src_x, float in_src_y, float in_dest_x, float in_dest_y) {
    return in_src_x == in_dest_x && in_src_y == in_dest_y;
  }

 private:
  static bool can_move(const unit* in_unit, engine::vec3 in_target, float in_duration);
};

class unit_mgr {
 public:
  static constexpr const char* TAG = "ns_unit.unit_mgr";
  static unit_mgr& instance();

  // (unit type, is shown): a unit's stat panel shown or hidden.
  ns_event::event<unit_enum::unit_type, bool> event_stat_show;
  // (is shown): a stat panel is on screen.
  ns_event::event<bool> event_stat_showing;
  // The tutorial's step changed: every unit hides its talk icon.
  ns_event::event<> event_talk_icon_hide;
  // The tutorial ended: every unit destroys its talk icon.
  ns_event::event<> event_talk_icon_dispose;
  // Each answers whether anyone listened.
  bool dispatch_stat_show(unit_enum::unit_type in_unit_type, bool in_is_show) {
    return event_stat_show.raise(in_unit_type, in_is_show);
  }
  bool dispatch_stat_showing(bool in_is_show) { return event_stat_showing.raise(in_is_show); }
  bool dispatch_talk_icon_hide() { return event_talk_icon_hide.raise(); }
  bool dispatch_talk_icon_dispose() { return event_talk_icon_dispose.raise(); }

  // Set by every battle reset; the tutorial may look at it after an attack.
  bool need_check_tuto_after_attack() const { return need_check_tuto_after_attack_; }
  void set_need_check_tuto_after_attack(bool in_value) { need_check_tuto_after_attack_ = in_value; }

  unit* get_alive_unit(int in_team) const;
  unit* get_alive_unit_opponent(int in_team) const { return get_alive_unit(in_team == 0 ? 1 : 0); }
  bool is_hurt_enable(const unit* in_unit) const;
  static bool is_hurt_enable_unit(unit_enum::unit_type) { return true; }
  bool is_boss(const unit* in_unit) const;
  // The unit of the same side that made this one; null for a maker id
  // below 0.
  unit* get_maker(const unit* in_unit) const;
  // The fighting unit's play data holds the buff.
  bool has_buff(int in_team, int in_buff_index) const;
  bool ani_idle(int in_team) const;
  // The parent object of a side's units on the field; null for no side.
  engine::game_object* get_transform_parent(int in_team) const;
  // The table row of a unit: the "data_pet" row for a pet; none for any
  // other unit type or a missing row.
  static std::shared_ptr<unit_local_data> get_unit_local_data(unit_enum::unit_type in_unit_type, int in_unit_index);

  // The stored target while it is on the opposing side; else the target
  // lookup's answer, recorded as the unit's target.
  unit* find_target(unit* in_unit) const;
  ns_skill::skill_info* find_skill(unit* in_src, unit* in_target, const ns_skill::skill_info* in_skill_attack,
                                   int in_team, bool in_is_attack_only) const;
  bool battle_start(unit* in_unit) const;
  bool reset_basic_state(unit* in_unit, bool in_is_change_force) const {
    return util_basic_state_ ? util_basic_state_->reset_basic_state(in_unit, in_is_change_force) : false;
  }
  bool is_enable_attack(const unit* in_unit) const;

  bool move_unit(unit* in_unit, engine::vec3 in_target, float in_duration, bool in_is_visible_effect,
                 engine::ease in_ease, float in_delay) const {
    return util_move_ ? util_move_->move_unit(in_unit, in_target, in_duration, in_is_visible_effect, in_ease, in_delay)
                      : false;
  }
  bool move_unit_parabola(unit* in_unit, engine::vec3 in_target, float in_height, float in_duration,
                          float in_delay) const {
    return util_move_ ? util_move_->move_unit_parabola(in_unit, in_target, in_height, in_duration, in_delay) : false;
  }
  bool move_unit_base(unit* in_unit, float in_duration, float in_jump_pos, float in_delay) const {
    return util_move_ ? util_move_->move_unit_base(in_unit, in_duration, in_jump_pos, in_delay) : false;
  }
  // The fighting unit of the side back to its base.
  bool move_unit_base(int in_team, float in_duration, float in_jump_pos, float in_delay) const {
    if (in_team < 0) return false;
    unit* u = get_alive_unit(in_team);
    return u ? move_unit_base(u, in_duration, in_jump_pos, in_delay) : false;
  }

  static game_enum::dir find_dir(float in_pos_x, float in_pos_x_target);
  // -1 for UP and DOWN; LEFT and RIGHT unchanged.
  static int convert_to_target_dir(int in_dir) {
    return in_dir == static_cast<int>(game_enum::dir::UP) || in_dir == static_cast<int>(game_enum::dir::DOWN) ? -1
                                                                                                                : in_dir;
  }
  static game_enum::dir get_opponent_dir(game_enum::dir in_dir) {
    return in_dir == game_enum::dir::RIGHT ? game_enum::dir::LEFT : game_enum::dir::RIGHT;
  }
  static int get_opponent_team(int in_team) { return in_team == 0 ? 1 : 0; }

  // Where a skill's effect starts on a unit: its centre for a skill placed
  // at the root, else the unit's anchor for the style. Zero without a unit
  // or skill.
  static engine::vec3 find_skill_pos(const unit* in_unit, const ns_skill::skill_data* in_skill_data);
  static engine::vec3 find_skill_pos(const unit* in_unit, int in_style, bool in_is_pos_root);

  // Classification of attacks and damage kinds.
  static bool is_bomb_attack_type(int in_attack_type) { return in_attack_type == 5; }
  // BOMB1, BOMB2, BOMB_SMALL, BOMB_BIG, BOMB_BLUE and the red and blue
  // particle bombs.
  static bool is_bomb_attack(int in_damage_type);
  static bool is_skill_attack(int in_attack_type, bool in_is_dps_include) {
    return in_attack_type == 1 || in_attack_type == 3 || (in_is_dps_include && in_attack_type == 2);
  }
  static bool is_debuff_ing(const unit*, int /*in_debuff_type*/) { return false; }
  static float calc_stat_ratio(long long in_value, long long in_value_max);
  // "prefab/unit/pet/{type}/{filename}"; empty for another unit type or an
  // empty name.
  static std::string get_file_path_internal(unit_enum::unit_type in_unit_type, const std::string& in_str_type,
                                            const std::string& in_filename);
  static std::string get_file_path(unit_enum::unit_type in_unit_type, const std::string& in_filename) {
    return get_file_path_internal(in_unit_type, "normal", in_filename);
  }
  static std::string get_ghost_file_path(unit_enum::unit_type in_unit_type, const std::string& in_filename) {
    return get_file_path_internal(in_unit_type, "ghost", in_filename);
  }

  // Interface models of a unit, made by the interface layer's maker; null
  // without the maker or a parent.
  using anchor_preset = logic::enums::ANCHOR_PRESET;
  engine::game_object* make_unit_ui_default(unit_enum::unit_type in_unit_type, int in_unit_index,
                                            engine::game_object* in_parent) const {
    return make_unit_ui(in_unit_type, in_unit_index, in_parent, anchor_preset::CENTER_TOP, false, -1, -1, 0.0f, 0.0f,
                        1.0f, 1.0f, 1.0f, unit_enum::model_type::NORMAL);
  }
  // Anchors from the preset, rect height -1, maximum scale 1.
  engine::game_object* make_unit_ui(unit_enum::unit_type in_unit_type, int in_unit_index,
                                    engine::game_object* in_parent, anchor_preset in_anchor_preset,
                                    bool in_is_touch_enable, int in_weapon_index, int in_skin_index, float in_pos_x,
                                    float in_pos_y, float in_scale_x, float in_scale_y, float in_scale_z,
                                    unit_enum::model_type in_model_type) const;
  // Every value given.
  engine::game_object* make_unit_ui(const unit_ui_request& in_request) const;
  // Anchors (0, 1), no weapon or skin, model NORMAL, scale 1.
  engine::game_object* make_unit_ui(unit_enum::unit_type in_unit_type, int in_unit_index,
                                    engine::game_object* in_parent, bool in_is_touch_enable) const {
    return make_unit_ui(in_unit_type, in_unit_index, in_parent, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f, in_is_touch_enable);
  }
  engine::game_object* make_unit_ui(unit_enum::unit_type in_unit_type, int in_unit_index,
                                    engine::game_object* in_parent, float in_pos_x, float in_pos_y,
                                    bool in_is_touch_enable) const {
    return make_unit_ui(in_unit_type, in_unit_index, in_parent, in_pos_x, in_pos_y, 1.0f, 1.0f, 1.0f,
                        in_is_touch_enable);
  }
  engine::game_object* make_unit_ui(unit_enum::unit_type in_unit_type, int in_unit_index,
                                    engine::game_object* in_parent, float in_pos_x, float in_pos_y, float in_scale_x,
                                    float in_scale_y, float in_scale_z, bool in_is_touch_enable) const;
  // Anchors from the preset, scale 1, no weapon or skin, model NORMAL.
  engine::game_object* make_unit_ui(unit_enum::unit_type in_unit_type, int in_unit_index,
                                    engine::game_object* in_parent, float in_pos_x, float in_pos_y,
                                    anchor_preset in_anchor_preset, bool in_is_touch_enable, float in_rect_height,
                                    float in_max_scale) const;

  // Level and count texts: a language text with "{0}" as the grouped number.
  static std::string str_lv(long long in_lv);
  static std::string str_lv2(int in_lv);
  static std::string str_value_max(int in_lv);
  static std::string str_lv_max(int in_lv);
  static std::string str_awakening(int in_lv);
  static std::string str_awakening_max(int in_lv);
  static std::string str_reinforcement(int in_lv);
  static std::string str_reinforcement_long(int in_lv);
  // A count below 0 is shown as 0.
  static std::string str_count(int in_count);
  // The name of the side's fighting unit; empty without one.
  std::string str_unit_name(int in_team) const;
  // The table row's name; empty for no type, an index below 0 or no row.
  static std::string str_unit_name(unit_enum::unit_type in_unit_type, int in_unit_index);
  static std::string str_unit_type(unit_enum::unit_type) { return {}; }
  static std::string str_team_type_for_log(int in_team);
  static std::string str_unit_type_for_log(unit_enum::unit_type in_unit_type);
  // Template paths by the table row's file name; empty without a row.
  static std::string get_file_path(unit_enum::unit_type in_unit_type, int in_unit_index);
  static std::string get_ghost_file_path(unit_enum::unit_type in_unit_type, int in_unit_index);

  // The team-wide buffs on a unit, looked up in the player's and then the
  // enemy's store; false without a container.
  bool refresh_global_buff_ability(ns_ability::ability_container* in_container, int in_team,
                                   unit_enum::unit_type in_unit_type, int in_unit_index, int in_scene_index,
                                   const std::vector<unit*>* in_target_unit_list) const;
  // The unit's stat buffs made again from its abilities; false without a stat.
  bool refresh_buff_stat(int in_team, int in_scene_index, unit_enum::unit_type in_unit_type, int in_unit_index,
                         unit_stat* in_stat, const ns_ability::ability_container* in_container) const;
  // The same for a unit's own abilities.
  bool refresh_global_buff_ability(unit* in_unit, int in_scene_index) const;

  // Team-wide buff forwards: nothing else is refreshed by the units.
  bool dispatch_refresh_stat() const { return true; }
  void reset_did_refresh_stat() const {}
  bool refresh_global_buff_skill() const { return false; }
  bool refresh_enemy_global_buff_monster_obj(int) const { return false; }

  // Fixed answers: no sub types, materials or pictures.
  static int get_unit_sub_type(const unit*) { return -1; }
  static int get_unit_sub_type(unit_enum::unit_type, int) { return -1; }
  static int get_material_index() { return -1; }
  static std::shared_ptr<engine::sprite> get_pic_big(unit_enum::unit_type, int) { return nullptr; }
  static std::shared_ptr<engine::sprite> get_pic_talk(unit_enum::unit_type, int) { return nullptr; }
  static std::shared_ptr<engine::sprite> get_pic(unit_enum::unit_type, int) { return nullptr; }
  static bool show_stat_detail() { return false; }
  static int atk_base_dungeon() { return 10; }

  const util_skill_find& skill_find() const { return *util_skill_find_; }

 private:
  unit_mgr();

  std::unique_ptr<util_basic_state> util_basic_state_;
  std::unique_ptr<util_skill_find> util_skill_find_;
  std::unique_ptr<util_move> util_move_;
  bool need_check_tuto_after_attack_ = false;
};

// Target lookup of the real-time attacks: the stored target while it can be
// hurt, else the opposing side's fighting unit.
class util_attack {
 public:
  static unit* find_target(unit* in_src);
  static bool is_target_enable(const unit* in_src, const unit* in_target);
  // A hit request for the projectile manager: from the unit's centre when
  // both bullet coordinates are zero, else from them (less the root
  // height). False for no unit, a unit that is not a pet, or when the
  // projectile manager refuses.
  static bool make_bullet(unit* in_unit, std::shared_ptr<const unit_target_data> in_target_data, int in_bullet_index,
                          bool in_use_hurt_ani, int in_delay_frame, bool in_is_sub_attack, bool in_is_critical,
                          float in_delay, float in_shake_time, float in_bullet_x, float in_bullet_y, bool in_is_real);
};

}  // namespace ns_unit
