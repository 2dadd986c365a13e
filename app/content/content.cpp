/*
 * Calls the registration functions of the sheets, samples and game screens on one runtime, and
 * answers questions about a scene by its name: whether it is worth listing, what size to capture
 * it at, and whether it follows the window's shape. The functions share no state; what ties them
 * together is the scene name, a plain string repeated here and in the code that registers the
 * scene. The sheet sizes come from the same reference constants the sheet builders lay out for, so
 * the two change together.
 */
#include "app/content/content.h"

#include "app/content/account_sample.h"
#include "app/content/battle_moment.h"
#include "app/content/command_menu_sample.h"
#include "app/content/creature_sheet.h"
#include "app/content/demo_scenes.h"
#include "app/content/fx_sheet.h"
#include "app/content/maze_sides.h"
#include "app/content/pet_screens_sample.h"
#include "app/content/pet_widgets_sample.h"
#include "app/content/popup_sample.h"
#include "app/content/projectile_sheet.h"
#include "app/content/screen_samples.h"
#include "app/content/skill_obj_sheet.h"
#include "app/content/toolkit_sample.h"
#include "app/content/turn_battle_sample.h"
#include "engine/core/runtime.h"
#include "engine/motion/motion_sample.h"
#include "engine/ui/sample/ui_sample.h"
#include "game/net_save/account/account_install.h"
#include "game/ui/setup/ui_install.h"

namespace app {

void register_content(engine::runtime& rt) {
  shot::register_demo_scenes(rt);
  engine::ui::sample::register_ui_sample_scene(rt);
  engine::register_motion_sample(rt);
  register_creature_sheet(rt);
  register_skin_sheet(rt);
  register_trainer_sheet(rt);
  register_background_sheets(rt);
  ns_ui::install(rt);
  ns_net_save::register_account_screens(rt);
  register_fx_sheet(rt);
  register_skill_obj_sheet(rt);
  register_battle_moment(rt);
  register_projectile_sheet(rt);
  register_maze_sides(rt);
  // The game's sample screens: each shows one part of the game by itself.
  ns_ui::register_popup_sample_scene(rt);
  ns_ui_sample::register_sample_content(rt);
  ns_ui::register_account_sample_scene(rt);
  ns_collection_sample::register_pet_widgets_sample(rt);
  ns_pet::register_pet_screens_sample_scene(rt);
  ns_scene_control::command::register_sample(rt);
  ns_scene_sample::register_turn_battle_sample(rt);
  ns_mission::manage::register_progress_sample_scene(rt);
  ns_chat::register_chat_sample_scene(rt);
  ns_message_box::register_mail_sample_scene(rt);
}

// The names are typed out rather than read from the runtime, so registering a scene does not list
// it. A new entry has to match the registered name exactly.
std::vector<std::string> known_scenes() {
  return {"ui_sample", "motion_sample", "render_demo", "render_split", "creature_sheet", "skin_sheet", "trainer_sheet", "background_sheet", "background_sheet_p", "story_sheet",
          "ui_popup_sample", "fx_sheet", "skill_obj_sheet", "ui_toolkit_sample", "ui_toolkit_sample_kr", "loading_sample",
          "loading_sample_kr", "loading_dungeon_sample", "bg_sample", "ui_toolkit_sample_filter_kr",
          "ui_toolkit_sample_badges", "battle_moment", "maze_boss_sides", "projectile_sheet",
          // The game's own sample screens.
          "ui_account_sample", "pet_widgets_sample", "pet_widgets_sample_kr", "pet_screens_sample",
          "pet_screens_sample_kr", "command_menu_sample", "command_menu_sample_kr", "turn_battle_sample",
          "progress_sample", "chat_sample", "mail_sample"};
}

// A sheet with a reference of its own needs a branch here, or it is captured at the default size.
// "story_sheet" shares a branch with "background_sheet" because its builder lays out for the same
// constant.
capture_size preview_size(const std::string& scene) {
  if (scene == "creature_sheet") return {static_cast<int>(k_sheet_reference.x), static_cast<int>(k_sheet_reference.y)};
  if (scene == "background_sheet" || scene == "story_sheet")
    return {static_cast<int>(k_background_sheet_reference.x), static_cast<int>(k_background_sheet_reference.y)};
  if (scene == "background_sheet_p")
    return {static_cast<int>(k_background_sheet_reference_p.x), static_cast<int>(k_background_sheet_reference_p.y)};
  if (scene == "trainer_sheet")
    return {static_cast<int>(k_trainer_sheet_reference.x), static_cast<int>(k_trainer_sheet_reference.y)};
  if (scene == "skin_sheet")
    return {static_cast<int>(k_skin_sheet_reference.x), static_cast<int>(k_skin_sheet_reference.y)};
  // The empty braces keep the member defaults, 1280x720. An unknown name ends here too, without an
  // error.
  return {};
}

// Lists the exceptions, so an unknown name counts as following the window. "render_demo",
// "render_split" and "motion_sample" are fixed here yet take the default size above, so neither
// function can be derived from the other.
bool follows_layout(const std::string& scene) {
  // The sheets lay out for their own references; the engine's drawing and
  // motion demos for landscape only.
  for (const char* fixed : {"creature_sheet", "skin_sheet", "trainer_sheet", "background_sheet", "background_sheet_p",
                            "story_sheet", "render_demo", "render_split", "motion_sample"})
    if (scene == fixed) return false;
  return true;
}

}  // namespace app
