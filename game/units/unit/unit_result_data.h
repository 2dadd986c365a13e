// Experience results of a battle: the trainer's and one pet's. The result
// screens read the levels before and after from them.
#pragma once

#include <memory>

#include "game/core/enums/team_enum.h"

namespace ns_unit::pet {
class pet_info;
}

namespace ns_unit {

class trainer_data_result {
 public:
  static constexpr const char* TAG = "ns_unit.trainer_data_result";
  void init() {
    exp_add_ = 0;
    exp_new_ = 0;
  }
  int exp_add() const { return exp_add_; }
  void set_exp_add(int v) { exp_add_ = v; }
  int exp_new() const { return exp_new_; }
  void set_exp_new(int v) { exp_new_ = v; }
  int exp_prev() const { return exp_new_ - exp_add_; }
  // The trainer levels for the new and the earlier experience (0 without
  // the trainer's level table).
  int lv_new() const;
  int lv_prev() const;
  bool did_levelup() const { return lv_prev() < lv_new(); }

 private:
  int exp_add_ = 0;
  int exp_new_ = 0;
};

class unit_play_result_data {
 public:
  static constexpr const char* TAG = "ns_unit.unit_play_result_data";
  using team_type = ns_team::team_enum::team_type;

  unit_play_result_data(team_type in_team, int in_list_index) : team_(in_team), list_index_(in_list_index) {}
  void init() {
    exp_add_ = 0;
    did_levelup_ = false;
  }
  team_type team() const { return team_; }
  int list_index() const { return list_index_; }
  int exp_add() const { return exp_add_; }
  void set_exp_add(int v) { exp_add_ = v; }
  bool did_levelup() const { return did_levelup_; }
  void set_did_levelup(bool v) { did_levelup_ = v; }
  // The stored record of the current battle scene type, or null.
  std::shared_ptr<pet::pet_info> pet_info() const;
  // The record's experience (0 without one), and that less the gain.
  int exp_new() const;
  int exp_prev() const { return exp_new() - exp_add_; }

 private:
  team_type team_ = team_type::NONE;
  int list_index_ = -1;
  int exp_add_ = 0;
  bool did_levelup_ = false;
};

}  // namespace ns_unit
