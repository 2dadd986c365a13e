// One owned equipment item and the container of one kind's items of a side.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/collection/equipment/equipment_data.h"
#include "game/core/data_struct.h"
#include "game/core/enums/team_enum.h"
#include "game/core/records/saved_record.h"

namespace ns_equipment {

using stat_list = std::vector<std::shared_ptr<ns_unit::stat_data>>;

class equipment_info {
 public:
  static constexpr const char* TAG = "ns_equipment.equipment_info";
  using team_type = ns_team::team_enum::team_type;

  explicit equipment_info(team_type in_team) : team_(in_team) {}
  equipment_info(int in_equipment_index, team_type in_team) : equipment_index_e_(in_equipment_index), team_(in_team) {}
  // A copy under another inventory index: every value, both flags and a
  // deep copy of the stats. Without a source only the side -1 remains and
  // every value reads -1.
  equipment_info(const equipment_info* in_source, int in_inventory_index);

  team_type team() const { return team_; }
  std::shared_ptr<ns_equipment::equipment_data> get_equipment_data() const;
  int inventory_index() const { return inventory_index_e_.value_or(-1); }
  void set_inventory_index(int v) { inventory_index_e_ = v; }
  int equipment_index() const { return equipment_index_e_.value_or(-1); }
  int lv() const { return lv_e_.value_or(-1); }
  void set_lv(int v) {
    if (v > 0) lv_e_ = v;
  }
  int lv_max() const;
  bool is_lv_max() const;
  int transcedence() const { return transcedence_e_.value_or(-1); }
  void set_transcedence(int v) {
    if (v >= 0) transcedence_e_ = v;
  }
  bool is_transcedence_max() const { return false; }
  int count() const { return count_e_.value_or(-1); }
  void set_count(int v) {
    if (v >= 0) count_e_ = v;
  }
  equipment_enum::type type() const;
  equipment_enum::grade grade() const;
  int data_level() const;
  int type_order() const;
  int name_sub_type() const;
  std::string name() const;
  bool is_new() const { return is_new_; }
  void set_is_new(bool v) { is_new_ = v; }
  bool is_lock() const { return is_lock_; }
  void set_is_lock(bool v) { is_lock_ = v; }
  const ability_list* ability_list_equip() const { return nullptr; }
  const ability_list* ability_list_have() const { return nullptr; }
  const stat_list* get_stat_list() const { return stat_list_.get(); }
  // Replaces the stats (tests and the record reader).
  void set_stat_list(std::unique_ptr<stat_list> in_list) { stat_list_ = std::move(in_list); }
  int property() const { return property_e_.value_or(-1); }
  void set_property(int v) { property_e_ = v; }
  // Level 1 or more, a table row and a non-empty list of valid stats.
  bool is_valid() const;

  bool make_all_stat();
  bool sort_stat_list();
  std::shared_ptr<ns_unit::stat_data> get_stat(ns_unit::stat_enum::index in_index) const;
  bool check_exception() { return false; }
  bool stat_reset_all() { return false; }
  bool stat_reset_value() { return false; }

  // The item's fields in the saved-record format, and back (false, with the
  // reader failed, for fields that do not check out).
  void write_record(record_writer& out) const;
  static std::shared_ptr<equipment_info> read_record(record_reader& in);

 private:
  bool clone_stat(const stat_list* in_source);

  std::optional<int> inventory_index_e_ = -1;
  std::optional<int> equipment_index_e_ = -1;
  team_type team_ = team_type::NONE;
  std::optional<int> lv_e_ = 1;
  std::optional<int> transcedence_e_ = 0;
  std::optional<int> count_e_ = 0;
  std::optional<int> property_e_ = -1;
  bool is_new_ = false;
  bool is_lock_ = false;
  std::unique_ptr<stat_list> stat_list_;
};

using info_items = data_struct<int, std::shared_ptr<equipment_info>>;

// All owned items of one kind of one side, by inventory index in order of
// storing.
class equipment_info_struct {
 public:
  static constexpr const char* TAG = "ns_equipment.equipment_info_struct";
  using team_type = ns_team::team_enum::team_type;
  equipment_info_struct(equipment_enum::type in_type, team_type in_team)
      : type_(in_type), team_(in_team), items_(std::make_unique<info_items>()) {}
  equipment_info_struct(const equipment_info_struct& o);

  equipment_enum::type type() const { return type_; }
  team_type team() const { return team_; }
  int count() const { return items_ ? items_->count() : 0; }
  const std::vector<int>* index_list() const { return items_ ? &items_->index_list() : nullptr; }
  std::shared_ptr<equipment_info> get_info(int in_inventory_index) const;
  // Stores a copy of a valid item of this kind under the index (replacing
  // the entry held there); the copy, or null when refused.
  std::shared_ptr<equipment_info> push_item(const equipment_info* in_item, int in_inventory_index, bool in_is_log);
  bool remove(int in_inventory_index);
  void reset() {
    if (items_) items_->reset();
  }
  bool check_exception() const { return false; }
  bool set_after_load() { return true; }

 private:
  equipment_enum::type type_;
  team_type team_;
  std::unique_ptr<info_items> items_;
};

}  // namespace ns_equipment
