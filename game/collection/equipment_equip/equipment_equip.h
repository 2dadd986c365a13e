// Equipping: which owned item (by inventory index) each kind wears, in
// numbered sets per scene and per side; the two equip stores, the equip
// facade and the checks and notices of an equip request.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/collection/equipment/equipment_info.h"
#include "game/core/enums/scene_enum.h"
#include "game/core/event/event.h"
#include "game/core/records/save_data_enum.h"
#include "game/core/records/saved_store.h"

namespace ns_equipment_equip {

using ns_equipment::equipment_enum;
using scene_index = ns_scene::scene_enum::index;
using team_type = ns_team::team_enum::team_type;

// Groups the outcomes of an equip check. OK lets a request continue; the two FAIL codes each have
// a notice text.
struct equipment_equip_enum {
  enum class equip_result : int { NONE = -1, OK = 0, FAIL_NOT_EXIST = 1, FAIL_ALREADY_EQUIPPED = 2, END = 3 };
};

// One equipment set: per kind the worn item's inventory index (-1 none).
class equipment_equip_info {
 public:
  // Leaves the set without a table, as a target for read_record. Until one is read, equip_set,
  // reset and clone give false and lookups give -1 or NONE.
  equipment_equip_info() = default;
  // Builds a usable set in which each kind has an empty slot.
  equipment_equip_info(scene_index in_scene, int in_set_index);
  // Copies the worn indexes only; scene and set number stay -1.
  explicit equipment_equip_info(const equipment_equip_info* in_source);

  scene_index get_scene_index() const { return scene_index_; }
  int set_index() const { return set_index_; }
  // Gives the kinds that have an entry, including those with an empty slot, so a listed kind does
  // not mean an item is worn.
  std::vector<equipment_enum::type> index_list() const {
    return items_ ? items_->index_list() : std::vector<equipment_enum::type>();
  }
  int get_inventory_index(equipment_enum::type in_type) const;
  bool equip_set(equipment_enum::type in_type, int in_inventory_index);
  // The reverse lookup: the first kind in table order that holds this index, or NONE.
  equipment_enum::type get_type(int in_inventory_index) const;
  bool is_equipped(int in_inventory_index) const { return get_type(in_inventory_index) != equipment_enum::type::NONE; }
  bool reset();
  // Takes over the worn indexes of another set while keeping this set's scene and number. False
  // when either table is missing or the source has no entries.
  bool clone(const equipment_equip_info* in_source);

  void write_record(record_writer& out) const;
  bool read_record(record_reader& in);

 private:
  scene_index scene_index_ = scene_index::NONE;
  int set_index_ = -1;
  // Maps a kind to an inventory index. The pointer may be null, which differs from a table whose
  // slots are all -1, and the saved form preserves that difference.
  std::unique_ptr<data_struct<equipment_enum::type, int, ns_equipment::equipment_type_comparer,
                              ns_equipment::equipment_type_comparer>>
      items_;
};

// All sets of one scene and the one in use.
class equipment_equip_dungeon_info {
 public:
  // Starts with an empty table and no sets; read_record replaces it with the loaded ones.
  equipment_equip_dungeon_info() : items_(std::make_unique<set_items>()) {}
  equipment_equip_dungeon_info(scene_index in_scene, int in_set_count);
  equipment_equip_dungeon_info(const equipment_equip_dungeon_info& o);

  std::vector<int> index_list() const { return items_ ? items_->index_list() : std::vector<int>(); }
  // A negative set number means the current set.
  std::shared_ptr<equipment_equip_info> get_item(int in_set_index) const;
  int current_set_index() const { return current_set_index_; }
  // Accepts only the number of an existing set, so sets have to be in place before one is chosen.
  void set_current_set_index(int v);
  bool reset();
  bool check_exception(scene_index, team_type) const { return false; }

  void write_record(record_writer& out) const;
  bool read_record(record_reader& in);

