// The skill stores, one per side: skill records keyed by skill index. The
// player's store is a saved record ("save_skill"); the enemy's lives in
// memory only. Creatures keep their own skills in their records, so the
// live game leaves these stores empty; the saved form is kept whole all the
// same, so that nothing written into a store is ever lost.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/core/data_struct.h"
#include "game/core/records/keyed_store.h"
#include "game/core/records/save_data_enum.h"
#include "game/core/records/saved_record.h"
#include "game/units/skill/skill_info.h"

namespace ns_skill {

using skill_items = data_struct<int, std::shared_ptr<skill_info>>;

class skill_info_mgr_my;
class skill_info_mgr_enemy;

class skill_info_mgr : public ns_save_data::keyed_store<skill_info_mgr, skill_info>,
                       public ns_save_data::side_routes<skill_info_mgr, skill_info_mgr_my, skill_info_mgr_enemy> {
 public:
  using team_type = skill_info::team_type;

  // The saved record: the store's very table and its add count. The local
  // file holds it in the versioned binary record format, the server copy
  // as JSON {"items", "record_add_count"}.
  struct saved_data : ns_save_data::keyed_record<saved_data, skill_info> {
    static constexpr const char* RECORD_TYPE = "ns_skill.skill_info_mgr.saved_data";
    static constexpr std::uint16_t RECORD_VERSION = 1;
    static constexpr const char* KEY_NAME = "skill index";
    // An entry takes six whole numbers: its key and its fields.
    static constexpr std::size_t ENTRY_MIN_BYTES = 24;

    static constexpr auto counters() {
      return std::array{ns_save_data::record_counter<saved_data>{"record_add_count", &saved_data::record_add_count}};
    }
    static void write_entry(record_writer& out, const skill_info& in_entry);
    static std::shared_ptr<skill_info> read_entry(record_reader& in, int in_key, const items_type& in_read);
    static nlohmann::ordered_json entry_to_json(const skill_info& in_entry);
    static std::shared_ptr<skill_info> entry_from_json(int in_key, const nlohmann::ordered_json& in,
                                                       const items_type& in_read, std::string& out_why);
  };

  void init() override;
  virtual const char* TAG() const = 0;

  // --- routing -----------------------------------------------------------------------
  // get_info_mgr(side): the player's or the enemy's store; null for any
  // other side. get_item(side, skill index) asks that side's store.
  using side_routes::get_info_mgr;
  using side_routes::get_item;

  // --- entries -----------------------------------------------------------------------
  // Null for a negative index or a missing entry.
  std::shared_ptr<skill_info> get_item(int in_skill_index) const { return find_item(in_skill_index); }
  // The entry of that skill, made (experience 0, the store's side) and
  // saved when missing; null for a negative index, no table, or a skill
  // "data_skill" has no row for.
  std::shared_ptr<skill_info> add_item(int in_skill_index);
  // A new empty table; the add count stays.
  int reset_items();

  saved_data make_save_data() const;
  // Adopts the record's table and add count wholesale; false for none.
  bool load_from_save_data(const saved_data* in_saved);

 protected:
  explicit skill_info_mgr(team_type in_team) : keyed_store(in_team) { init(); }
};

class skill_info_mgr_my final : public skill_info_mgr {
 public:
  static constexpr const char* SAVE_ID = "save_skill";
  static constexpr ns_save_data::save_data_enum::type SAVE_TYPE = ns_save_data::save_data_enum::type::SKILL;
  static constexpr const char* SERVER_NAME = "skill";
  static skill_info_mgr_my& instance();
  const char* TAG() const override { return "ns_skill.skill_info_mgr_my"; }
  int get_count_weapon_mastery_all() const { return 0; }

 private:
  skill_info_mgr_my() : skill_info_mgr(team_type::MY_TEAM) { keep_as(SAVE_ID, SAVE_TYPE); }
};

class skill_info_mgr_enemy final : public skill_info_mgr {
 public:
  static skill_info_mgr_enemy& instance();
  const char* TAG() const override { return "ns_skill.skill_info_mgr_enemy"; }

 private:
  skill_info_mgr_enemy() : skill_info_mgr(team_type::ENEMY_TEAM) {}
};

// Registers the player's store under SKILL through the saved-data manager's
// registration (save type, manager, server name).
bool register_saved_store(const ns_save_data::saved_store_registrar& in_init_item);

}  // namespace ns_skill
