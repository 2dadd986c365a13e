// The abilities in force on one holder (a pet record, a unit's brain, or a
// target entry of the team-wide buffs), keyed by ability index. Each entry
// remembers its maker (team and unit id) and is one of three kinds: a flag
// (the ability is present), a numbers entry (an ability stat record), or a
// stat entry (who contributed to a stat; the values themselves are not
// kept, so stat read-outs are 0).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/data_struct.h"
#include "game/units/ability/ability_data.h"
#include "game/units/ability/ability_stat_data.h"

namespace ns_unit {
class unit;
}

namespace ns_ability {

class ability_container_data {
 public:
  ability_container_data(int in_maker_team, int in_maker_unit_id)
      : maker_team_(in_maker_team), maker_unit_id_(in_maker_unit_id) {}
  virtual ~ability_container_data() = default;

  virtual float get_value_debug() const = 0;
  // Both halves of the maker pair equal.
  virtual bool is_proper_maker(int in_maker_team, int in_maker_unit_id) const {
    return maker_team_ == in_maker_team && maker_unit_id_ == in_maker_unit_id;
  }

  int maker_team() const { return maker_team_; }
  void set_maker_team(int v) { maker_team_ = v; }
  int maker_unit_id() const { return maker_unit_id_; }
  void set_maker_unit_id(int v) { maker_unit_id_ = v; }

 private:
  int maker_team_ = -1;
  int maker_unit_id_ = -1;
};

// The ability is present (or, with is_ok false, recorded as absent).
class ability_container_data_bool : public ability_container_data {
 public:
  ability_container_data_bool(int in_maker_team, int in_maker_unit_id, bool in_is_ok)
      : ability_container_data(in_maker_team, in_maker_unit_id), is_ok_(in_is_ok) {}
  ability_container_data_bool(const ability_container_data_bool& in_src) = default;

  float get_value_debug() const override { return 1.0f; }
  bool is_ok() const { return is_ok_; }

 private:
  bool is_ok_ = false;
};

// An ability stat record of its own.
class ability_container_data_normal : public ability_container_data {
 public:
  ability_container_data_normal(int in_maker_team, int in_maker_unit_id, const ability_stat_data* in_data);
  ability_container_data_normal(const ability_container_data_normal& in_src);

  float get_value_debug() const override { return ratio(); }
  const ability_stat_data* data() const { return data_.get(); }
  float ratio() const { return data_ ? data_->ratio() : 0.0f; }
  void set_ratio(float v) {
    if (data_) data_->set_ratio(v);
  }
  float probability() const { return data_ ? data_->probability() : -1.0f; }
  void set_probability(float v) {
    if (data_) data_->set_probability(v);
  }
  float duration() const { return data_ ? data_->duration() : 0.0f; }
  void set_duration(float v) {
    if (data_) data_->set_duration(v);
  }
  float cooltime() const { return data_ ? data_->cooltime() : 0.0f; }
  void set_cooltime(float v) {
    if (data_) data_->set_cooltime(v);
  }

 private:
  std::unique_ptr<ability_stat_data> data_;
};

// One maker team's contribution to a stat entry; its values are not kept.
class ability_container_data_stat_item {
 public:
  static constexpr const char* TAG = "ns_ability.ability_container_data_stat_item";
  ability_container_data_stat_item(int in_maker_team, int in_maker_unit_id)
      : maker_team_(in_maker_team), maker_unit_id_(in_maker_unit_id), items_(std::make_unique<dictionary>()) {}

  // The maker pair copied, the dictionary emptied, then copy; false for a
  // null source.
  bool clone(const ability_container_data_stat_item* in_src);
  // Copies no values; true when the source holds at least one key.
  bool copy(const ability_container_data_stat_item* in_src) const;
  bool add_value(int /*in_buff_type*/, float /*in_value*/, int /*in_stat_add_type_force*/) { return false; }
  float get_buff_value(int /*in_buff_type*/) const { return 0.0f; }

  int maker_team() const { return maker_team_; }
  int maker_unit_id() const { return maker_unit_id_; }
  const std::vector<int>* index_list() const { return items_ ? &items_->index_list() : nullptr; }
  float total_value() const { return 0.0f; }

 private:
  using dictionary = data_struct<int, float>;
  int maker_team_ = -1;
  int maker_unit_id_ = -1;
  std::unique_ptr<dictionary> items_;
};

// Who contributed to a stat: one item per maker team.
class ability_container_data_stat : public ability_container_data {
 public:
  ability_container_data_stat(int in_buff_type, int in_maker_team, int in_maker_unit_id, float in_value,
                              int in_stat_add_type);
  ability_container_data_stat(const ability_container_data_stat& in_src);

