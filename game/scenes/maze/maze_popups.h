// The maze's popups and its stage label. After every won stage the result
// popup shows the trainer's and every surviving pet's experience and
// level-ups (a tap closes it once 0.7 s have passed, the back key at any
// time); after a boss the reward popup offers four rewards, of which the
// player must take one. The stage label shows the run's current stage
// wherever it is placed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "game/core/custom_callback/custom_callback.h"
#include "game/scenes/maze/dungeon_maze_enum.h"
#include "game/scenes/core/result_rows.h"
#include "game/ui/popup/popup.h"
#include "game/units/unit/unit_result_data.h"

namespace engine {
class runtime;
}
namespace engine::ui {
class text;
class image;
}  // namespace engine::ui
class gauge;
namespace ns_property {
class obj_property;
}
namespace ns_unit::pet {
class pet_info;
}

namespace ns_dungeon_maze {

class dungeon_maze_data_result;

// The texts of the maze's screens.
struct maze_text {
  static constexpr const char* CLEAR_ENG = "CLEAR_ENG";
  static constexpr const char* LOSE = "LOSE";
  static constexpr const char* LEVELUP_TRAINER = "LEVELUP_TRAINER";
  static constexpr const char* LEVELUP_TRAINER_EFFECT_1 = "LEVELUP_TRAINER_EFFECT_1";
  static constexpr const char* LEVELUP_TRAINER_EFFECT_2 = "LEVELUP_TRAINER_EFFECT_2";
  static constexpr const char* LEVELUP_TRAINER_EFFECT_3 = "LEVELUP_TRAINER_EFFECT_3";
  static constexpr const char* REWARD_HP = "REWARD_HP";
  static constexpr const char* REWARD_MP = "REWARD_MP";
  static constexpr const char* REWARD_REBIRTH = "REWARD_REBIRTH";
  static constexpr const char* REWARD_CAPSULE = "REWARD_CAPSULE";
  static constexpr const char* REWARD_TRAINER_BATTLE_TITLE = "DUNGEON_MAZE_REWARD_TITLE";
  static constexpr const char* RESULT_CLOSE_MSG = "DUNGEON_MAZE_RESULT_CLOSE_MSG";
  static constexpr const char* LEVELUP = "DUNGEON_MAZE_LEVELUP";
};

// The trainer's line of the result: icon, level, experience gained and its gauge.
class obj_trainer_result : public engine::component {
 public:
  static constexpr const char* TAG = "ns_dungeon_maze.obj_trainer_result";
  engine::ref<engine::ui::image> img_icon_;
  engine::ref<engine::ui::text> txt_lv_;
  engine::ref<gauge> gauge_exp_;
  engine::ref<engine::game_object> game_obj_levelup_;

  void awake() override { init(); }
  bool init();
  // Hidden for none.
  bool set_info(const ns_unit::trainer_data_result* in_result);
  void onClick();
  bool set_icon(int in_index);
  bool set_lv(int in_lv);
  bool set_exp(const ns_unit::trainer_data_result& in_result);
  bool set_levelup_visible(bool in_visible);

 private:
  bool did_init_ = false;
};

namespace result {

// One surviving pet of the result.
class item : public ns_scene::result_row {
 public:
  static constexpr const char* TAG = "ns_dungeon_maze.result.item";
  engine::ref<engine::game_object> game_obj_levelup_;

  void awake() override { init(); }
  bool init() override;
  bool set_info(const ns_unit::unit_play_result_data* in_entry) override;
  void onClick();
  bool set_lv(int in_lv);
  bool set_property(int in_property);
  bool set_exp(const ns_unit::unit_play_result_data& in_entry, const ns_unit::pet::pet_info& in_pet);
  bool set_levelup_visible(bool in_visible);
  const std::shared_ptr<ns_unit::pet::pet_info>& pet_info() const { return pet_info_; }

