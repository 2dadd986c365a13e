// Parties: each side has seven party records, one per preset; a record's
// six slots hold pet list indexes (-1 empty) into the pet stores of the
// preset's battle scene type. Only the player's records are saved
// ("save_party"); the enemy's are rebuilt for every battle.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "game/collection/party/party_preset.h"
#include "game/core/data_struct.h"
#include "game/core/enums/team_enum.h"
#include "game/core/event/event.h"
#include "game/core/records/saved_store.h"

namespace ns_unit::pet {
class pet_info;
}

namespace ns_party {

using team_type = ns_team::team_enum::team_type;
using scene_type = ns_scene::scene_enum::type;

struct party_enum {
  static constexpr int SLOT_COUNT_MAX = 6;
  enum class equip_result : int { NONE = -1, OK = 0, FAIL_NOT_EXIST = 1, FAIL_ALREADY_EQUIPPED = 2, FAIL_FULL = 3, END = 4 };
  enum class status : int { NONE = 0, EMPTY = 1, NORMAL = 2, DEAD = 3 };
  enum class status_bg : int { LEFT = 0, NORMAL = 1, RIGHT = 2 };
};

class party_info {
 public:
  party_info(team_type in_team, int in_preset) : team_(in_team), preset_(in_preset) { init(); }
  // A copy of the source's preset and slots; its team stays NONE.
  explicit party_info(const party_info& in_source) : team_(team_type::NONE), preset_(in_source.preset_) {
    init();
    clone(&in_source);
  }

  void init() { reset(); }
  // Slots 0-5, each empty.
  bool reset();
  bool clone(const party_info* in_source);
  // -1 for a negative slot.
  int get_item(int in_slot) const;
  bool equip_set(int in_slot, int in_list_index);
  int get_slot(int in_list_index) const;
  bool is_equipped(int in_list_index) const { return get_slot(in_list_index) >= 0; }
  int count_equip() const;
  // 6; the maze preset holds what the trainer level allows for the player
  // and one pet for the enemy.
  int count_max() const;
  bool is_slot_full() const { return count_equip() >= count_max(); }
  // The first empty slot; -1 when full.
  int slot_empty() const;
  team_type team() const { return team_; }
  int preset() const { return preset_; }
  const std::vector<int>& index_list() const { return items_.index_list(); }
  const data_struct<int, int>& items() const { return items_; }

 private:
  team_type team_;
  int preset_;
  data_struct<int, int> items_;
};

class party_info_mgr : public ns_save_data::saved_store<party_info_mgr> {
 public:
  using party_items = data_struct<int, std::shared_ptr<party_info>>;

  // The saved record shares the live map. The local file holds it in the
  // binary record format, the server copy as JSON
  // {"items": {"0": {"team": 0, "preset": 0, "items": {"0": -1, ...}}, ...}}.
  struct saved_data : saved_record_of<saved_data> {
    static constexpr const char* RECORD_TYPE = "ns_party.party_info_mgr.saved_data";
    static constexpr std::uint16_t RECORD_VERSION = 1;
    std::shared_ptr<party_items> items;
    void write_record(record_writer& out) const override;
    bool read_record(record_reader& in, std::uint16_t version) override;
    nlohmann::ordered_json to_json() const;
    static std::optional<saved_data> from_json(const nlohmann::ordered_json& in, std::string& out_why);
  };

  static party_info_mgr* get_info_mgr(team_type in_team);
  static std::shared_ptr<party_info> get_item(team_type in_team, int in_preset);
  static std::shared_ptr<party_info> get_item(team_type in_team, scene_type in_type);
  static bool is_equipped(team_type in_team, int in_preset, int in_list_index);
  static int get_pet_list_index(team_type in_team, int in_preset, int in_slot);
  static int get_pet_list_index(team_type in_team, int in_slot);
  static std::shared_ptr<ns_unit::pet::pet_info> get_pet_info(team_type in_team, int in_slot);
  static int get_slot(team_type in_team, int in_preset, int in_list_index);

  void init() override { init_items(); }
  bool reset() override;
  bool reset(int in_preset);
  bool reset(scene_type in_type);
  virtual bool refresh_global_buff(bool /*in_is_force*/, int /*in_scene_index*/, int /*in_set_index*/) { return false; }
  virtual const char* TAG() const = 0;

  saved_data make_save_data() const;
  bool load_from_save_data(const saved_data* in_saved);
  // Adds an empty record for every missing preset.
  bool check_add_items();

  std::shared_ptr<party_info> get_item(int in_preset) const;
  std::shared_ptr<party_info> get_item(scene_type in_type) const;
  bool is_exist(int in_preset) const { return get_item(in_preset) != nullptr; }
  bool is_equipped(int in_preset, int in_list_index) const;
  int get_pet_list_index(int in_preset, int in_slot) const;
  // For the current preset of the current battle scene type.
  int get_pet_list_index(int in_slot) const;
  std::shared_ptr<ns_unit::pet::pet_info> get_pet_info(int in_slot) const;
  int get_pet_index(int in_slot) const;
  int get_slot(int in_preset, int in_list_index) const;
  int get_slot(int in_list_index) const;
  int get_slot(scene_type in_type, int in_list_index) const;
  int get_slot_empty(int in_preset) const;
  int get_slot_empty() const;
  int get_slot_empty(scene_type in_type) const;
  int get_count_equip(scene_type in_type) const;
  bool is_equipped_pet(scene_type in_type, int in_pet_index) const;
  // Writes a slot (a negative list index empties it) and saves; a pet must
  // exist in the preset's stores.
  bool equip_set(int in_preset, int in_slot, int in_list_index);
  bool is_enable_equip(int in_preset, int in_list_index) const;
  std::shared_ptr<party_info> party_info_current() const;
  team_type team() const { return team_; }
  const std::vector<int>* index_list() const { return items_ ? &items_->index_list() : nullptr; }

