// The eleven stats of one creature or owned-creature record, in a fixed
// order (attack, defense, skill attack, skill defense, HP, MP, agility,
// attack speed, dodge, critical probability, critical ratio); every walk
// over the items goes in that order.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <array>
#include "game/units/stat/stat_item.h"

namespace ns_unit {

class unit_base_stat;

class unit_stat {
 public:
  static constexpr const char* TAG = "ns_unit.unit_stat";
  using idx = stat_enum::index;

  unit_stat() { init(); }
  virtual ~unit_stat() = default;

  bool init() { return init_items(); }
  bool init_items();
  // The item of that index; null for NONE, a pseudo-index or after dispose.
  stat_item_abstract* get_stat(idx in_index) const;
  // The keys in container order; null after dispose.
  const std::vector<idx>* index_list() const { return did_init_ ? &order_ : nullptr; }

  bool reset() { return reset_items() || true; }
  bool reset_items();
  bool reset_buff(bool in_keep_infinity, bool in_need_calc);
  bool clone(const unit_stat* in_source);
  // Origins of attack speed, critical probability and ratio and dodge from
  // the table base stats.
  bool set_using_base_stat(const unit_base_stat* in_base);
  bool set_origin_value(idx in_index, float in_value);
  bool buff_origin_value(idx in_index, float in_value);
  bool buff_stat(idx in_index, float in_ratio, int in_id);
  bool buff_stat_value(idx in_index, float in_value, int in_id);
  // Removes the first ratio entry with the id from every item that has one.
  bool restore_stat(int in_id);
  bool restore_stat(idx in_index, int in_id);

  bool buff_attack(float r, int id) { return buff_stat(idx::ATTACK, r, id); }
  bool buff_skill_attack(float r, int id) { return buff_stat(idx::SKILL_ATTACK, r, id); }
  bool buff_defense(float r, int id) { return buff_stat(idx::DEFENSE, r, id); }
  bool buff_skill_defense(float r, int id) { return buff_stat(idx::SKILL_DEFENSE, r, id); }
  bool buff_agility(float r, int id) { return buff_stat(idx::AGILITY, r, id); }
  bool buff_attack_speed(float r, int id) { return buff_stat(idx::ATTACK_SPEED, r, id); }
  bool buff_dodge_prob(float r, int id) { return buff_stat(idx::DODGE_PROB, r, id); }
  bool buff_critical_prob(float r, int id) { return buff_stat(idx::CRITICAL_PROB, r, id); }
  bool buff_critical_ratio(float r, int id) { return buff_stat(idx::CRITICAL_RATIO, r, id); }
  bool buff_hp(float r, int id) { return buff_stat(idx::HP, r, id); }
  bool buff_mp(float r, int id) { return buff_stat(idx::MP, r, id); }
  bool restore_attack(int id) { return restore_stat(idx::ATTACK, id); }
  bool restore_skill_attack(int id) { return restore_stat(idx::SKILL_ATTACK, id); }
  bool restore_defense(int id) { return restore_stat(idx::DEFENSE, id); }
  bool restore_skill_defense(int id) { return restore_stat(idx::SKILL_DEFENSE, id); }
  bool restore_agility(int id) { return restore_stat(idx::AGILITY, id); }
  bool restore_attack_speed(int id) { return restore_stat(idx::ATTACK_SPEED, id); }
  bool restore_dodge_prob(int id) { return restore_stat(idx::DODGE_PROB, id); }
  bool restore_critical_prob(int id) { return restore_stat(idx::CRITICAL_PROB, id); }
  bool restore_critical_ratio(int id) { return restore_stat(idx::CRITICAL_RATIO, id); }

  // Raw current value (DPS computed); 0 for NONE or a missing item.
  float get_stat_value(idx in_index) const;
  // Speed, critical and dodge raw; DPS computed; every other stat rounded
  // half to even.
  float get_stat_value_for_viewing(idx in_index) const;
  float get_stat_origin_value_for_viewing(idx in_index) const;
  float get_stat_origin_value(idx in_index) const;
  float get_stat_origin_value_int(idx in_index) const;
  float get_buff_ratio_total(idx in_index) const;
  float get_buff_value(idx in_index) const;
  float get_buff_ratio(idx in_index, int in_id) const;
  float get_buff_ratio_revise(idx in_index) const;
  void set_unit_name(const std::string& in_name);

