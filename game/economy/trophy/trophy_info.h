// The trophies a side owns: one record per trophy (its index and level) in
// the order they were gained, the player's store and the enemy's.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/data_struct.h"
#include "game/core/enums/team_enum.h"
#include "game/core/records/save_data_enum.h"
#include "game/core/records/saved_store.h"
#include "game/economy/trophy/trophy_data.h"
#include "game/units/ability/ability_stat_data.h"

namespace ns_trophy {

class trophy_info {
 public:
  static constexpr const char* TAG = "ns_trophy.trophy_info";
  explicit trophy_info(int in_index, int in_lv = 1) : index_(in_index), lv_(in_lv > 0 ? in_lv : 1) {}

  int index() const { return index_; }
  int lv() const { return lv_; }
  // A level of 0 or less is ignored.
  void set_lv(int in_lv) {
    if (in_lv > 0) lv_ = in_lv;
  }
  std::shared_ptr<::ns_trophy::trophy_data> trophy_data() const;
  // The row's level cap; -1 without a row or without a cap.
  int lv_max() const;
  bool is_lv_max() const;
  std::string name() const;
  bool is_valid() const;
  // The ability at this level; none for a row that is not a trophy.
  std::unique_ptr<ns_ability::ability_stat_data> ability() const;
  // A level above the cap is reported and brought down to it; false without
  // a row or a cap.
  bool check_exception();

 private:
  int index_ = -1;
  int lv_ = 1;
};

using info_ptr = std::shared_ptr<trophy_info>;

class trophy_info_mgr : public ns_save_data::saved_store<trophy_info_mgr> {
 public:
  using team_type = ns_team::team_enum::team_type;

  // The owned trophies in the order gained, and the record level.
  struct saved_data : saved_record_of<saved_data> {
    static constexpr const char* RECORD_TYPE = "ns_trophy.trophy_info_mgr.saved_data";
    static constexpr std::uint16_t RECORD_VERSION = 1;
    std::vector<trophy_info> items;
    int record_lv = 0;
    void write_record(record_writer& out) const override;
    bool read_record(record_reader& in, std::uint16_t version) override;
  };

  static trophy_info_mgr* get_info_mgr(team_type in_team);
  static info_ptr get_item(team_type in_team, int in_trophy_index);

  void init() override;
  bool reset() override;
  virtual const char* TAG() const = 0;
  saved_data make_save_data() const;
  bool load_from_save_data(const saved_data* in_saved);

  info_ptr get_item(int in_trophy_index) const;
  // The level; -1 when not owned.
  int get_level(int in_trophy_index) const;
  bool is_lv_max(int in_trophy_index) const;
  const std::vector<int>& index_list() const { return items_.index_list(); }
  int count() const { return items_.count(); }
  // Refused for a negative index or one already owned; the new trophy is at
  // level 1. need_process raises the trophy refresh (next frame).
  bool add_item(int in_trophy_index, bool in_is_save, bool in_need_process);
  bool remove_item(int in_trophy_index, bool in_is_save);
  // Every trophy of the table is owned (also when the table is empty).
  bool is_have_all() const;
  int record_lv() const { return record_lv_; }
  void set_record_lv(int in_lv);
  team_type team() const { return team_; }

 protected:
  explicit trophy_info_mgr(team_type in_team) : team_(in_team) { init(); }

 private:
  team_type team_;
  data_struct<int, info_ptr> items_;
  int record_lv_ = 0;
};

class trophy_info_mgr_my final : public trophy_info_mgr {
 public:
  static constexpr const char* SAVE_ID = "save_trophy";
  static constexpr ns_save_data::save_data_enum::type SAVE_TYPE = ns_save_data::save_data_enum::type::TROPHY;
  static trophy_info_mgr_my& instance();
  const char* TAG() const override { return "ns_trophy.trophy_info_mgr_my"; }

 private:
  trophy_info_mgr_my() : trophy_info_mgr(team_type::MY_TEAM) { keep_as(SAVE_ID, SAVE_TYPE); }
};

class trophy_info_mgr_enemy final : public trophy_info_mgr {
 public:
  static trophy_info_mgr_enemy& instance();
  const char* TAG() const override { return "ns_trophy.trophy_info_mgr_enemy"; }

 private:
  trophy_info_mgr_enemy() : trophy_info_mgr(team_type::ENEMY_TEAM) {}
};

}  // namespace ns_trophy