 private:
  bool did_init_ = false;
  std::shared_ptr<ns_unit::pet::pet_info> pet_info_;
};

}  // namespace result

class dungeon_maze_result_win : public ns_scene::result_popup {
 public:
  static constexpr const char* TAG = "ns_dungeon_maze.result.dungeon_maze_result_win";
  engine::ref<obj_trainer_result> obj_trainer_result_;
  engine::ref<ns_scene::result_list> pet_list_;

  bool init() override;
  bool set_info(const obj_list& in_args) override;
  bool hide(bool in_use_tween, bool in_use_esc = false) override;
  dungeon_maze_enum::stage_type stage_type() const { return stage_type_; }
  static std::string str_text_result(int in_result) {
    return str_outcome(in_result, maze_text::CLEAR_ENG, maze_text::LOSE);
  }
  // The survey offer, once, for a player who has come far enough.
  static bool check_show_survey();
  // The trainer level-up summary (common popup) when the trainer rose.
  bool check_show_levelup_trainer_popup(const ns_unit::trainer_data_result& in_result);
  // The description of what a trainer level-up widens; empty when nothing.
  static std::string str_levelup_trainer_desc(int in_lv_prev, int in_lv_new);

 private:
  dungeon_maze_enum::stage_type stage_type_ = dungeon_maze_enum::stage_type::NONE;
  std::shared_ptr<dungeon_maze_data_result> data_;
  bool did_report_hide_ = false;
};

namespace reward {

class item : public engine::component {
 public:
  static constexpr const char* TAG = "ns_dungeon_maze.reward.item";
  dungeon_maze_enum::reward_type type_ = dungeon_maze_enum::reward_type::NONE;
  // The icon of each kind; the item shows the one of its type.
  std::shared_ptr<const engine::sprite> sprite_hp_add_;
  std::shared_ptr<const engine::sprite> sprite_mp_add_;
  std::shared_ptr<const engine::sprite> sprite_rebirth_;
  std::shared_ptr<const engine::sprite> sprite_capsule_add_;
  engine::ref<engine::ui::image> img_icon_;
  engine::ref<engine::ui::text> txt_desc_;
  engine::ref<engine::ui::text> txt_value_;

  void awake() override { init(); }
  bool init();
  void onClick();
  bool refresh();
  std::shared_ptr<const engine::sprite> get_sprite() const;
  std::string str_desc() const;
  int get_value() const;
  std::string str_value() const;
  bool is_percent() const;
  dungeon_maze_enum::reward_type type() const { return type_; }

 private:
  bool did_init_ = false;
};

}  // namespace reward

class dungeon_maze_reward_trainer_battle : public ns_popup::popup {
 public:
  static constexpr const char* TAG = "ns_dungeon_maze.reward.dungeon_maze_reward_trainer_battle";
  bool init() override;
  bool add_event() override;
  bool remove_event() override;
  bool set_info(const obj_list& in_args) override;
  void onDungeonMazeRewardSelect(int in_reward_type);
  void onActionReset();
  void onPetRebirthSucc();
  bool did_action() const { return did_action_; }

 private:
  bool is_listening() const;
  bool did_action_ = false;
  int rebirth_key_ = -1;
};

// The run's current stage as text ("Dungeon Maze 3-3").
class obj_name_dungeon_maze : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr const char* TAG = "ns_dungeon_maze.obj_name_dungeon_maze";
  engine::ref<engine::ui::text> txt_stage_;

  bool init();
  bool refresh();
  bool add_event() override;
  bool remove_event() override;
  void onDungeonMazeStageRefresh();

 private:
  bool set_stage();
  bool did_init_ = false;
};

// A stage label at the top of a battle HUD.
obj_name_dungeon_maze* make_stage_label(engine::game_object& in_hud, bool in_is_portrait);

// The templates of both popups and their items.
void register_maze_popup_templates(engine::runtime& rt);

}  // namespace ns_dungeon_maze