 private:
  using set_items = data_struct<int, std::shared_ptr<equipment_equip_info>>;
  // The table belongs to this entry, but get_item hands out shared pointers to the sets, so a
  // change made through one is seen by the next lookup.
  std::unique_ptr<set_items> items_;
  int current_set_index_ = 0;
};

using scene_items = data_struct<scene_index, std::shared_ptr<equipment_equip_dungeon_info>,
                                ns_scene::scene_index_comparer, ns_scene::scene_index_comparer>;

// Common store of one side: the lookups and the copying to and from the saved record live here,
// while the derived classes supply the side, the tag and whether the store is registered for
// saving.
class equipment_equip_info_mgr : public ns_save_data::saved_store<equipment_equip_info_mgr> {
 public:
  // The saved record: every scene's sets with their worn indexes and
  // current set. Local file: the versioned binary format; server copy:
  // base64 of the same bytes inside {"data": ...}.
  struct saved_data : saved_record_of<saved_data> {
    static constexpr const char* RECORD_TYPE = "ns_equipment_equip.equipment_equip_info_mgr.saved_data";
    // Has to be raised whenever the written fields or their order change, including those of the
    // nested scene and set records, because reading relies on position alone.
    static constexpr std::uint16_t RECORD_VERSION = 1;
    // Null when the store had no table at the time of saving; loading such a record leaves the
    // store without one.
    std::shared_ptr<scene_items> items;
    int current_set_index = 0;
    void write_record(record_writer& out) const override;
    bool read_record(record_reader& in, std::uint16_t version) override;
  };

  // Gives null for a side other than MY_TEAM or ENEMY_TEAM.
  static equipment_equip_info_mgr* get_info_mgr(team_type in_team);
  static bool is_equipped(team_type in_team, scene_index in_scene, int in_set, int in_inventory_index);
  static int get_inventory_index(team_type in_team, equipment_enum::type in_type);

  void init() override {}
  bool reset() override {
    save(true, true);
    return true;
  }
  virtual bool refresh_global_buff() = 0;
  virtual const char* TAG() const = 0;

  saved_data make_save_data() const;
  bool load_from_save_data(const saved_data* in_saved);

  // The sets of GAME_M, whatever scene is asked; null while no scene exists.
  std::shared_ptr<equipment_equip_dungeon_info> get_equip_dungeon_info(scene_index in_scene) const;
  std::shared_ptr<equipment_equip_info> get_equip_info(scene_index in_scene, int in_set) const;
  int get_inventory_index(scene_index in_scene, int in_set, equipment_enum::type in_type) const;
  // Always answers for set 0, not the current set: with set 1 current, the result still comes from
  // set 0. Pass -1 to the longer overload to follow the current set.
  int get_inventory_index(equipment_enum::type in_type) const { return get_inventory_index(scene_index::GAME_M, 0, in_type); }
  bool is_equipped(scene_index in_scene, int in_set, int in_inventory_index) const;
  // Tests set 0 of GAME_M only, so an item worn solely in another set gives false.
  bool is_equipped(int in_inventory_index) const {
    return in_inventory_index >= 0 && is_equipped(scene_index::GAME_M, 0, in_inventory_index);
  }
  std::shared_ptr<ns_equipment::equipment_info> get_equipment_info(equipment_enum::type in_type) const;
  // Changing a worn item is not open yet: logs and answers false.
  bool equip_set(scene_index in_scene, int in_set, equipment_enum::type in_type, int in_inventory_index);
  std::vector<scene_index> index_list() const { return items_ ? items_->index_list() : std::vector<scene_index>(); }
  team_type team() const { return team_; }

 protected:
  explicit equipment_equip_info_mgr(team_type in_team) : team_(in_team) {}