  float get_value_debug() const override { return value(); }
  // Any item of that maker team; the unit id is not compared.
  bool is_proper_maker(int in_maker_team, int /*in_maker_unit_id*/) const override;

  // False without a list, for an approximately zero value, or when the
  // maker team already has an item (the value is dropped).
  bool add_item(int in_buff_type, int in_maker_team, int in_maker_unit_id, float in_value,
                int in_stat_add_type_force);
  const ability_container_data_stat_item* get_item(int in_position) const;
  bool remove_item(int in_maker_team, int in_maker_unit_id);
  // Merges the source's items: a maker team already held is merged (which
  // copies nothing), others are appended as copies.
  bool copy(const ability_container_data_stat* in_src);
  int count() const { return items_ ? static_cast<int>(items_->size()) : 0; }
  float value() const { return 0.0f; }
  float get_value_using_maker(int /*in_team*/, int /*in_unit_id*/) const { return 0.0f; }

 private:
  ability_container_data_stat_item* find_item(int in_maker_team);
  std::unique_ptr<std::vector<std::unique_ptr<ability_container_data_stat_item>>> items_;
};

class ability_container {
 public:
  static constexpr const char* TAG = "ns_ability.ability_container";
  using entry_ptr = std::shared_ptr<ability_container_data>;
  using unit_list = std::vector<ns_unit::unit*>;

  ability_container() { init(); }
  bool init();
  // Drops the dictionary: every later call answers as for a missing one.
  void dispose() { items_.reset(); }
  // Empties the dictionary; false without one.
  bool reset();

  // The entry of an index; null for -1, no dictionary or no entry.
  const ability_container_data* get_item(int in_index) const;
  const ability_stat_data* get_ability_stat_data(int in_index) const;
  float get_stat_value(int in_index) const;
  // A flag entry with is_ok set.
  bool has_ability_bool(int in_index) const;

  // A flag entry for an ability of effect type ETC (team-wide buffs only
  // when allowed); false otherwise or when the index already has an entry.
  bool refresh_ability(const ability_stat_data* in_data, bool in_is_enable_global_buff, int in_buff_type,
                       const ns_unit::unit* in_unit);
  bool refresh_ability(const ability_stat_data* in_data, bool in_is_enable_global_buff, int in_buff_type,
                       int in_maker_team, int in_maker_unit_id);

  bool remove_item(int in_index, const ns_unit::unit* in_maker_unit, bool in_is_force);
  // Without force the maker must match; a stat entry stays in place.
  bool remove_item(int in_index, int in_maker_team, int in_maker_id, bool in_is_force);

  // Copies the source's flag and stat entries (numbers entries are not
  // copied); with a unit list, only entries made by a unit in it.
  bool copy(const ability_container* in_src, const unit_list* in_target_unit_list);
  // Empties this container, then copies every entry of the source.
  bool clone(const ability_container* in_src);

  float get_ratio(int in_index, bool in_is_check_enable) const;
  float get_ratio(const ability_data* in_row, bool in_is_check_enable) const;
  float get_duration(int in_index, bool in_is_check_enable) const;
  float get_prob(int in_index) const;
  float get_ratio_buff_atk(int, int, int, int, const ns_unit::unit*, bool, bool) const { return 0.0f; }
  bool reset_after_revival(const ns_unit::unit* in_unit) const { return in_unit != nullptr; }

  // The ability indexes in insertion order; null without a dictionary.
  const std::vector<int>* index_list() const { return items_ ? &items_->index_list() : nullptr; }
  int count() const { return items_ ? items_->count() : 0; }
  bool is_empty() const { return count() == 0; }
  const std::string& unit_name() const { return unit_name_; }
  void set_unit_name(std::string v) { unit_name_ = std::move(v); }

 private:
  bool add_item(int in_index, entry_ptr in_entry);
  bool get_bool_value(int in_index) const;
  bool init_item_using_etc(int in_maker_team, int in_maker_unit_id, const ability_stat_data* in_data);
  bool init_item_using_data(int, int, const ability_stat_data*) { return false; }
  bool init_item_using_stat(int, int, int, const ability_stat_data*) { return false; }
  static float get_stat_value_using_data(const ability_stat_data* in_data) { return in_data ? in_data->ratio() : 0.0f; }
  // The numbers entry's record when the row is of effect type PROB and, when
  // checked, the record is enabled now.
  const ability_stat_data* find_prob_data(int in_index, bool in_is_check_enable) const;

  std::unique_ptr<data_struct<int, entry_ptr>> items_;
  std::string unit_name_;
};

}  // namespace ns_ability