  int attack() const { return item_int(idx::ATTACK); }
  int defense() const { return item_int(idx::DEFENSE); }
  int skill_attack() const { return item_int(idx::SKILL_ATTACK); }
  int skill_defense() const { return item_int(idx::SKILL_DEFENSE); }
  int hp() const { return item_int(idx::HP); }
  int mp() const { return item_int(idx::MP); }
  int agility() const { return item_int(idx::AGILITY); }
  int dps() const { return viewing_int(idx::DPS); }
  float attack_speed() const { return get_stat_value(idx::ATTACK_SPEED); }
  float critical_prob() const { return get_stat_value(idx::CRITICAL_PROB); }
  float critical_ratio() const { return get_stat_value(idx::CRITICAL_RATIO); }
  float dodge_prob() const { return get_stat_value(idx::DODGE_PROB); }
  float critical_ratio_for_ui() const { return critical_ratio() + 1.0f; }

  int origin_attack() const { return to_int(get_stat_origin_value_int(idx::ATTACK)); }
  void set_origin_attack(int v) { set_origin_value(idx::ATTACK, static_cast<float>(v)); }
  int origin_skill_attack() const { return to_int(get_stat_origin_value_int(idx::SKILL_ATTACK)); }
  void set_origin_skill_attack(int v) { set_origin_value(idx::SKILL_ATTACK, static_cast<float>(v)); }
  int origin_defense() const { return to_int(get_stat_origin_value_int(idx::DEFENSE)); }
  void set_origin_defense(int v) { set_origin_value(idx::DEFENSE, static_cast<float>(v)); }
  int origin_skill_defense() const { return to_int(get_stat_origin_value_int(idx::SKILL_DEFENSE)); }
  void set_origin_skill_defense(int v) { set_origin_value(idx::SKILL_DEFENSE, static_cast<float>(v)); }
  float origin_agility() const { return get_stat_origin_value(idx::AGILITY); }
  void set_origin_agility(float v) { set_origin_value(idx::AGILITY, v); }
  float origin_attack_speed() const { return get_stat_origin_value(idx::ATTACK_SPEED); }
  void set_origin_attack_speed(float v) { set_origin_value(idx::ATTACK_SPEED, v); }
  float origin_critical_prob() const { return get_stat_origin_value(idx::CRITICAL_PROB); }
  void set_origin_critical_prob(float v) { set_origin_value(idx::CRITICAL_PROB, v); }
  float origin_critical_ratio() const { return get_stat_origin_value(idx::CRITICAL_RATIO); }
  void set_origin_critical_ratio(float v) { set_origin_value(idx::CRITICAL_RATIO, v); }
  float origin_dodge_prob() const { return get_stat_origin_value(idx::DODGE_PROB); }
  void set_origin_dodge_prob(float v) { set_origin_value(idx::DODGE_PROB, v); }
  std::int64_t origin_hp() const { return to_int64(get_stat_origin_value(idx::HP)); }
  void set_origin_hp(std::int64_t v) { set_origin_value(idx::HP, static_cast<float>(v)); }
  std::int64_t origin_mp() const { return to_int64(get_stat_origin_value(idx::MP)); }
  void set_origin_mp(std::int64_t v) { set_origin_value(idx::MP, static_cast<float>(v)); }

  // Drops the items; the container is unusable afterwards.
  virtual void dispose();

 private:
  int viewing_int(idx in_index) const { return to_int(get_stat_value_for_viewing(in_index)); }
  // viewing_int of a stat kept whole (attack, defence, HP, MP, agility): the
  // item's value rounded half to even, read in place.
  int item_int(idx in_index) const {
    const stat_item_abstract* item = items_[static_cast<std::size_t>(in_index)].get();
    return item ? to_int(stat_item_abstract::convert_to_int(item->value())) : 0;
  }
  // Truncation of an already rounded float, saturating at the ends.
  static int to_int(float v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0f) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
  }
  static std::int64_t to_int64(float v);

  // Items by stat index, and the container order of their keys.
  std::array<std::unique_ptr<stat_item_abstract>, static_cast<std::size_t>(idx::END)> items_;
  std::vector<idx> order_;
  bool did_init_ = false;
};

}  // namespace ns_unit
