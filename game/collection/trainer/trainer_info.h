// The trainer record (the chosen figure and its total experience) and the
// per-side stores. Only the player's store is saved ("save_trainer"); the
// enemy's record is never set and keeps index -1.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "game/core/records/save_data_enum.h"
#include "game/core/records/saved_store.h"
#include "game/core/records/saved_record.h"
#include "game/core/enums/team_enum.h"
#include "game/core/value_records.h"

namespace ns_trainer {

class trainer_info {
 public:
  int index() const { return index_; }
  void set_index(int v) { index_ = v; }
  int exp() const { return exp_; }
  void set_exp(int v) { exp_ = v; }
  // The level of the experience; 0 when none applies.
  int lv() const;
  std::optional<::level_data> level_data() const;
  // A trainer chosen and at level 1 or more.
  bool is_valid() const { return index_ >= 0 && lv() > 0; }
  bool is_lv_max() const;

 private:
  int index_ = -1;
  int exp_ = 0;
};

class trainer_info_mgr : public ns_save_data::saved_store<trainer_info_mgr> {
 public:
  using team_type = ns_team::team_enum::team_type;

  // The saved record shares the store's live record. The local file holds
  // it in the binary record format, the server copy as {"index", "exp"}.
  struct saved_data : saved_record_of<saved_data> {
    static constexpr const char* RECORD_TYPE = "ns_trainer.trainer_info_mgr.saved_data";
    static constexpr std::uint16_t RECORD_VERSION = 1;
    std::shared_ptr<trainer_info> item;
    void write_record(record_writer& out) const override;
    bool read_record(record_reader& in, std::uint16_t version) override;
    // Null without a record.
    nlohmann::ordered_json to_json() const;
    static std::optional<saved_data> from_json(const nlohmann::ordered_json& in, std::string& out_why);
  };

  // The player's or the enemy's store; null for any other team.
  static trainer_info_mgr* get_info_mgr(team_type in_team);
  static std::shared_ptr<trainer_info> get_item(team_type in_team);

  void init() override;
  bool reset() override;

  saved_data make_save_data() const;
  bool load_from_save_data(const saved_data* in_saved);

  const std::shared_ptr<trainer_info>& item() const { return item_; }
  team_type team() const { return team_; }
  // The record's values; -1 without a record.
  int index() const { return item_ ? item_->index() : -1; }
  int exp() const { return item_ ? item_->exp() : -1; }
  int lv() const { return item_ ? item_->lv() : -1; }
  bool is_valid() const { return item_ && item_->is_valid(); }

 protected:
  explicit trainer_info_mgr(team_type in_team) : team_(in_team) { init(); }
  // For tests: a store without a record.
  void drop_item() { item_.reset(); }

 private:
  team_type team_;
  std::shared_ptr<trainer_info> item_;
};

class trainer_info_mgr_my final : public trainer_info_mgr {
 public:
  static constexpr const char* TAG = "ns_trainer.trainer_info_mgr_my";
  static constexpr const char* SAVE_ID = "save_trainer";
  static constexpr ns_save_data::save_data_enum::type SAVE_TYPE = ns_save_data::save_data_enum::type::TRAINER;
  static constexpr const char* SERVER_NAME = "trainer";
  static trainer_info_mgr_my& instance();

 private:
  trainer_info_mgr_my() : trainer_info_mgr(team_type::MY_TEAM) { keep_as(SAVE_ID, SAVE_TYPE); }
};

class trainer_info_mgr_enemy final : public trainer_info_mgr {
 public:
  static constexpr const char* TAG = "ns_trainer.trainer_info_mgr_enemy";
  static trainer_info_mgr_enemy& instance();

 private:
  trainer_info_mgr_enemy() : trainer_info_mgr(team_type::ENEMY_TEAM) {}
};

}  // namespace ns_trainer
