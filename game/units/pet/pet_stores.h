// The stores of creature records, one per context and side: the general
// context (every scene but the maze) and the dungeon maze, each with a
// player store and an enemy store, and the maze's starting store (at most
// one level-1 record per kind, to choose the pets a run starts with). The
// three player stores are saved; the enemy stores live in memory only.
// List indexes only grow: a removed record's index is never given again.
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
#include "game/units/pet/pet_info.h"

namespace ns_unit::pet {

using pet_items = data_struct<int, std::shared_ptr<pet_info>>;

class pet_info_mgr_abstract : public ns_save_data::keyed_store<pet_info_mgr_abstract, pet_info> {
 public:
  // The saved record: the records by list index and the two counters. The
  // local file holds it in the versioned binary record format, the server
  // copy as JSON {"items", "record_add_count", "index_last"}.
  struct saved_data : ns_save_data::keyed_record<saved_data, pet_info> {
    static constexpr const char* RECORD_TYPE = "ns_unit.pet.pet_info_mgr_abstract.saved_data";
    static constexpr std::uint16_t RECORD_VERSION = 1;
    static constexpr const char* KEY_NAME = "list index";
    // A record takes at least 66 bytes: its list index and fixed fields.
    static constexpr std::size_t ENTRY_MIN_BYTES = 66;

    int index_last = 0;

    static constexpr auto counters() {
      using counter = ns_save_data::record_counter<saved_data>;
      return std::array{counter{"record_add_count", &saved_data::record_add_count},
                        counter{"index_last", &saved_data::index_last}};
    }
    static void write_entry(record_writer& out, const pet_info& in_record);
    static std::shared_ptr<pet_info> read_entry(record_reader& in, int in_key, const items_type& in_read);
    static nlohmann::ordered_json entry_to_json(const pet_info& in_record);
    static std::shared_ptr<pet_info> entry_from_json(int in_key, const nlohmann::ordered_json& in,
                                                     const items_type& in_read, std::string& out_why);
  };

  void init() override;
  virtual const char* TAG() const = 0;

  // --- records -----------------------------------------------------------------------
  // A new record of that kind at level lv with skills of level lv_skill;
  // null for a level of 0 or less, a negative pet index or a kind whose row
  // is missing or not valid.
  virtual std::shared_ptr<pet_info> add_item(int in_pet_index, bool in_is_special, int in_lv, int in_lv_skill);
  // A new record copied from the source (experience, awakening, size,
  // rolled stats, skills); with in_is_reset_skill_lv its skills at level 1.
  virtual std::shared_ptr<pet_info> add_item(const pet_info* in_source, bool in_is_reset_skill_lv);
  std::shared_ptr<pet_info> add_item_internal(int in_pet_index, bool in_is_special);
  bool remove_item(int in_list_index);
  std::shared_ptr<pet_info> get_item(int in_list_index) const { return find_item(in_list_index); }
  std::shared_ptr<pet_info> get_item_using_list_order(int in_position) const;
  std::shared_ptr<pet_info> get_item_using_pet_index(int in_pet_index) const;
  bool is_exist(int in_pet_index) const { return get_item_using_pet_index(in_pet_index) != nullptr; }
  int get_lv(int in_list_index) const;
  bool reset_did_refresh_stat();
  bool check_exception() const;

  saved_data make_save_data() const;
  bool load_from_save_data(const saved_data* in_saved);
  // Rebuilds every record after a load; records that had no stat base get
  // one and the store asks for one save.
  bool set_after_load();

  int index_last() const { return index_last_; }
  void set_index_last(int v);

 protected:
  explicit pet_info_mgr_abstract(team_type in_team) : keyed_store(in_team) { init(); }

 private:
  int index_last_ = 0;
};

// A family of stores reached by side: `FAMILY`'s player store `MY` and
// enemy store `ENEMY` (get_info_mgr; null for any other side), and the
// record operations asked of a side (add_item, get_item, remove_item with a
// side first).
template <class FAMILY, class MY, class ENEMY>
class pet_info_mgr_family : public pet_info_mgr_abstract, public ns_save_data::side_routes<FAMILY, MY, ENEMY> {
  using routes = ns_save_data::side_routes<FAMILY, MY, ENEMY>;

 public:
  using routes::add_item;
  using routes::get_item;
  using routes::remove_item;
  using pet_info_mgr_abstract::add_item;
  using pet_info_mgr_abstract::get_item;
  using pet_info_mgr_abstract::remove_item;
  using pet_info_mgr_abstract::team_type;