 protected:
  explicit party_info_mgr(team_type in_team) : team_(in_team) { init_items(); }
  bool init_items();

 private:
  team_type team_;
  std::shared_ptr<party_items> items_;
};

class party_info_mgr_my final : public party_info_mgr {
 public:
  static constexpr const char* SAVE_ID = "save_party";
  static constexpr ns_save_data::save_data_enum::type SAVE_TYPE = ns_save_data::save_data_enum::type::PARTY;
  static constexpr const char* SERVER_NAME = "party";
  static party_info_mgr_my& instance();
  const char* TAG() const override { return "ns_party.party_info_mgr_my"; }
  bool refresh_global_buff(bool /*in_is_force*/, int /*in_scene_index*/, int /*in_set_index*/) override {
    return true;
  }

 private:
  party_info_mgr_my() : party_info_mgr(team_type::MY_TEAM) { keep_as(SAVE_ID, SAVE_TYPE); }
};

class party_info_mgr_enemy final : public party_info_mgr {
 public:
  static party_info_mgr_enemy& instance();
  const char* TAG() const override { return "ns_party.party_info_mgr_enemy"; }
  using party_info_mgr::equip_set;
  // Writes a slot of the enemy's current preset for the current battle
  // scene type, with no check, save or event.
  bool equip_set(int in_slot, int in_list_index);

 private:
  party_info_mgr_enemy() : party_info_mgr(team_type::ENEMY_TEAM) {}
};

class util_equip {
 public:
  bool equip_set(team_type in_team, int in_slot, int in_list_index, bool in_need_notice, bool in_need_dispatch) const;
  bool equip_set(team_type in_team, int in_preset, int in_slot, int in_list_index, bool in_need_notice,
                 bool in_need_dispatch) const;
  party_enum::equip_result is_equip_enable(const party_info* in_info, team_type in_team, int in_preset,
                                           int in_list_index, bool in_check_already_equipped) const;
  bool show_equip_fail_notice(party_enum::equip_result in_result) const;
  bool show_equip_notice(int in_list_index, bool /*in_is_equip*/) const { return in_list_index >= 0; }
};

class party_mgr {
 public:
  static constexpr const char* TAG = "ns_party.party_mgr";
  static party_mgr& instance();

  // One frame later (key "party_refresh"; a later request replaces a
  // waiting one); false when nobody listens. -1 for preset and slot when a
  // whole party changed.
  bool dispatch_refresh(team_type in_team, int in_preset, int in_slot);
  bool dispatch_deploy_select();
  bool dispatch_unit_select(int in_unit_type, int in_unit_index);
  bool dispatch_party_select(int in_slot);
  bool dispatch_manage_lobby_state_changed(bool in_is_show);

  bool equip_set(team_type in_team, int in_slot, int in_list_index, bool in_need_notice, bool in_need_dispatch) const;
  bool equip_set(team_type in_team, int in_preset, int in_slot, int in_list_index, bool in_need_notice,
                 bool in_need_dispatch) const;

  // 6 outside the maze; in the maze 1 for the enemy and the trainer level's
  // size for the player.
  int get_party_count_max(scene_type in_type, team_type in_team) const;
  // The maze party size (2-6) and starting pet count (1-5) by trainer
  // level; without an argument the player's trainer level.
  int get_party_count_max_dungeon_maze() const;
  static int get_party_count_max_dungeon_maze(int in_trainer_lv);
  int get_pet_start_count_dungeon_maze() const;
  static int get_pet_start_count_dungeon_maze(int in_trainer_lv);

  bool set_info_deploy_slot(int in_slot);
  bool set_info_deploy_unit(int in_pet_index);
  bool reset_deploy();
  int deploy_slot() const { return deploy_slot_; }
  void set_deploy_slot(int v) { deploy_slot_ = v; }
  int deploy_pet_index() const { return deploy_pet_index_; }
  void set_deploy_pet_index(int v) { deploy_pet_index_ = v; }
  bool is_deploy_mode() const { return deploy_slot_ >= 0 || deploy_pet_index_ >= 0; }
  bool is_showing_manage() const { return false; }
  const util_equip& get_util_equip() const { return *util_equip_; }

  ns_event::event<team_type, int, int> event_refresh;
  ns_event::event<> event_deploy_select;
  ns_event::event<int, int> event_unit_select;
  ns_event::event<int> event_party_select;
  ns_event::event<bool> event_manage_lobby_state_changed;

 private:
  party_mgr() { init(); }
  void init() { util_equip_ = std::make_unique<util_equip>(); }
  std::unique_ptr<util_equip> util_equip_;
  int deploy_slot_ = -1;
  int deploy_pet_index_ = -1;
};

}  // namespace ns_party
