#include "game/units/stat/scene_query.h"

namespace ns_unit {

namespace {
std::function<bool()>& maze_query() {
  static std::function<bool()> f;
  return f;
}
std::function<int()>& chapter_query() {
  static std::function<int()> f;
  return f;
}
}  // namespace

bool scene_query::is_current_scene_dungeon_maze() { return maze_query() ? maze_query()() : false; }

int scene_query::current_chapter() { return chapter_query() ? chapter_query()() : -1; }

void scene_query::install(std::function<bool()> in_is_dungeon_maze, std::function<int()> in_current_chapter) {
  maze_query() = std::move(in_is_dungeon_maze);
  chapter_query() = std::move(in_current_chapter);
}

}  // namespace ns_unit
