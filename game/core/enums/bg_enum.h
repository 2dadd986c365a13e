// Battle backgrounds.
#pragma once

namespace ns_bg {

struct bg_enum {
  enum class index : int { NONE = -1, NORMAL_1 = 0, DUNGEON_MAZE_1 = 1, DUNGEON_MAZE_2 = 2, DUNGEON_MAZE_3 = 3, END = 4 };
  // Which folder a background lives in.
  enum class stage_type : int { NORMAL = 0, DUNGEON_MAZE = 1, STORY = 2, SPECIAL = 3 };
};

}  // namespace ns_bg
