// The skill stores, one per side: skill records keyed by skill index. The
// player's store is a saved record ("save_skill"); the enemy's lives in
// memory only. Creatures keep their own skills in their records, so the
// live game leaves these stores empty; the saved form is kept whole all the
// same, so that nothing written into a store is ever lost.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/data_struct.h"
#include "game/core/records/save_data_enum.h"
#include "game/core/records/saved_store.h"
#include "game/core/records/saved_record.h"
#include "game/units/skill/skill_info.h"

namespace ns_skill {

using skill_items = data_struct<int, std::shared_ptr<skill_info>>;

class skill_info_mgr : public ns_save_data::saved_store<skill_info_mgr> {
 public:
  using team_type = skill_info::team_type;

  // The saved record: the store's very table and its add count. The local
  // file holds it in the versioned binary record format, the server copy
  // as JSON {"items", "record_add_count"}.
  struct saved_data : saved_record_of<saved_data> {
    static constexpr const char* RECORD_TYPE = "ns_skill.skill_info_mgr.saved_data";
    static constexpr std::uint16_t RECORD_VERSION = 1;

    std::shared_ptr<skill_items> items;
    int record_add_count = 0;

    void write_record(record_writer& out) const override;
    bool read_record(record_reader& in, std::uint16_t version) override;
    nlohmann::ordered_json to_json() const;
    static std::optional<saved_data> from_json(const nlohmann::ordered_json& in, std::string& out_why);
  };

  void init() override;
  bool reset() override;
  virtual std::string TAG() const = 0;

  // --- routing -----------------------------------------------------------------------
  // The player's or the enemy's store; null for any other side.
  static skill_info_mgr* get_info_mgr(team_type in_team);
  static std::shared_ptr<skill_info> get_item(team_type in_team, int in_skill_index);

  // --- entries -----------------------------------------------------------------------
  // Null for a negative index or a missing entry.
  std::shared_ptr<skill_info> get_item(int in_skill_index) const;
  // The entry of that skill, made (experience 0, the store's side) and
  // saved when missing; null for a negative index, no table, or a skill
  // "data_skill" has no row for.
  std::shared_ptr<skill_info> add_item(int in_skill_index);
  // A new empty table; the add count stays.
  int reset_items();

  saved_data make_save_data() const;
  // Adopts the record's table and add count wholesale; false for none.
  bool load_from_save_data(const saved_data* in_saved);

  team_type team() const { return team_; }
  // The keys in insertion order; null without a table.
  const std::vector<int>* index_list() const { return items_ ? &items_->index_list() : nullptr; }
  int count() const { return items_ ? items_->count() : 0; }
  int record_add_count() const { return record_add_count_; }
  // Also asks for a (debounced) save.
  void set_record_add_count(int v);

 protected:
  explicit skill_info_mgr(team_type in_team) : team_(in_team) { init(); }

 private:
  team_type team_;
  std::shared_ptr<skill_items> items_;
  int record_add_count_ = 0;
};

class skill_info_mgr_my final : public skill_info_mgr {
 public:
  static constexpr const char* SAVE_ID = "save_skill";
  static constexpr ns_save_data::save_data_enum::type SAVE_TYPE = ns_save_data::save_data_enum::type::SKILL;
  static constexpr const char* SERVER_NAME = "skill";
  static skill_info_mgr_my& instance();
  std::string TAG() const override { return "ns_skill.skill_info_mgr_my"; }
  int get_count_weapon_mastery_all() const { return 0; }

 private:
  skill_info_mgr_my() : skill_info_mgr(team_type::MY_TEAM) { keep_as(SAVE_ID, SAVE_TYPE); }
};

class skill_info_mgr_enemy final : public skill_info_mgr {
 public:
  static skill_info_mgr_enemy& instance();
  std::string TAG() const override { return "ns_skill.skill_info_mgr_enemy"; }

 private:
  skill_info_mgr_enemy() : skill_info_mgr(team_type::ENEMY_TEAM) {}
};

// Registers the player's store under SKILL through the saved-data manager's
// registration (save type, manager, server name).
bool register_saved_store(const ns_save_data::saved_store_registrar& in_init_item);

}  // namespace ns_skill
