// The units' facade: the fighting unit of a side, a unit's target and
// skill, the basic state a unit rests in, small questions about units and
// the paths of unit templates. It holds no unit: units belong to their
// battle sides and are found through the hooks those sides install.
#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/motion/ease.h"
#include "game/core/game_enum.h"
#include "game/units/unit/unit_enum.h"
#include "game/units/unit/util_skill_find.h"

namespace ns_skill {
class skill_info;
}

namespace ns_unit {

class unit;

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
  bool move_unit(unit* in_unit, engine::vec3 in_target, float in_duration, engine::ease in_ease,
                 float in_delay) const;
  // Through the midpoint raised by the height, as a Catmull-Rom path.
  bool move_unit_parabola(unit* in_unit, engine::vec3 in_target, float in_height, float in_duration,
                          float in_delay) const;
  // Back to the side's base position; true, moving nothing, when already there.
  bool move_unit_base(unit* in_unit, float in_duration, float in_jump_pos, float in_delay) const;
  static void on_move_complete(unit* in_unit, engine::vec3 in_target);

 private:
  static bool can_move(const unit* in_unit, engine::vec3 in_target, float in_duration);
};

class unit_mgr {
 public:
  static constexpr const char* TAG = "ns_unit.unit_mgr";
  static unit_mgr& instance();

  unit* get_alive_unit(int in_team) const;
  unit* get_alive_unit_opponent(int in_team) const { return get_alive_unit(in_team == 0 ? 1 : 0); }
  bool is_hurt_enable(const unit* in_unit) const;
  bool is_boss(const unit* in_unit) const;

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

  bool move_unit(unit* in_unit, engine::vec3 in_target, float in_duration, engine::ease in_ease,
                 float in_delay) const {
    return util_move_ ? util_move_->move_unit(in_unit, in_target, in_duration, in_ease, in_delay) : false;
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

  const util_skill_find& skill_find() const { return *util_skill_find_; }

 private:
  unit_mgr();

  std::unique_ptr<util_basic_state> util_basic_state_;
  std::unique_ptr<util_skill_find> util_skill_find_;
  std::unique_ptr<util_move> util_move_;
};

// Target lookup of the real-time attacks: the stored target while it can be
// hurt, else the opposing side's fighting unit.
class util_attack {
 public:
  static unit* find_target(unit* in_src);
  static bool is_target_enable(const unit* in_src, const unit* in_target);
};

}  // namespace ns_unit
