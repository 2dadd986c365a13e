// Party presets: each side has seven party records, numbered 0-6 and
// grouped by battle scene type (0-2 the game, 3-5 the controlled game, 6
// the dungeon maze), and one current preset per battle scene type. Only the
// player's presets are saved ("save_party_preset").
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "game/core/data_struct.h"
#include "game/core/enums/scene_enum.h"
#include "game/core/enums/team_enum.h"
#include "game/core/event/event.h"
#include "game/core/records/save_data_enum.h"
#include "game/core/records/saved_store.h"
#include "game/core/records/saved_record.h"

namespace ns_party_preset {

using scene_type = ns_scene::scene_enum::type;

struct party_preset_enum {
  static constexpr int PRESET_GAME_MIN = 0;
  static constexpr int PRESET_GAME_MAX = 2;
  static constexpr int PRESET_GAME_CONTROL_MIN = 3;
  static constexpr int PRESET_GAME_CONTROL_MAX = 5;
  static constexpr int PRESET_DUNGEON_MAZE = 6;
  static constexpr int PRESET_COUNT_MAX = 7;
};

class party_preset_info {
 public:
  explicit party_preset_info(int in_preset = -1) : preset_(in_preset) {}
  int preset() const { return preset_; }

 private:
  int preset_;
};

class party_preset_mgr {
 public:
  static constexpr const char* TAG = "ns_party_preset.party_preset_mgr";
  static party_preset_mgr& instance();

  // GAME, GAME_CONTROL and DUNGEON_MAZE stay; every other type is NONE.
  static scene_type convert_scene_type(scene_type in_type);
  // The battle scene type a preset serves; NONE outside 0-6.
  static scene_type convert_scene_type(int in_preset);
  // The first preset of a battle scene type (0, 3, 6); -1 for the others.
  static int get_preset_default(scene_type in_type);
  // The battle scene types and whether a type is one.
  static bool is_battle_scene(scene_type in_type);

  // The current preset of a scene type changed: at once when direct, else
  // one frame later (a later request replaces a waiting one). False when
  // nobody listens.
  bool dispatch_refresh(scene_type in_type, bool in_is_direct);
  bool dispatch_select_succ(int in_preset);
  void init() {}

  ns_event::event<scene_type> event_refresh;
  ns_event::event<int> event_select_succ;

 private:
  party_preset_mgr() = default;
};

class party_preset_info_mgr : public ns_save_data::saved_store<party_preset_info_mgr> {
 public:
  using team_type = ns_team::team_enum::team_type;
  using preset_items = data_struct<int, std::shared_ptr<party_preset_info>>;
  // Battle scene type (as its number) to its current preset.
  using current_items = data_struct<int, int>;

  // The saved record shares the store's live maps. The local file holds it
  // in the binary record format, the server copy as JSON
  // {"items": {"0": 0, ...}, "current_preset_items": {"1": 0, ...}}.
  struct saved_data : saved_record_of<saved_data> {
    static constexpr const char* RECORD_TYPE = "ns_party_preset.party_preset_info_mgr.saved_data";
    static constexpr std::uint16_t RECORD_VERSION = 1;
    std::shared_ptr<preset_items> items;
    std::shared_ptr<current_items> current_preset_items;
    void write_record(record_writer& out) const override;
    bool read_record(record_reader& in, std::uint16_t version) override;
    nlohmann::ordered_json to_json() const;
    static std::optional<saved_data> from_json(const nlohmann::ordered_json& in, std::string& out_why);
  };

  // The enemy's store for ENEMY_TEAM, the player's for every other value.
  static party_preset_info_mgr& get_info_mgr(team_type in_team);
  static int get_current_preset(team_type in_team);
  static int get_current_preset(team_type in_team, scene_type in_type);
  static bool is_exist(team_type in_team, int in_preset);

  void init() override;
  bool reset() override;
  virtual const char* TAG() const = 0;

  saved_data make_save_data() const;
  // Takes both maps and repairs them (missing presets, missing current
  // presets, current presets outside their scene type's range); the
  // repair is not saved by the load.
  bool load_from_save_data(const saved_data* in_saved);

  std::shared_ptr<party_preset_info> get_item(int in_preset) const;
  bool is_exist(int in_preset) const { return get_item(in_preset) != nullptr; }
  const std::vector<int>* index_list() const { return items_ ? &items_->index_list() : nullptr; }

  // The current preset of a battle scene type; a type without an entry
  // takes its default preset. -1 for NONE and scene types that are no
  // battle scene.
  int get_current_preset(scene_type in_type);
  // For the current battle scene type.
  int get_current_preset();
  bool set_current_preset(scene_type in_type, int in_preset, bool in_need_notice);
  bool show_select_noti(int /*in_preset*/) { return false; }
  team_type team() const { return team_; }

  bool init_items();
  bool init_current_slot_items();
  bool check_add_items();
  bool check_add_current_preset_items();
  bool check_exception_current_preset_items();

 protected:
  explicit party_preset_info_mgr(team_type in_team) : team_(in_team) { init(); }

 private:
  team_type team_;
  std::shared_ptr<preset_items> items_;
  std::shared_ptr<current_items> current_preset_items_;
};

class party_preset_info_mgr_my final : public party_preset_info_mgr {
 public:
  static constexpr const char* SAVE_ID = "save_party_preset";
  static constexpr ns_save_data::save_data_enum::type SAVE_TYPE = ns_save_data::save_data_enum::type::PARTY_PRESET;
  static constexpr const char* SERVER_NAME = "party_preset";
  static party_preset_info_mgr_my& instance();
  const char* TAG() const override { return "ns_party_preset.party_preset_info_mgr_my"; }

 private:
  party_preset_info_mgr_my() : party_preset_info_mgr(team_type::MY_TEAM) { keep_as(SAVE_ID, SAVE_TYPE); }
};

class party_preset_info_mgr_enemy final : public party_preset_info_mgr {
 public:
  static party_preset_info_mgr_enemy& instance();
  const char* TAG() const override { return "ns_party_preset.party_preset_info_mgr_enemy"; }

 private:
  party_preset_info_mgr_enemy() : party_preset_info_mgr(team_type::ENEMY_TEAM) {}
};

}  // namespace ns_party_preset
