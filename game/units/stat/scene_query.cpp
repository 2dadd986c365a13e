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
std::function<int()>& scene_type_query() {
  static std::function<int()> f;
  return f;
}
std::function<bool(int, int)>& buff_query() {
  static std::function<bool(int, int)> f;
  return f;
}
}  // namespace

int scene_query::current_battle_scene_type() {
  constexpr int GAME = 1;
  if (scene_type_query()) return scene_type_query()();
  return is_current_scene_dungeon_maze() ? 3 : GAME;
}

bool scene_query::has_buff(int in_team, int in_buff_index) {
  return buff_query() ? buff_query()(in_team, in_buff_index) : false;
}

void scene_query::install_battle(std::function<int()> in_current_battle_scene_type,
                                 std::function<bool(int, int)> in_has_buff) {
  scene_type_query() = std::move(in_current_battle_scene_type);
  buff_query() = std::move(in_has_buff);
}

bool scene_query::is_current_scene_dungeon_maze() { return maze_query() ? maze_query()() : false; }

int scene_query::current_chapter() { return chapter_query() ? chapter_query()() : -1; }

void scene_query::install(std::function<bool()> in_is_dungeon_maze, std::function<int()> in_current_chapter) {
  maze_query() = std::move(in_is_dungeon_maze);
  chapter_query() = std::move(in_current_chapter);
}

}  // namespace ns_unit
