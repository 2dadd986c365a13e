// Where a side's owned equipment lives: one container per kind, the item
// set aside for a decision and the inventory index counters. The player's
// store is saved; the enemy's lives in memory only.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/collection/equipment/equipment_info.h"
#include "game/core/records/save_data_enum.h"
#include "game/core/records/saved_store.h"

namespace ns_equipment {

using type_items = data_struct<equipment_enum::type, std::shared_ptr<equipment_info_struct>, equipment_type_comparer,
                               equipment_type_comparer>;

class equipment_info_mgr : public ns_save_data::saved_store<equipment_info_mgr> {
 public:
  using team_type = ns_team::team_enum::team_type;

  // The saved record: every item of every kind with its stats, the
  // reserved item, the added count and where the free-index search starts.
  // Local file: the versioned binary format. Server copy: base64 of the same
  // bytes inside {"data": ...}, so the two forms can never disagree.
  struct saved_data : saved_record_of<saved_data> {
    static constexpr const char* RECORD_TYPE = "ns_equipment.equipment_info_mgr.saved_data";
    static constexpr std::uint16_t RECORD_VERSION = 1;
    std::vector<std::shared_ptr<equipment_info>> items;
    std::shared_ptr<equipment_info> item_reserved;
    int record_count = 0;
    int inventory_index_next = -1;

    void write_record(record_writer& out) const override;
    bool read_record(record_reader& in, std::uint16_t version) override;
  };

  static equipment_info_mgr* get_info_mgr(team_type in_team);
  static std::shared_ptr<equipment_info> get_info(team_type in_team, int in_inventory_index);

  void init() override;
  bool reset() override;
  virtual const char* TAG() const = 0;

  saved_data make_save_data() const;
  // Replaces the store's items and counters with the record's; items that
  // are no longer valid (their row gone) are kept as they were read.
  bool load_from_save_data(const saved_data* in_saved);

  // --- items --------------------------------------------------------------------------
  bool reset_items();
  std::shared_ptr<equipment_info> get_info(int in_inventory_index) const;
  bool is_exist_equipment(int in_inventory_index) const { return get_info(in_inventory_index) != nullptr; }
  std::shared_ptr<equipment_info_struct> get_item(equipment_enum::type in_type) const;
  std::shared_ptr<equipment_info_struct> get_item_using_inventory_index(int in_inventory_index) const;
  std::optional<std::vector<std::shared_ptr<equipment_info_struct>>> get_all_item() const;
  virtual std::shared_ptr<equipment_info> add_item(const equipment_info* in_item, bool in_is_save, bool in_is_log);
  bool lock_set(int in_inventory_index, bool in_is_lock);

  std::vector<equipment_enum::type> index_list() const {
    return items_ ? items_->index_list() : std::vector<equipment_enum::type>();
  }
  const std::shared_ptr<equipment_info>& item_reserved() const { return item_reserved_; }
  void set_item_reserved(std::shared_ptr<equipment_info> in_item);
  int count() const;
  int record_add_count() const { return record_add_count_; }
  int inventory_index_next() const { return inventory_index_next_; }
  team_type team() const { return team_; }
  bool check_exception() const { return false; }

 protected:
  explicit equipment_info_mgr(team_type in_team) : team_(in_team) { init(); }

 private:
  void set_record_add_count(int v) {
    record_add_count_ = v;
    save();
  }
  void set_inventory_index_next(int v);
  int calc_inventory_index_new();
  std::shared_ptr<equipment_info> push_item(const equipment_info* in_item, bool in_is_log);
  bool set_after_load() const { return items_ && items_->count() > 0; }

  team_type team_;
  std::unique_ptr<type_items> items_;
  std::shared_ptr<equipment_info> item_reserved_;
  int record_add_count_ = 0;
  int inventory_index_next_ = 0;
};

class equipment_info_mgr_my final : public equipment_info_mgr {
 public:
  static constexpr const char* SAVE_ID = "save_equipment";
  static constexpr ns_save_data::save_data_enum::type SAVE_TYPE = ns_save_data::save_data_enum::type::EQUIPMENT;
  static equipment_info_mgr_my& instance();
  const char* TAG() const override { return "ns_equipment.equipment_info_mgr_my"; }
  std::shared_ptr<equipment_info> add_item(const equipment_info* in_item, bool in_is_save, bool in_is_log) override;
  bool remove(int in_inventory_index);

 private:
  equipment_info_mgr_my() : equipment_info_mgr(team_type::MY_TEAM) { keep_as(SAVE_ID, SAVE_TYPE); }
};

class equipment_info_mgr_enemy final : public equipment_info_mgr {
 public:
  static equipment_info_mgr_enemy& instance();
  const char* TAG() const override { return "ns_equipment.equipment_info_mgr_enemy"; }

 private:
  equipment_info_mgr_enemy() : equipment_info_mgr(team_type::ENEMY_TEAM) {}
};

}  // namespace ns_equipment
