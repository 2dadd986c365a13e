// The ability manager: questions about an ability's row, its numbers at a
// level, checks of stat records and rows, and the description texts. Much of
// it serves features the turn battle does not use; those questions have a
// fixed answer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/units/ability/ability_data.h"
#include "game/units/ability/ability_stat_data.h"

namespace ns_unit {
class unit;
}

namespace ns_ability {

// The description texts.
class util_str {
 public:
  static constexpr const char* TAG = "ability.util_str";
  std::string str_ability(int in_index, float in_ratio, float in_prob, float in_cooltime, float in_duration,
                          int in_target_type, const std::string& in_color, bool in_is_ratio_percent) const;
  std::string str_ability_diff(const ability_stat_data* in_src, const ability_stat_data* in_target, int in_skill_index,
                               const std::string& in_diff_color) const;
  // The description of the row reached by following base abilities to a row
  // without one; empty when a row is missing or the chain comes back to a
  // row it passed.
  std::string str_desc(int in_index) const;
  std::string str_ratio(int in_index, float in_ratio, bool in_is_add_percent, const std::string& in_color,
                        bool in_is_ratio_percent) const;
  // "(+v)" or "(v)" in the colour, the value times 100 when in percent;
  // empty for an approximately zero value.
  std::string str_diff(float in_value, bool in_is_percent, const std::string& in_color) const;
  std::string str_skill_name(int, int) const { return {}; }
  std::string str_value(int, float, float) const { return {}; }
};

// An ability's numbers at a level.
class util_levelup {
 public:
  static constexpr const char* TAG = "ns_ability.util_levelup";
  std::unique_ptr<ability_stat_data> calc_stat(const ability_stat_data* in_data, int in_lv, int in_levelup_type,
                                               float in_levelup_value, bool in_is_start_from_lv1) const;
};

// Faults of stat records and of the table.
class util_exception {
 public:
  static constexpr const char* TAG = "ns_ability.util_exception";
  bool check_exception(const ability_stat_data* in_data, int in_skill_index) const;
  bool check_exception(int, int, int, float) const { return false; }
  bool check_exception_after_load() const;
};

class util_gold {
 public:
  static constexpr const char* TAG = "ns_ability.util_gold";
  float calc_gold_add(bool, int, int, bool) const { return 0.0f; }
};

class util_buff_atk {
 public:
  static constexpr const char* TAG = "ns_ability.util_buff_atk";
  bool is_proper_buff_atk_type(const ability_data*, int, int, int, int, const ns_unit::unit*, bool) const {
    return false;
  }
};

class ability_mgr {
 public:
  static constexpr const char* TAG = "ns_ability.ability_mgr";
  static ability_mgr& instance();
  bool init();

  // --- rows ---------------------------------------------------------------------
  const ability_data* get_data(int in_index) const;
  const ability_data* get_data(ability_enum::index in_index) const { return get_data(static_cast<int>(in_index)); }
  // The base ability, or the index itself without one; -1 without a row.
  int get_base_index(int in_index) const;
  bool is_sub_type(int in_index) const;
  bool is_percent_ratio(int in_index) const;
  bool is_global_buff(int in_index) const;
  bool is_prob_independant(int in_index) const;
  bool is_only_type(int in_index) const;
  bool is_buff_atk(int in_index) const;
  bool is_stat_buff(int in_index) const;
  // The team an ability works on relative to its owner's: 0 its own, 1 the
  // opposing one, -1 none.
  int get_target_team(const ability_data* in_row, int in_skill_index = -1) const;

  bool is_skill_value_use(int) const { return false; }
  bool is_use_once(int) const { return false; }
  bool is_active_but_passive(int) const { return false; }
  bool is_after_atk(int) const { return false; }
  bool is_after_skill_use(int) const { return false; }
  bool is_infinity(int) const { return false; }
  bool show_ability_help_popup() const { return false; }
  bool check_add_infinity(int, bool, std::string&) const { return false; }
  int get_skill_count_add_ability(int) const { return -1; }
  float calc_gold_add(bool b, int t, int i, bool c) const { return util_gold_ ? util_gold_->calc_gold_add(b, t, i, c) : 0.0f; }
  bool is_proper_buff_atk_type(const ability_data* d, int a, int s, int t, int p, const ns_unit::unit* u,
                               bool m) const {
    return util_buff_atk_ ? util_buff_atk_->is_proper_buff_atk_type(d, a, s, t, p, u, m) : false;
  }

  // --- levels -------------------------------------------------------------------
  std::unique_ptr<ability_stat_data> calc_stat(const std::vector<const ability_stat_default_data*>* in_list, int in_lv,
                                               bool in_is_start_from_lv1) const;
  std::unique_ptr<ability_stat_data> calc_stat(const ability_stat_default_data* in_data, int in_lv,
                                               bool in_is_start_from_lv1) const;
  std::unique_ptr<ability_stat_data> calc_stat(const ability_stat_data* in_data, int in_lv, int in_levelup_type,
                                               float in_levelup_value, bool in_is_start_from_lv1) const;

  // --- checks: true means a fault --------------------------------------------------
  bool check_exception(const ability_stat_data* in_data, int in_skill_index) const {
    return util_exception_ ? util_exception_->check_exception(in_data, in_skill_index) : true;
  }
  bool check_exception_after_load() const {
    return util_exception_ ? util_exception_->check_exception_after_load() : false;
  }

  // --- texts --------------------------------------------------------------------
  std::string str_ability_using_data(const ability_stat_data* in_data, const std::string& in_color,
                                     bool in_is_ratio_percent) const;
  std::string str_ability(int in_index, float in_ratio, float in_prob, float in_cooltime, float in_duration,
                          int in_target_type, const std::string& in_color, bool in_is_ratio_percent) const;
  std::string str_ability_diff(const ability_stat_data* in_src, const ability_stat_data* in_target,
                               float in_skill_attack, int in_skill_index, const std::string& in_color,
                               const std::string& in_diff_color, bool in_is_remove_enable) const;
  std::string str_desc(int in_index) const { return util_str_ ? util_str_->str_desc(in_index) : std::string(); }
  std::string str_src_unit(int in_src_stat_index) const;
  bool check_add_src_type(const std::string& in_str_src_unit, std::string& io_text) const;

 private:
  ability_mgr() { init(); }

  std::unique_ptr<util_str> util_str_;
  std::unique_ptr<util_levelup> util_levelup_;
  std::unique_ptr<util_exception> util_exception_;
  std::unique_ptr<util_gold> util_gold_;
  std::unique_ptr<util_buff_atk> util_buff_atk_;
};

}  // namespace ns_ability