 private:
  // Null until load_from_save_data installs a table; until then lookups give null, -1 or false.
  std::shared_ptr<scene_items> items_;
  team_type team_;
};

// The player's store, the one that util_equip checks and sends requests to.
class equipment_equip_info_mgr_my final : public equipment_equip_info_mgr {
 public:
  // Identifies the stored data, so changing it would stop existing saves from being found under
  // this name.
  static constexpr const char* SAVE_ID = "save_equipment_equip";
  static constexpr ns_save_data::save_data_enum::type SAVE_TYPE = ns_save_data::save_data_enum::type::EQUIPMENT_EQUIP;
  static equipment_equip_info_mgr_my& instance();
  const char* TAG() const override { return "ns_equipment_equip.equipment_equip_info_mgr_my"; }
  bool refresh_global_buff() override { return false; }

 private:
  // Registers the id and type as soon as the store is first used; the enemy store's constructor
  // has no such step.
  equipment_equip_info_mgr_my() : equipment_equip_info_mgr(team_type::MY_TEAM) { keep_as(SAVE_ID, SAVE_TYPE); }
};

// The other side's store, with the same lookups but no save id or type of its own.
class equipment_equip_info_mgr_enemy final : public equipment_equip_info_mgr {
 public:
  static equipment_equip_info_mgr_enemy& instance();
  const char* TAG() const override { return "ns_equipment_equip.equipment_equip_info_mgr_enemy"; }
  bool refresh_global_buff() override { return false; }

 private:
  equipment_equip_info_mgr_enemy() : equipment_equip_info_mgr(team_type::ENEMY_TEAM) {}
};

// Holds no data: checks read the player's items and store afresh on each call, so results follow
// their present state.
class util_equip {
 public:
  static constexpr const char* TAG = "ns_equipment_equip.util_equip";
  using equip_result = equipment_equip_enum::equip_result;
  // Always false: the stores change nothing yet.
  bool equip_set(scene_index in_scene, int in_set, equipment_enum::type in_type, int in_inventory_index,
                 bool in_use_notice, bool in_is_dispatch);
  // Changes nothing and shows nothing, so it can be called just to test a request. Pass a resolved
  // set number, since a negative one gives FAIL_NOT_EXIST.
  equip_result is_equip_enable(scene_index in_scene, int in_set, int in_inventory_index, bool in_is_equip) const;
  bool show_equip_fail_notice(equip_result in_result) const;
  // The put-on or taken-off toast; the text shown, or empty when nothing was.
  std::string show_equip_notice(int in_inventory_index, bool in_is_equip) const;
};

// Single entry point for equip requests and the refresh event; requests are passed on to the
// util_equip it owns.
class equipment_equip_mgr {
 public:
  static constexpr const char* TAG = "ns_equipment_equip.equipment_equip_mgr";
  static equipment_equip_mgr& instance();
  // Carries the scene, set number and kind, in that order, as given to dispatch_refresh.
  ns_event::event<scene_index, int, equipment_enum::type> event_refresh;

  // The short form addresses set 0 of GAME_M, matching the short lookups of the store.
  bool equip_set(equipment_enum::type in_type, int in_inventory_index, bool in_use_notice, bool /*in_is_dispatch*/) {
    util_equip_->equip_set(scene_index::GAME_M, 0, in_type, in_inventory_index, in_use_notice, false);
    return false;
  }
  bool equip_set(scene_index in_scene, int in_set, equipment_enum::type in_type, int in_inventory_index,
                 bool in_use_notice, bool /*in_is_dispatch*/) {
    util_equip_->equip_set(in_scene, in_set, in_type, in_inventory_index, in_use_notice, false);
    return false;
  }
  // True means the event was scheduled, not that listeners have already run.
  bool dispatch_refresh(scene_index in_scene, int in_set, equipment_enum::type in_type);
  // The manager keeps ownership, so the pointer must not be deleted.
  util_equip* get_util_equip() const { return util_equip_.get(); }

 private:
  equipment_equip_mgr() : util_equip_(std::make_unique<util_equip>()) {}
  std::unique_ptr<util_equip> util_equip_;
};

}  // namespace ns_equipment_equip
