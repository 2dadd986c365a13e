// The saved state of the dungeon maze: the stage the run fights next and the
// best stage ever reached ("save_dungeon_maze", one record). The chapter and
// kind of the current stage are read from here by the maze scene, the talk,
// the enemy maker, the stat rules and the title's buttons.
//
// A stored stage is held to the range a run can reach: a file or server text
// whose current stage is below 1 or above STAGE_MAX, or whose best stage is
// below the current one, is refused as damaged (the framework then takes the
// backup or the defaults) rather than taken as it stands.
#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/core/records/save_data_enum.h"
#include "game/core/records/saved_record.h"
#include "game/core/records/saved_store.h"
#include "game/scenes/maze/dungeon_maze_enum.h"

namespace ns_dungeon_maze {

class dungeon_maze_info_mgr final : public ns_save_data::saved_store<dungeon_maze_info_mgr> {
 public:
  static constexpr const char* TAG = "ns_dungeon_maze.dungeon_maze_info_mgr";
  static constexpr const char* SAVE_ID = "save_dungeon_maze";
  static constexpr ns_save_data::save_data_enum::type SAVE_TYPE = ns_save_data::save_data_enum::type::DUNGEON_MAZE;
  static constexpr const char* SERVER_NAME = "dungeon_maze";

  // The record: the local file holds it in the binary record format, the
  // server copy as {"current_stage":12,"last_stage":30}.
  struct saved_data : saved_record_interface {
    static constexpr const char* RECORD_TYPE = "ns_dungeon_maze.dungeon_maze_info_mgr.saved_data";
    static constexpr std::uint16_t RECORD_VERSION = 1;
    int current_stage = -1;
    int last_stage = -1;
    std::string_view record_type() const override { return RECORD_TYPE; }
    std::uint16_t record_version() const override { return RECORD_VERSION; }
    void write_record(record_writer& out) const override;
    bool read_record(record_reader& in, std::uint16_t version) override;
    // Stages a run can hold: 1 <= current <= STAGE_MAX and current <= best <= STAGE_MAX.
    bool is_valid() const;
  };

  static dungeon_maze_info_mgr& instance();

  // --- the save interface ---
  void init() override;
  bool reset() override;
  std::string save_to_str() override;
  std::any load_save_data_from_str(const std::string& in_str) override;
  bool check_data(engine::byte_view in_bytes, std::string& out_why) const override;
  bool save(bool in_is_direct, bool in_is_force) override;
  std::string save_to_log() override { return {}; }
  bool is_lang() const override { return false; }

  saved_data make_save_data() const;
  // False (nothing changed) for none and for stages out of range.
  bool load_from_save_data(const saved_data* in_saved);

  // --- the stages ---
  int current_stage() const { return current_stage_; }
  // Ignored for 0 or less and for the stored value; otherwise stored, the
  // best stage follows when passed, the record is saved (debounced) and the
  // stage refresh is raised.
  void set_current_stage(int in_stage);
  int last_stage() const { return last_stage_; }
  void set_last_stage(int in_stage);

  // -1 when the stage is not positive.
  int current_chapter() const;
  int current_stage_in_chapter() const;
  dungeon_maze_enum::stage_type current_stage_type() const;
  bool is_current_stage_elite_battle() const;
  bool is_current_stage_boss_battle() const;
  int last_chapter() const;

  bool check_exception();
  bool set_after_load() { return true; }

 private:
  dungeon_maze_info_mgr() { init(); }

  int current_stage_ = dungeon_maze_enum::STAGE_START;
  int last_stage_ = dungeon_maze_enum::STAGE_START;
};

}  // namespace ns_dungeon_maze
