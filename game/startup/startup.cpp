#include "game/startup/startup.h"

#include "engine/core/routine.h"
#include "game/battle/seam_answers.h"
#include "game/battle/install.h"
#include "game/collection/install.h"
#include "game/collection/seam_answers.h"
#include "game/core/boot.h"
#include "game/core/delay_timer/delay_timer.h"
#include "game/core/game_enum.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/time_updater.h"
#include "game/core/timer/timer.h"
#include "game/economy/install.h"
#include "game/economy/seam_answers.h"
#include "game/fx/content/fx_content.h"
#include "game/fx/seam_answers.h"
#include "game/fx/unit/unit_templates.h"
#include "game/net_save/account/account_install.h"
#include "game/net_save/seam_answers.h"
#include "game/net_save/install.h"
#include "game/net_save/save_data/save_data_mgr.h"
#include "game/scenes/seam_answers.h"
#include "game/scenes/maze/maze_install.h"
#include "game/scenes/stage/stage_install.h"
#include "game/social/install.h"
#include "game/social/seam_answers.h"
#include "game/units/pet/pet.h"
#include "game/scenes/core/scene_mgr.h"
#include "game/scenes/core/pass_through_scenes.h"
#include "game/scenes/input/esc_input_checker.h"
#include "game/scenes/startup/startup_scenes.h"
#include "game/startup/seams_left_open.h"
#include "game/turn_battle/ui/ui_install.h"
#include "game/ui/seam_answers.h"
#include "game/ui/setup/toolkit_install.h"
#include "game/ui/setup/ui_install.h"
#include "game/units/pet/pet_stores.h"
#include "game/units/skill/skill_stores.h"

namespace ns_startup {

namespace {

template <class T>
void make_persistent(engine::runtime& rt, const char* in_name) {
  engine::game_object* obj = rt.create_object(in_name);
  rt.dont_destroy_on_load(obj);
  obj->add_component<T>();
}

// The dialog of the records' problems, asked for on the first frame: the
// first scene loads right after start and, building its screen, drops the
// popup requests made before it.
engine::routine tell_load_problems() {
  co_await engine::next_frame();
  ns_save_data::show_load_problems();
}

}  // namespace

void install_answers() {
  ns_net_save::install_answers();
  ns_ui::install_answers();
  ns_battle::install_answers();
  ns_collection::install_answers();
  ns_fx::install_answers();
  ns_economy::install_answers();
  ns_scenes::install_answers();
  ns_dungeon_maze::install_answers();
  ns_social::install_answers();
  // The player's records kept by subsystems above the saved data join it:
  // the three creature stores, the party, its presets and the trainer, the
  // skill store, the maze run, the tutorials seen and the chat's block list.
  const auto provide = [](ns_save_data::save_data_enum::type in_type, ns_save_data::save_data_interface* in_store,
                          std::string) {
    ns_save_data::save_data_mgr::set_provider(in_type, [in_store] { return in_store; });
    return true;
  };
  ns_unit::pet::register_saved_stores(provide);
  ns_collection::register_saved_stores(provide);
  ns_skill::register_saved_store(provide);
  ns_dungeon_maze::register_saved_stores(provide);
  ns_social::register_saved_stores(provide);
}

// The game's screens are engine scenes that the scene manager loads by the
// names of its scene table; each registers here as it is built.
void register_scenes(engine::runtime& rt) {
  ns_scene::register_pass_through_scenes(rt);
  ns_scene_startup::register_startup_scenes(rt);
  // The dungeon maze, in both layouts, with its popups.
  ns_dungeon_maze::install(rt);
  // The stage mode: the stage battle, the GAME scene and their popups.
  ns_stage::install(rt);
  // The maze ranking's popup.
  ns_social::install(rt);
}

void boot(engine::runtime& rt) {
  install_answers();
  register_scenes(rt);
  // The popup templates.
  ns_ui::install(rt);
  // The account, server-status and options screens.
  ns_net_save::register_account_screens(rt);
  // The effect templates (particles, explosions, hit and charge effects,
  // damage and gold numbers) are registered under their load paths.
  ns_fx::install(rt);
  // The turn battle's interface: the command menu.
  ns_scene_control::install_ui(rt);
  // The collection's popups (the trainer selection).
  ns_collection::install(rt);
  // The battle's templates (the capture capsule, projectiles, buff icons).
  ns_battle::install(rt);
  // The economy's templates (the reward drops, tiles and popups).
  ns_economy::install(rt);
  if (time_updater::instance()) return;
  make_persistent<time_updater>(rt, "time_updater");
  make_persistent<ns_timer::timer>(rt, "timer");
  make_persistent<ns_delay_timer::delay_timer>(rt, "delay_timer");
  make_persistent<play_time_updater>(rt, "play_time_updater");
  make_persistent<ns_save_data::save_data_mgr>(rt, "save_data_mgr");
  make_persistent<ns_scene::scene_mgr>(rt, "scene_mgr");
  make_persistent<ns_input_checker::esc_input_checker>(rt, "esc_input_checker");

  engine::game_object* forever = rt.create_object(tag_enum::CONTENTS_FOREVER);
  forever->set_tag(tag_enum::CONTENTS_FOREVER);
  rt.dont_destroy_on_load(forever);

  // The run state sets the engine's time scale; the frame rate follows the
  // low-end option.
  game_info_mgr::instance().refresh_time_scale();
  game_mgr::instance().refresh_framerate();
  // Saved data and the server connection (channels, address list, session);
  // files are written in the frame here, on the writer thread in start().
  ns_net_save::install(rt, {.threaded_writes = false});
}

bool start(engine::runtime& rt, bool in_records_by_login) {
  // The notification record joins the saved data before its manager starts;
  // diagnostic lines go to the server log; the sign-in manager listens.
  ns_net_save::install_account_services();
  boot(rt);
  // Fonts, music and effects, the loading screens, the orientation watch and
  // the sleep-mode watch.
  ns_ui::install_toolkit_objects(rt);
  ns_net_save::install(rt, {.threaded_writes = true});
  // The game record first: it holds the language the texts load in (the
  // login scene's start-up machine keeps that order itself).
  auto* saves = ns_save_data::save_data_mgr::instance();
  std::vector<ns_save_data::save_data_enum::type> loaded_first;
  if (!in_records_by_login && saves && saves->load(game_info_mgr::SAVE_TYPE))
    loaded_first.push_back(game_info_mgr::SAVE_TYPE);
  const bool tables = ns_core::load_local_tables(rt);
  // A creature template for every row of the creature table, a field
  // figure for every trainer row.
  ns_unit::pet::register_pet_templates(rt.templates());
  ns_collection::register_trainer_templates(rt);
  // The same creatures drawn with their rigs, and their interface models.
  ns_fx::register_pet_templates(rt);
  // The player's records, after the tables they refer to; a record that
  // does not load is written with its defaults (a first start makes them all).
  // A record that could not be read, was newer than this build or had to
  // start again is told to the player once. Started through the login
  // scene, its start-up machine does both.
  if (!in_records_by_login) {
    if (saves) saves->load_all(&loaded_first);
    rt.start_routine(tell_load_problems());
  }
  // Every module has answered what it answers: say once what is left open.
  log_unanswered_seams();
  return tables;
}

}  // namespace ns_startup
