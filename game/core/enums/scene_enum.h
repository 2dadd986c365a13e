// Scene indexes, scene types and the platform variants of the scenes.
#pragma once

#include <cstddef>

namespace ns_scene {

struct scene_enum {
  enum class index : int {
    NONE = -1,
    LOGIN_M = 0,
    LOGIN_P = 1,
    LOADING_M = 10,
    LOADING_P = 11,
    GAME_M = 20,
    GAME_P = 21,
    GAME_CONTROL_M = 22,
    GAME_CONTROL_P = 23,
    DUNGEON_MAZE_M = 30,
    DUNGEON_MAZE_P = 31,
    STORY_M = 50,
    STORY_P = 51,
    STORY_INTRO_M = 52,
    STORY_INTRO_P = 53,
    INIT = 60,
    DATA_LOAD = 61,
    ABUSING_DELAY = 62,
    BATTLE_DELAY = 63,
    SETTING_M = 70,
    SETTING_P = 71,
    END = 72,
  };

  enum class type : int {
    NONE = -1,
    LOGIN = 0,
    GAME = 1,
    GAME_CONTROL = 2,
    DUNGEON_MAZE = 3,
    STORY = 4,
    STORY_INTRO = 5,
    SETTING = 6,
    INIT = 7,
    ETC = 8,
    END = 9,
  };

  // COMMON: a scene used by both variants.
  enum class platform_type : int { PC = 0, MOBILE = 1, COMMON = 2 };

  static constexpr float TRANSITION_TIME_DEFAULT = 0.5f;
  static constexpr float TRANSITION_TIME_FAST = 0.2f;
  static constexpr float TRANSITION_TIME_DUNGEON = 0.5f;

  // The member name of an index ("GAME_M"); empty for values without one.
  static const char* index_name(index in_index);
};

// Equality of scene indexes and types by value; the hash is the value.
struct scene_index_comparer {
  bool operator()(scene_enum::index a, scene_enum::index b) const { return a == b; }
  std::size_t operator()(scene_enum::index i) const { return static_cast<std::size_t>(static_cast<int>(i)); }
};
struct scene_type_comparer {
  bool operator()(scene_enum::type a, scene_enum::type b) const { return a == b; }
  std::size_t operator()(scene_enum::type t) const { return static_cast<std::size_t>(static_cast<int>(t)); }
};

}  // namespace ns_scene
