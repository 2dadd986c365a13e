/*
 * Turns a scene index into its member name through one switch over the members. The results are
 * string literals, so callers may keep the pointer and must not free it.
 */
#include "game/core/enums/scene_enum.h"

namespace ns_scene {

const char* scene_enum::index_name(index in_index) {
  switch (in_index) {
    case index::LOGIN_M: return "LOGIN_M";
    case index::LOGIN_P: return "LOGIN_P";
    case index::LOADING_M: return "LOADING_M";
    case index::LOADING_P: return "LOADING_P";
    case index::GAME_M: return "GAME_M";
    case index::GAME_P: return "GAME_P";
    case index::GAME_CONTROL_M: return "GAME_CONTROL_M";
    case index::GAME_CONTROL_P: return "GAME_CONTROL_P";
    case index::DUNGEON_MAZE_M: return "DUNGEON_MAZE_M";
    case index::DUNGEON_MAZE_P: return "DUNGEON_MAZE_P";
    case index::STORY_M: return "STORY_M";
    case index::STORY_P: return "STORY_P";
    case index::STORY_INTRO_M: return "STORY_INTRO_M";
    case index::STORY_INTRO_P: return "STORY_INTRO_P";
    case index::INIT: return "INIT";
    case index::DATA_LOAD: return "DATA_LOAD";
    case index::ABUSING_DELAY: return "ABUSING_DELAY";
    case index::BATTLE_DELAY: return "BATTLE_DELAY";
    case index::SETTING_M: return "SETTING_M";
    case index::SETTING_P: return "SETTING_P";
    case index::NONE: return "NONE";
    case index::END: return "END";
  }
  // Numbers in the gaps between the groups, such as 12, end here and give an empty text, not a
  // null pointer. A new index needs its own case above or it gives the same.
  return "";
}

}  // namespace ns_scene
