// One stat of a creature: an origin (what level and tables give), two lists
// of temporary modifiers (ratios and flat amounts, each entry tagged with the
// id of whoever added it) and the current value computed from them, clamped
// to the stat's limits. All arithmetic is single precision, in the order the
// formulas below are written.
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/units/stat/stat_enum.h"
#include "game/units/stat/stat_records.h"

namespace ns_unit {

using stat_buff_list = std::vector<unit_stat_buff_info>;

// The three current-value formulas. O origin, R the ratio sum without the
// revise id, R' the revise-id ratio sum, V the flat sum without the revise id.
class util_calc_value {
 public:
  // s = V + O; s + (R + R') * s.
  float calc_type1(float O, float R, float R_revise, float V) const;
  // V + (R + O).
  float calc_type2(float O, float R, float V) const;
  // O / (max(R + V, -0.9) + 1): at most ten times the origin.
  float calc_type3(float O, float R, float V) const;
};

// The three origin folds. O origin, B flat bonus, Q ratio bonus.
class util_calc_origin_value {
 public:
  // s = O + B; s + s * Q.
  float calc_type1(float O, float B, float Q) const;
  // O + B + Q.
  float calc_type2(float O, float B, float Q) const;
  // s = O + B; s / (Q + 1), or s when Q is exactly -1.
  float calc_type3(float O, float B, float Q) const;
};

class stat_item_abstract {
 public:
  virtual ~stat_item_abstract() = default;

  stat_enum::index stat_index() const { return stat_index_; }

  float value() const { return value_; }
  void set_value(float v) { value_ = check_exception(v); }
  float value_int() const { return convert_to_int(value_); }
  float origin_value() const { return origin_value_; }
  // Stores the clamped value as origin and as current value.
  void set_origin_value(float v) { origin_value_ = value_ = check_exception(v); }
  float origin_value_int() const { return convert_to_int(origin_value_); }
  float origin_buff_value() const { return origin_buff_value_; }
  float origin_buff_ratio() const { return origin_buff_ratio_; }
  const stat_buff_list* buff_list() const { return buff_list_.get(); }
  const stat_buff_list* buff_value_list() const { return buff_value_list_.get(); }
  float min_value() const { return min_value_; }
  float max_value() const { return max_value_; }
  const std::string& unit_name() const { return unit_name_; }
  void set_unit_name(std::string v) { unit_name_ = std::move(v); }

  // Sums over the ratio list / the flat list without the revise id.
  float total_buff_ratio() const { return get_total_value(buff_list_.get()); }
  float total_buff_value() const { return get_total_value(buff_value_list_.get()); }
  float infinity_buff_ratio() const { return get_buff_ratio(stat_enum::ID_TYPE_INFINITY); }
  float infinity_revise_buff_ratio() const { return get_buff_ratio(stat_enum::ID_TYPE_INFINITY_REVISE); }

  // Recomputes the current value; false without a calculator (base: false).
  virtual bool calc_value() { return false; }
  // Folds the origin bonuses into the origin (base: false).
  virtual bool calc_origin_value() { return false; }
  // A non-zero value becomes this stat's origin bonus, then both recomputes.
  virtual bool buff_origin_value(float in_value);
  virtual const char* TAG() const = 0;

  bool init();
  // Zeroes the four numbers and empties both lists.
  bool reset();
  // Empties both lists, or with in_keep_infinity removes only the entries
  // that are not team-wide; then recomputes when asked.
  bool reset_buff(bool in_keep_infinity, bool in_need_calc);
  bool remove_buff_infinity(int in_id);
  bool buff(float in_ratio, int in_id);
  bool push_buff(int in_id, float in_ratio);
  bool buff_value(float in_value, int in_id);
  bool push_buff_value(int in_id, float in_value);
  bool is_exist_buff(int in_id, const stat_buff_list* in_list) const;
  // Removes the first ratio entry with that id (the flat list is not searched).
  bool remove_buff(int in_id);
  bool restore(int in_id);
  bool refresh();
  bool buff_origin_ratio(float in_ratio);
  bool add_buff_origin_value(float in_value);
  bool add_buff_origin_ratio(float in_ratio);
  bool clone(const stat_item_abstract* in_source);
  static bool clone_buff_list(const stat_buff_list* in_source, stat_buff_list* in_target);
  float get_buff_ratio(int in_id) const { return sum_of_id(buff_list_.get(), in_id); }
  float get_buff_value(int in_id) const { return sum_of_id(buff_value_list_.get(), in_id); }
  static float get_total_value(const stat_buff_list* in_list);
  // The clamp rule: 0 or less unchanged; below a positive min gives min;
  // else above a positive max gives max.
  float check_exception(float in_value) const;
  // Nearest whole number, ties to the even neighbour; stays a float.
  // (The default floating-point environment rounds to nearest, ties to even.)
  static float convert_to_int(float in_value) { return std::nearbyint(in_value); }
  // A ratio or amount of zero (or approximately zero) is refused.
  static bool is_zero(float in_value);

