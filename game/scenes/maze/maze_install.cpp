#include "game/scenes/maze/maze_install.h"

#include <memory>

#include "game/collection/pet_screens/maze_pet_questions.h"
#include "game/core/seam/seam.h"
#include "game/scenes/maze/dungeon_maze_info_mgr.h"
#include "game/scenes/maze/dungeon_maze_mgr.h"
#include "game/scenes/maze/maze_popups.h"
#include "game/scenes/maze/scene_dungeon_maze.h"
#include "game/scenes/startup/entry_questions.h"
#include "game/scenes/tutorial/tutorial_info_mgr.h"
#include "game/ui/lang_select/restart_questions.h"
#include "game/units/pet/pet_stores.h"
#include "game/units/stat/maze_run_questions.h"

namespace ns_dungeon_maze {

namespace {

class maze_run_answers final : public ns_unit::maze_run_questions {
 public:
  int current_stage() const override { return dungeon_maze_info_mgr::instance().current_stage(); }
};

// What the pet screens ask of the run: the start level and the revive reward.
class maze_pet_answers final : public ns_pet::maze_pet_questions {
 public:
  int pet_start_lv() const override { return dungeon_maze_mgr::instance().get_pet_start_lv(); }
  bool take_reward_rebirth(ns_unit::unit_play_data* in_data, int in_ratio) override {
    return dungeon_maze_mgr::instance().take_reward_rebirth(in_data, in_ratio);
  }
};

// What the start-up asks of the saved run; whether the intro was seen and
// its tutorial are the tutorial manager's (the questions' own answers).
class entry_answers final : public ns_scene_startup::entry_questions {
 public:
  bool is_run_saved() const override { return dungeon_maze_mgr::instance().is_data_exist(); }
  int run_stage() const override { return dungeon_maze_info_mgr::instance().current_stage(); }
  std::string str_stage(int in_stage) const override { return dungeon_maze_mgr::instance().str_stage(in_stage, true); }
  bool reset_run() override { return dungeon_maze_mgr::instance().reset_info(); }
};

// What a restart through the title loses: a run with its pets that has not
// reached the stage from which the title offers to continue it.
class restart_answers final : public ns_lang_select::restart_questions {
 public:
  bool is_run_lost_by_restart() const override {
    return ns_unit::pet::pet_info_mgr_dungeon_maze_my::instance().count() > 0 &&
           !dungeon_maze_mgr::instance().is_data_exist();
  }
};

}  // namespace

bool register_saved_stores(const saved_store_registrar& in_init_item) {
  if (!in_init_item) return false;
  using ns_tutorial::tutorial_info_mgr;
  bool ok = in_init_item(tutorial_info_mgr::SAVE_TYPE, &tutorial_info_mgr::instance(), tutorial_info_mgr::SERVER_NAME);
  ok = in_init_item(dungeon_maze_info_mgr::SAVE_TYPE, &dungeon_maze_info_mgr::instance(),
                    dungeon_maze_info_mgr::SERVER_NAME) && ok;
  return ok;
}

void install_answers() {
  ns_seam::answer<ns_unit::maze_run_questions>(std::make_unique<maze_run_answers>());
  ns_seam::answer<ns_scene_startup::entry_questions>(std::make_unique<entry_answers>());
  ns_seam::answer<ns_pet::maze_pet_questions>(std::make_unique<maze_pet_answers>());
  ns_seam::answer<ns_lang_select::restart_questions>(std::make_unique<restart_answers>());
}

void install(engine::runtime& rt) {
  register_maze_popup_templates(rt);
  ns_scene_dungeon_maze::register_scenes(rt);
}

}  // namespace ns_dungeon_maze
