/*
 * Leads out of the start-up scenes by asking the scene manager, or for the maze the battle
 * manager, and hands the answer back as a bool. With no scene manager each of these ways out
 * answers false instead of failing.
 */
#include "game/scenes/startup/scene_entry.h"

#include "engine/core/runtime.h"
#include "game/battle/battle_mgr.h"
#include "game/core/enums/scene_enum.h"
#include "game/core/log_mgr.h"
#include "game/scenes/core/scene_mgr.h"

namespace ns_scene_startup {

namespace {
static constexpr const char* TAG = "ns_scene_startup.scene_entry";
using ns_scene::scene_enum;
}  // namespace

bool has_maze_scene() {
  auto* scenes = ns_scene::scene_mgr::instance();
  auto* rt = engine::runtime::current_or_null();
  if (!scenes || !rt) return false;
  // The scene table's row gives the file name and the runtime is asked for that name, so a row
  // whose scene the runtime does not know counts as no maze.
  auto row = scenes->get_scene_info(scene_enum::type::DUNGEON_MAZE);
  return row && rt->has_scene(row->filename());
}

bool enter_maze() {
  if (has_maze_scene())
    return ns_battle::battle_mgr::instance().next_battle_scene(static_cast<int>(scene_enum::type::DUNGEON_MAZE), true);
  log_mgr::instance().log_error(TAG, "no maze scene to enter");
  return false;
}

bool enter_setting() {
  auto* scenes = ns_scene::scene_mgr::instance();
  return scenes && scenes->change_scene(scene_enum::type::SETTING, true, true, true, false);
}

bool enter_intro() {
  auto* scenes = ns_scene::scene_mgr::instance();
  return scenes && scenes->change_scene(scene_enum::type::STORY_INTRO, true, true, true, false);
}

bool enter_login() {
  auto* scenes = ns_scene::scene_mgr::instance();
  return scenes && scenes->change_scene(scene_enum::type::LOGIN, false, true, true, false);
}

}  // namespace ns_scene_startup