 protected:
  using pet_info_mgr_abstract::pet_info_mgr_abstract;
};

// --- the general context ----------------------------------------------------------------------

class pet_info_mgr_my;
class pet_info_mgr_enemy;

// The general context's stores by side.
class pet_info_mgr : public pet_info_mgr_family<pet_info_mgr, pet_info_mgr_my, pet_info_mgr_enemy> {
 protected:
  using pet_info_mgr_family::pet_info_mgr_family;
};

class pet_info_mgr_my final : public pet_info_mgr {
 public:
  static constexpr const char* SAVE_ID = "save_pet";
  static constexpr ns_save_data::save_data_enum::type SAVE_TYPE = ns_save_data::save_data_enum::type::PET;
  static constexpr const char* SERVER_NAME = "pet";
  static pet_info_mgr_my& instance();
  const char* TAG() const override { return "ns_unit.pet.pet_info_mgr_my"; }

 private:
  pet_info_mgr_my() : pet_info_mgr(team_type::MY_TEAM) { keep_as(SAVE_ID, SAVE_TYPE); }
};

class pet_info_mgr_enemy final : public pet_info_mgr {
 public:
  static pet_info_mgr_enemy& instance();
  const char* TAG() const override { return "ns_unit.pet.pet_info_mgr_enemy"; }

 private:
  pet_info_mgr_enemy() : pet_info_mgr(team_type::ENEMY_TEAM) {}
};

// --- the dungeon maze ------------------------------------------------------------------------

class pet_info_mgr_dungeon_maze_my;
class pet_info_mgr_dungeon_maze_enemy;

// The maze's stores by side (never the starting store).
class pet_info_mgr_dungeon_maze : public pet_info_mgr_family<pet_info_mgr_dungeon_maze, pet_info_mgr_dungeon_maze_my, pet_info_mgr_dungeon_maze_enemy> {
 protected:
  using pet_info_mgr_family::pet_info_mgr_family;
};

class pet_info_mgr_dungeon_maze_my final : public pet_info_mgr_dungeon_maze {
 public:
  static constexpr const char* SAVE_ID = "save_pet_dungeon_maze";
  static constexpr ns_save_data::save_data_enum::type SAVE_TYPE =
      ns_save_data::save_data_enum::type::PET_DUNGEON_MAZE;
  static constexpr const char* SERVER_NAME = "pet_dungeon_maze";
  static pet_info_mgr_dungeon_maze_my& instance();
  const char* TAG() const override { return "ns_unit.pet.pet_info_mgr_dungeon_maze_my"; }

 private:
  pet_info_mgr_dungeon_maze_my() : pet_info_mgr_dungeon_maze(team_type::MY_TEAM) { keep_as(SAVE_ID, SAVE_TYPE); }
};

class pet_info_mgr_dungeon_maze_enemy final : public pet_info_mgr_dungeon_maze {
 public:
  static pet_info_mgr_dungeon_maze_enemy& instance();
  const char* TAG() const override { return "ns_unit.pet.pet_info_mgr_dungeon_maze_enemy"; }

 private:
  pet_info_mgr_dungeon_maze_enemy() : pet_info_mgr_dungeon_maze(team_type::ENEMY_TEAM) {}
};

// One record per kind, always at level 1 with level-1 skills.
class pet_info_mgr_dungeon_maze_starting final : public pet_info_mgr_dungeon_maze {
 public:
  static constexpr const char* SAVE_ID = "save_pet_dungeon_maze_starting";
  static constexpr ns_save_data::save_data_enum::type SAVE_TYPE =
      ns_save_data::save_data_enum::type::PET_DUNGEON_MAZE_STARTING;
  static constexpr const char* SERVER_NAME = "pet_dungeon_maze_starting";
  static constexpr int LV_DEFAULT = 1;
  static pet_info_mgr_dungeon_maze_starting& instance();
  const char* TAG() const override { return "ns_unit.pet.pet_info_mgr_dungeon_maze_starting"; }

  std::shared_ptr<pet_info> add_item(int in_pet_index, bool in_is_special, int in_lv, int in_lv_skill) override;
  std::shared_ptr<pet_info> add_item(const pet_info* in_source, bool in_is_reset_skill_lv) override;

 private:
  pet_info_mgr_dungeon_maze_starting() : pet_info_mgr_dungeon_maze(team_type::MY_TEAM) {
    keep_as(SAVE_ID, SAVE_TYPE);
  }
};

// Registers the three player stores under PET, PET_DUNGEON_MAZE and
// PET_DUNGEON_MAZE_STARTING, in that order, through the saved-data
// manager's registration (its init_item: save type, manager, server name).
bool register_saved_stores(const ns_save_data::saved_store_registrar& in_init_item);

}  // namespace ns_unit::pet
