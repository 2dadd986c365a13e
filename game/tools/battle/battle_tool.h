// The battle test tool: an attack skill and a defence skill, each picked
// from the skill table with a level, shown side by side with their data. It
// loads the language and data tables itself. The battle button computes no
// clash yet: it gives its click effects and the result stays empty.
#pragma once

#include <string>

#include "engine/core/routine.h"
#include "game/core/enums/battle_enum.h"
#include "game/core/custom_callback/custom_callback.h"
#include "game/ui/dropdown/selectors.h"
#include "game/ui/tab/tab.h"

namespace engine::ui {
class input_field;
class text;
}  // namespace engine::ui

namespace ns_scene_login {
class json_loader;
}

namespace ns_tool_battle {

inline constexpr const char* SCENE_NAME = "battle_tool";

class controller : public ns_custom::callback::SceneObjectCustomCallback {
 public:
  static constexpr const char* TAG = "ns_tool_battle.controller";
  static constexpr int WINDOW_WIDTH = 1280;
  static constexpr int WINDOW_HEIGHT = 720;
  static constexpr int FRAME_RATE = 60;

  ns_scene_login::json_loader* json_loader = nullptr;  // set in the scene

  void start() override;
  bool add_event() override;
  bool remove_event() override;

 private:
  static engine::routine start_routine_of(engine::ref<controller> self);
  void on_asset_load_succ();
  void on_data_load_succ();
};

// The skill drop-down: its values are skill indexes.
class dd_skill : public dd_abstract<int> {
 public:
  static constexpr const char* TAG = "ns_tool_battle.dd_skill";
  // Every skill of the table in table order (rows without data left out),
  // then the options rebuilt.
  bool init_type_list() override;
  // "{name}({grade})-{creature type}"; empty for an index without data.
  std::string str_type(int in_skill_index) const override;
  const char* tag() const override { return TAG; }
  // How many skills the drop-down offers.
  int option_count() const;
};

// One side's skill: title, drop-down, level input and the skill's data.
class skill_list : public engine::component {
 public:
  static constexpr const char* TAG = "ns_tool_battle.skill_list";
  static constexpr const char* STR_LINE = "----------";

  int turn_type = 0;  // 0 the attack side, 1 the defence side
  engine::ui::text* txt_title = nullptr;
  engine::ui::text* txt_skill_info = nullptr;
  dd_skill* dd_skill_ = nullptr;
  engine::ui::input_field* input_lv = nullptr;

  // Once: checks the fields, starts the drop-down and joins its select,
  // sets the title, then reset.
  bool init();
  // Refills the drop-down, empties the info and sets the level to "1".
  void reset();
  std::string str_title() const;
  // The level input as a number; -1 when it is not one or there is none.
  int get_lv() const;
  // The selected skill; -1 without a drop-down or an entry.
  int get_skill_index() const;
  static std::string str_skill_info(int in_skill_index, int in_lv);
  static std::string str_mp(int in_mp);
  // Refreshes the info for the selected skill and level.
  void refresh_info();
  bool refresh_skill_data() { return false; }
  bool reset_skill_data() { return false; }
  bool set_skill_data(const void*) { return false; }
  bool did_init() const { return did_init_; }

 private:
  bool did_init_ = false;
};

class part_default : public part_abstract {
 public:
  static constexpr const char* TAG = "ns_tool_battle.part_default";

  skill_list* skill_atk = nullptr;
  skill_list* skill_def = nullptr;
  engine::ui::text* txt_desc = nullptr;
  engine::ui::text* txt_result = nullptr;

  void init() override;
  bool add_event() override;
  bool remove_event() override;
  bool refresh(const obj_list&) override { return true; }
  bool reset() override;
  const char* tag() const override { return TAG; }

  void onBattleClick();
  bool do_battle() { return false; }
  std::string str_advantage() const { return {}; }
  void set_advantage();

 private:
  void on_data_load_succ();
  void on_unit_skill_data_set(ns_battle::battle_enum::command_turn in_turn);
};

void build_scene(engine::runtime& rt);

}  // namespace ns_tool_battle
