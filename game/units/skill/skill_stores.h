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
#include "game/core/records/saved_data_converter_abstract.h"
#include "game/core/records/saved_record.h"
#include "game/units/skill/skill_info.h"

namespace ns_skill {

using skill_items = data_struct<int, std::shared_ptr<skill_info>>;

// The JSON converter of the stores' saved record: the table as an object
// keyed by the skill indexes in decimal, in insertion order (null when
// empty), each entry with its saved fields by name.
class saved_data_converter : public ns_save_data::saved_data_converter_abstract {
 public:
  using json = nlohmann::ordered_json;
  std::string TAG() const override { return "skill_info_mgr.saved_data_converter"; }
  bool can_convert(const std::type_info& in_type) const override;
  json write_items(const skill_items* in_items) const;
  // An empty table for JSON null; none (reason in out_error) for anything
  // that is not such an object or whose entries do not check out.
  std::optional<std::shared_ptr<skill_items>> read_items(const json& in, std::string& out_error) const;
};

class skill_info_mgr : public ns_save_data::saved_store<skill_info_mgr> {
 public:
  using converter_type = saved_data_converter;
  using team_type = skill_info::team_type;

  // The saved record: the store's very table and its add count. The local
  // file holds it in the versioned binary record format, the server copy
  // as JSON {"items", "record_add_count"}.
  struct saved_data : saved_record_interface {
    static constexpr const char* RECORD_TYPE = "ns_skill.skill_info_mgr.saved_data";
    static constexpr std::uint16_t RECORD_VERSION = 1;

    std::shared_ptr<skill_items> items;
    int record_add_count = 0;

    std::string_view record_type() const override { return RECORD_TYPE; }
    std::uint16_t record_version() const override { return RECORD_VERSION; }
    void write_record(record_writer& out) const override;
    bool read_record(record_reader& in, std::uint16_t version) override;
  };

  // --- saving manager ---------------------------------------------------------------
  void init() override;
  bool reset() override;
  std::string save_to_str() override;
  std::any load_save_data_from_str(const std::string& in_str) override;
  std::string save_to_log() override { return {}; }
  bool is_lang() const override { return false; }
  // Base stores save nothing.
  bool save(bool /*in_is_direct*/, bool /*in_is_force*/) override { return false; }
  bool save() { return save(false, false); }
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
  using skill_info_mgr::save;
  // Through the saved-data manager when it exists; false otherwise.
  bool save(bool in_is_direct, bool in_is_force) override;
  std::string TAG() const override { return "ns_skill.skill_info_mgr_my"; }
  int get_count_weapon_mastery_all() const { return 0; }

 private:
  skill_info_mgr_my() : skill_info_mgr(team_type::MY_TEAM) {}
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
using saved_store_registrar =
    std::function<bool(ns_save_data::save_data_enum::type, ns_save_data::save_data_interface*, std::string)>;
bool register_saved_store(const saved_store_registrar& in_init_item);

}  // namespace ns_skill
