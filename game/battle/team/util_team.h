// The per-side utilities of a battle: where the side's creature and trainer
// stand, which creature fights for it now, and group operations on its
// units (reset, idle, show, battle start, the moves in and out). Each side
// has one for the whole process; its side is looked up anew on every call,
// so outside battle scenes every operation does nothing.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "game/core/enums/team_enum.h"
#include "game/units/unit/unit_enum.h"

namespace ns_unit {
class unit;
}
namespace ns_trainer {
class trainer;
}

namespace ns_team {

class team_abstract;

class util_team_abstract {
 public:
  using unit_type = ns_unit::unit_enum::unit_type;
  static constexpr float HIDE_POS_X_OFFSET = 5.0f;
  // The arc of a creature's walk in or out.
  static constexpr float MOVE_HEIGHT = 2.0f;

  virtual ~util_team_abstract() = default;

  virtual void init() {}
  virtual bool refresh_unit_pos(ns_unit::unit* in_unit) = 0;
  virtual bool set_pos_trainer(ns_trainer::trainer*) { return false; }
  virtual engine::vec2 get_pos_base_pet() const = 0;
  virtual engine::vec2 get_pos_hide_pet() const = 0;
  virtual const char* TAG() const = 0;
  virtual team_abstract* team() const { return nullptr; }

  // --- group operations on the side's registered units ---
  bool reset_units() const;
  bool reset_units_stat() const;
  bool set_state_idle(bool in_need_reset_twinkle) const;
  // Clears the party's battle information and starts every unit's battle.
  bool battle_start() const;
  bool set_visible_units(bool in_is_visible, bool in_is_tween) const;
  ns_unit::unit* get_unit_using_id(int in_id) const;
  ns_unit::unit* get_unit_using_list_index(int in_index) const;
  team_enum::team_type team_type() const;
  int unit_count() const;
  ns_trainer::trainer* trainer() const;
  // The creature of the side's current party slot.
  ns_unit::unit* get_alive_unit() const;
  // Registered units of a type (every type for NONE), the dead only when
  // asked; null when the registry is empty.
  std::unique_ptr<std::vector<ns_unit::unit*>> get_unit_list(unit_type in_unit_type, bool in_is_find_dead_unit) const;
  std::unique_ptr<std::vector<ns_unit::unit*>> get_unit_list(const ns_unit::unit* in_except_unit,
                                                             bool in_is_find_dead_unit) const;
  // Living party members, on the field or not.
  int alive_unit_count() const;
  bool remove_ability(ns_unit::unit*) const { return false; }

  bool refresh_unit_pos(ns_unit::unit* in_unit, float in_x, float in_y) const;
  bool set_pos_pet_base(ns_unit::unit* in_unit) const;
  bool set_pos_trainer_internal(ns_trainer::trainer* in_trainer, float in_x, float in_y) const;

  // --- moves (seconds) ---
  bool do_unit_appear(float in_duration, float in_delay) const;
  bool do_unit_disappear(float in_duration, float in_delay) const;
  bool do_unit_move_parabola(engine::vec3 in_start, engine::vec3 in_target, float in_duration, float in_delay) const;
  bool do_trainer_appear(float in_duration, float in_delay) const;
  bool do_trainer_disappear(float in_duration, float in_delay) const;
  bool do_trainer_move(engine::vec3 in_start, engine::vec3 in_target, float in_duration, float in_delay) const;

  // --- positions, set by the battle's layout ---
  engine::vec3 pos_base() const { return pos_base_; }
  void set_pos_base(engine::vec3 v) { pos_base_ = v; }
  engine::vec3 pos_center() const { return pos_center_; }
  void set_pos_center(engine::vec3 v) { pos_center_ = v; }
  engine::vec3 pos_other_side() const { return pos_other_side_; }
  void set_pos_other_side(engine::vec3 v) { pos_other_side_ = v; }
  engine::vec3 pos_dodge() const { return pos_dodge_; }
  void set_pos_dodge(engine::vec3 v) { pos_dodge_ = v; }
  engine::vec3 pos_hide() const { return pos_hide_; }
  void set_pos_hide(engine::vec3 v) { pos_hide_ = v; }
  engine::vec3 pos_trainer_hide() const { return pos_trainer_hide_; }
  void set_pos_trainer_hide(engine::vec3 v) { pos_trainer_hide_ = v; }
  engine::vec3 pos_unit_base() const { return pos_unit_base_; }
  void set_pos_unit_base(engine::vec3 v) { pos_unit_base_ = v; }
  engine::vec3 pos_unit_base_skill() const { return pos_unit_base_skill_; }
  void set_pos_unit_base_skill(engine::vec3 v) { pos_unit_base_skill_ = v; }
  engine::vec3 pos_unit_base_hurt() const { return pos_unit_base_hurt_; }
  void set_pos_unit_base_hurt(engine::vec3 v) { pos_unit_base_hurt_ = v; }
  // Every position back to zero (tests and a fresh layout).
  void reset_positions();

