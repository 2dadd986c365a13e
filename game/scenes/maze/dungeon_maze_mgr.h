// The rules of a maze run: the kind of each stage (an elite every fifth, a
// boss every tenth), chapters of ten stages, what a clear gives and saves,
// what a loss ends, the reward the player takes after a boss, and the
// background each chapter shows. The stage counters live in the maze record
// (dungeon_maze_info_mgr); a run is that record, the maze's pet store, the
// maze party and the capsule count.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/enums/battle_enum.h"
#include "game/core/event/event.h"
#include "game/scenes/maze/dungeon_maze_enum.h"
#include "game/units/unit/unit_result_data.h"

namespace ns_unit {
class unit_play_data;
}

namespace ns_dungeon_maze {

// What a clear produces, handed to the result popup.
class dungeon_maze_data_result {
 public:
  static constexpr const char* TAG = "ns_dungeon_maze.dungeon_maze_data_result";
  using battle_result = ns_battle::battle_enum::battle_result;

  dungeon_maze_data_result(battle_result in_result, dungeon_maze_enum::stage_type in_stage_type);

  battle_result result() const { return result_; }
  dungeon_maze_enum::stage_type stage_type() const { return stage_type_; }
  const ns_unit::trainer_data_result& trainer_data_result() const { return trainer_data_result_; }
  const std::vector<ns_unit::unit_play_result_data>& pet_result_list() const { return pet_result_list_; }

  void add_trainer_result_data(int in_exp_add, int in_exp_new);
  // Refused for a negative index and for an index already listed.
  bool add_pet_result_data(int in_list_index, int in_exp_add, bool in_did_levelup);
  const ns_unit::unit_play_result_data* get_pet_result_data(int in_list_index) const;

 private:
  battle_result result_;
  dungeon_maze_enum::stage_type stage_type_;
  ns_unit::trainer_data_result trainer_data_result_;
  std::vector<ns_unit::unit_play_result_data> pet_result_list_;
};

// A clear and a loss.
class util_result {
 public:
  bool set_clear();
  bool set_fail();
  std::shared_ptr<dungeon_maze_data_result> make_result_data(dungeon_maze_enum::stage_type in_stage_type);
  bool make_result_data_trainer(dungeon_maze_data_result& io_data_result);
  bool make_result_data_pet(dungeon_maze_data_result& io_data_result);
  // 5 for a pet that did not fight, 10 (+3 for each enemy it defeated) for
  // one that did; -1 without an entry.
  int get_exp_add_pet(const ns_unit::unit_play_data* in_unit_play_data) const;
  bool save_current_data();
  bool set_pet_data();
  bool set_ranking();
};

// The reward taken after a boss.
class util_reward {
 public:
  enum class result : int { OK = 0, UNKNOWN = 1 };
  bool take_reward(dungeon_maze_enum::reward_type in_reward_type, int in_value);
  bool do_hp_add(int in_value);
  bool do_mp_add(int in_value);
  bool do_capsule_add(int in_value);
  bool do_rebirth(ns_unit::unit_play_data* in_unit_play_data, int in_value);
  // Keeps the pets' HP and MP in their records, then writes every record.
  bool do_save();
  bool set_fail(result in_result);
  bool show_fail_msg(result in_result);
};

class util_bg {
 public:
  // Chapters 1-2 show background 1, 3-4 background 2, 5-6 background 3, then again.
  int find_bg_index(int in_chapter) const;
};

class dungeon_maze_mgr {
 public:
  static constexpr const char* TAG = "ns_dungeon_maze.dungeon_maze_mgr";
  using stage_type = dungeon_maze_enum::stage_type;
  using reward_type = dungeon_maze_enum::reward_type;

  static dungeon_maze_mgr& instance();

  static stage_type get_stage_type(int in_stage);
  static bool is_boss_battle(int in_stage) { return in_stage % dungeon_maze_enum::STAGE_BOSS_BATTLE_INTERVAL == 0; }
  static bool is_elite_battle(int in_stage) {
    return in_stage % dungeon_maze_enum::STAGE_BOSS_BATTLE_INTERVAL != 0 &&
           in_stage % dungeon_maze_enum::STAGE_ELITE_BATTLE_INTERVAL == 0;
  }
  static bool convert_to_chapter(int in_stage, int& out_chapter, int& out_stage_in_chapter);
  static bool convert_to_stage(int in_chapter, int in_stage_in_chapter, int& out_stage);
  std::string str_chapter(int in_chapter) const;
  std::string str_stage(int in_stage, bool in_is_only_num) const;
  // The starting pets' level for the player's trainer level.
  int get_pet_start_lv() const;
  static int get_pet_start_lv(int in_trainer_lv);
  int find_bg_index(int in_chapter) const;
  // A saved run that can be continued.
  bool is_data_exist() const;

  bool set_clear();
  bool set_fail();
  bool reset_info();
  bool show_result_win(std::shared_ptr<dungeon_maze_data_result> in_data_result);
  bool show_reward_trainer_battle();
  bool take_reward(reward_type in_reward_type, int in_value);
  bool take_reward_rebirth(ns_unit::unit_play_data* in_unit_play_data, int in_value);

  ns_event::event<> event_stage_refresh;
  ns_event::event<int> event_result_popup_hide_succ;
  ns_event::event<int> event_reward_select;
  bool dispatch_stage_refresh();
  bool dispatch_result_popup_hide_succ(stage_type in_stage_type);
  bool dispatch_reward_select(reward_type in_reward_type);

  util_result* get_util_result() { return util_result_.get(); }
  util_reward* get_util_reward() { return util_reward_.get(); }

 private:
  dungeon_maze_mgr();
  std::unique_ptr<util_result> util_result_;
  std::unique_ptr<util_reward> util_reward_;
  std::unique_ptr<util_bg> util_bg_;
};

}  // namespace ns_dungeon_maze
