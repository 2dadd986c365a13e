// The skins a side owns and the one it has selected. The player's store is
// saved; the enemy's lives in memory only. Every store owns DEFAULT.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/collection/skin/skin_data.h"
#include "game/core/data_struct.h"
#include "game/core/enums/team_enum.h"
#include "game/core/records/saved_store.h"
#include "game/core/records/saved_record.h"

namespace ns_skin {

// One owned skin.
class skin_info {
 public:
  explicit skin_info(skin_enum::index in_index) : index_(in_index), is_new_(in_index != skin_enum::index::DEFAULT) {}
  skin_info(skin_enum::index in_index, bool in_is_new) : index_(in_index), is_new_(in_is_new) {}
  skin_enum::index index() const { return index_; }
  bool is_new() const { return is_new_; }
  void set_is_new(bool v) { is_new_ = v; }

 private:
  skin_enum::index index_;
  bool is_new_;
};

using skin_items = data_struct<skin_enum::index, std::shared_ptr<skin_info>, skin_index_comparer, skin_index_comparer>;

class skin_info_mgr : public ns_save_data::saved_store<skin_info_mgr> {
 public:
  using team_type = ns_team::team_enum::team_type;
  static constexpr const char* TAG_BASE = "ns_skin.skin_info_mgr";

  // The saved record: the owned skins in order of gain, each with its new
  // mark, and the selected skin. Local file: the versioned binary format;
  // server copy: JSON {"items": [{"index", "is_new"}...], "select_skin_index"}.
  struct saved_data : saved_record_of<saved_data> {
    static constexpr const char* RECORD_TYPE = "ns_skin.skin_info_mgr.saved_data";
    static constexpr std::uint16_t RECORD_VERSION = 1;
    std::vector<skin_info> items;
    skin_enum::index select_skin_index = skin_enum::index::NONE;

    void write_record(record_writer& out) const override;
    bool read_record(record_reader& in, std::uint16_t version) override;
    nlohmann::ordered_json to_json() const;
    static std::optional<saved_data> from_json(const nlohmann::ordered_json& in, std::string& out_why);
  };

  // The player's store for MY_TEAM, the enemy's for ENEMY_TEAM, else null.
  static skin_info_mgr* get_info_mgr(team_type in_team);
  static int get_have_count(team_type in_team);
  static skin_enum::index get_select_skin_index(team_type in_team);

  void init() override;
  bool reset() override;

  saved_data make_save_data() const;
  // Replaces the store's skins and selection with the record's; DEFAULT is
  // owned afterwards whatever the record held, and a selection the store
  // does not own falls back to DEFAULT. False without a record.
  bool load_from_save_data(const saved_data* in_saved);

  // --- skins --------------------------------------------------------------------------
  bool add_item(skin_enum::index in_skin, bool in_is_init);
  bool remove_item(skin_enum::index /*in_skin*/) { return false; }
  std::shared_ptr<skin_info> get_item(skin_enum::index in_skin) const;
  bool is_exist(skin_enum::index in_skin) const { return get_item(in_skin) != nullptr; }
  int count() const { return items_ ? items_->count() : 0; }
  skin_enum::index select_skin_index() const { return select_skin_index_e_; }
  // Ignored when equal to the current one or not owned.
  void set_select_skin_index(skin_enum::index in_skin);
  // Selects DEFAULT when the selected skin is not owned; whether it did.
  bool check_exception();
  std::vector<skin_enum::index> index_list() const;
  team_type team() const { return team_; }
  virtual const char* TAG() const { return TAG_BASE; }

 protected:
  explicit skin_info_mgr(team_type in_team) : team_(in_team) { init(); }

 private:
  void init_items();

  std::unique_ptr<skin_items> items_;
  team_type team_;
  skin_enum::index select_skin_index_e_ = skin_enum::index::DEFAULT;
};

class skin_info_mgr_my final : public skin_info_mgr {
 public:
  static constexpr const char* SAVE_ID = "save_skin";
  static skin_info_mgr_my& instance();
  const char* TAG() const override { return "ns_skin.skin_info_mgr_my"; }

  bool is_new(skin_enum::index in_skin) const;
  // Clears the new mark of an owned new skin; false otherwise.
  bool set_view(skin_enum::index in_skin);
  bool is_new_all() const;

 private:
  // Saved under "save_skin"; no save type is registered for skins, so
  // nothing is written yet.
  skin_info_mgr_my() : skin_info_mgr(team_type::MY_TEAM) { keep_as(SAVE_ID, ns_save_data::save_data_enum::type::NONE); }
};

class skin_info_mgr_enemy final : public skin_info_mgr {
 public:
  static skin_info_mgr_enemy& instance();
  const char* TAG() const override { return "ns_skin.skin_info_mgr_enemy"; }

 private:
  skin_info_mgr_enemy() : skin_info_mgr(team_type::ENEMY_TEAM) {}
};

}  // namespace ns_skin