 protected:
  util_team_abstract() = default;
  static bool is_mode_horizontal();

 private:
  engine::vec3 pos_base_{};
  engine::vec3 pos_center_{};
  engine::vec3 pos_other_side_{};
  engine::vec3 pos_dodge_{};
  engine::vec3 pos_hide_{};
  engine::vec3 pos_trainer_hide_{};
  engine::vec3 pos_unit_base_{};
  engine::vec3 pos_unit_base_skill_{};
  engine::vec3 pos_unit_base_hurt_{};
};

class util_team_my final : public util_team_abstract {
 public:
  static util_team_my& instance();
  bool refresh_unit_pos(ns_unit::unit* in_unit) override;
  bool set_pos_trainer(ns_trainer::trainer* in_trainer) override;
  engine::vec2 get_pos_base_pet() const override;
  engine::vec2 get_pos_hide_pet() const override;
  const char* TAG() const override { return "ns_team.util_team_my"; }
  team_abstract* team() const override;

 private:
  static constexpr float PET_POS_X_PC = -6.0f;
  static constexpr float PET_POS_Y_PC = -2.5f;
  static constexpr float PET_POS_X_MOBILE = -3.0f;
  static constexpr float PET_POS_Y_MOBILE = -3.5f;
  util_team_my() { init(); }
};

class util_pos_game;

class util_team_enemy final : public util_team_abstract {
 public:
  static util_team_enemy& instance();
  ~util_team_enemy() override;
  bool refresh_unit_pos(ns_unit::unit* in_unit) override;
  bool refresh_unit_pos_game(ns_unit::unit* in_unit);
  bool set_pos_trainer(ns_trainer::trainer* in_trainer) override;
  engine::vec2 get_pos_base_pet() const override;
  engine::vec2 get_pos_hide_pet() const override;
  const char* TAG() const override { return "ns_team.util_team_enemy"; }
  team_abstract* team() const override;

 private:
  static constexpr float PET_POS_X_PC = 6.0f;
  static constexpr float PET_POS_Y_PC = -1.0f;
  static constexpr float PET_POS_X_MOBILE = 3.0f;
  static constexpr float PET_POS_Y_MOBILE = -1.0f;
  util_team_enemy();
  std::unique_ptr<util_pos_game> util_pos_game_;
};

// GAME-scene placement of enemy creatures: the side's base, or the capture
// position of a creature made for capture.
class util_pos_game {
 public:
  bool refresh_pos(ns_unit::unit* in_unit) const;
  static engine::vec2 get_pos(int in_capture_index);
};

// Team-wide buff hooks of a side; the buffs themselves do nothing here.
class util_team_buff {
 public:
  static util_team_buff& instance();
  bool do_buff(int, team_enum::team_type, ns_unit::unit*, float, float, float) const { return false; }
  bool do_buff_internal(team_abstract*, ns_unit::unit*, float, float, int, const void*) const { return false; }
  // Shows the particle on every living unit of the type on that side; true
  // when the side had one.
  bool show_particle(int in_particle_type, team_enum::team_type in_team, ns_unit::unit_enum::unit_type in_unit_type) const;

 private:
  util_team_buff() = default;
};

class util_team_buff_restore {
 public:
  static util_team_buff_restore& instance();
  bool status_restore_all(team_enum::team_type, const void*) const { return false; }
  bool status_restore(team_enum::team_type, int) const { return false; }
  bool hide_particle(int in_particle_type, team_enum::team_type in_team, ns_unit::unit_enum::unit_type in_unit_type) const;

 private:
  util_team_buff_restore() = default;
};

}  // namespace ns_team