 protected:
  stat_item_abstract(stat_enum::index in_index, float in_min, float in_max);

  float revise_ratio() const { return get_buff_ratio(stat_enum::ID_TYPE_INFINITY_REVISE); }
  static float sum_of_id(const stat_buff_list* in_list, int in_id);

  stat_enum::index stat_index_ = stat_enum::index::NONE;
  float value_ = 0.0f;
  float origin_value_ = 0.0f;
  float origin_buff_value_ = 0.0f;
  float origin_buff_ratio_ = 0.0f;
  std::unique_ptr<stat_buff_list> buff_list_;
  std::unique_ptr<stat_buff_list> buff_value_list_;
  std::unique_ptr<util_calc_value> util_calc_value_;
  std::unique_ptr<util_calc_origin_value> util_calc_origin_value_;
  float min_value_ = 0.0f;
  float max_value_ = -1.0f;
  std::string unit_name_;
};

// Items whose current value and origin fold use formula type 1, 2 or 3;
// types 2 and 3 keep a direct origin bonus as a ratio.
template <int FORMULA>
class stat_item_typed : public stat_item_abstract {
 public:
  bool calc_value() override;
  bool calc_origin_value() override;
  bool buff_origin_value(float in_value) override;

 protected:
  using stat_item_abstract::stat_item_abstract;
};

#define CM_STAT_ITEM(NAME, FORMULA, INDEX, MIN, MAX)                                           \
  class NAME final : public stat_item_typed<FORMULA> {                                         \
   public:                                                                                     \
    NAME() : stat_item_typed<FORMULA>(stat_enum::index::INDEX, MIN, MAX) {}                    \
    const char* TAG() const override { return "ns_unit." #NAME; }                              \
  };

CM_STAT_ITEM(stat_item_attack, 1, ATTACK, 0.0f, -1.0f)
CM_STAT_ITEM(stat_item_defense, 1, DEFENSE, 0.0f, -1.0f)
CM_STAT_ITEM(stat_item_skill_attack, 1, SKILL_ATTACK, 0.0f, -1.0f)
CM_STAT_ITEM(stat_item_skill_defense, 1, SKILL_DEFENSE, 0.0f, -1.0f)
CM_STAT_ITEM(stat_item_hp, 1, HP, 1.0f, -1.0f)
CM_STAT_ITEM(stat_item_mp, 1, MP, 1.0f, -1.0f)
CM_STAT_ITEM(stat_item_agility, 1, AGILITY, 0.0f, -1.0f)
CM_STAT_ITEM(stat_item_attack_speed, 3, ATTACK_SPEED, stat_enum::ATTACK_SPEED_MIN, -1.0f)
CM_STAT_ITEM(stat_item_critical_ratio, 2, CRITICAL_RATIO, 0.0f, stat_enum::CRITICAL_RATIO_MAX)
CM_STAT_ITEM(stat_item_critical_prob, 2, CRITICAL_PROB, 0.0f, stat_enum::CRITICAL_PROB_MAX)
CM_STAT_ITEM(stat_item_dodge_prob, 2, DODGE_PROB, 0.0f, stat_enum::DODGE_PROB_MAX)

#undef CM_STAT_ITEM

extern template class stat_item_typed<1>;
extern template class stat_item_typed<2>;
extern template class stat_item_typed<3>;

}  // namespace ns_unit
