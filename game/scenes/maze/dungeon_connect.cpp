/*
 * Provides two lazily made singletons, one that takes a dungeon answer and one that raises two
 * dungeon events after checking their arguments.
 */
#include "game/scenes/maze/dungeon_connect.h"

#include "game/core/util_mgr.h"

namespace ns_dungeon {

dungeon_connect_mgr& dungeon_connect_mgr::instance() {
  static dungeon_connect_mgr inst;
  return inst;
}

void dungeon_connect_mgr::onBasicInfoGetAns(const str_arr& in_fields) {
  // The second field is the dungeon's state; the game keeps nothing of it.
  (void)util_mgr::instance().convert_to_int(in_fields, 1, -1);
}

dungeon_mgr& dungeon_mgr::instance() {
  static dungeon_mgr inst;
  return inst;
}

bool dungeon_mgr::dispatch_new_obj_refresh(int in_scene_type) {
  // Refused before the raise, so listeners never receive -1 through this method; any other value,
  // negative ones included, is passed on.
  if (in_scene_type == -1) return false;
  return event_new_obj_refresh.raise(in_scene_type);
}

bool dungeon_mgr::dispatch_sweep_start(int in_scene_index, int in_key) {
  if (in_scene_index == -1 || in_key <= 0) return false;
  return event_sweep_start.raise(in_scene_index, in_key);
}

}  // namespace ns_dungeon
