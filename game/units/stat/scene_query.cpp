/*
 * Forwards two questions of the stat rules to replaceable functions, with a fallback for each
 * while its function is empty.
 */
#include "game/units/stat/scene_query.h"

#include "game/core/seam/seam.h"
#include "game/units/stat/maze_run_questions.h"

CM_DECLARE_SEAM(ns_unit::maze_run_questions)

namespace ns_unit {

namespace {
// A function-local static is built on first use, so installing during another file's static
// initialisation still finds a constructed object.
std::function<int()>& chapter_query() {
  static std::function<int()> f;
  return f;
}
std::function<bool(int, int)>& buff_query() {
  static std::function<bool(int, int)> f;
  return f;
}
}  // namespace

bool scene_query::has_buff(int in_team, int in_buff_index) {
  // The emptiness test is needed because calling an empty std::function throws.
  return buff_query() ? buff_query()(in_team, in_buff_index) : false;
}

void scene_query::install_battle(std::function<bool(int, int)> in_has_buff) { buff_query() = std::move(in_has_buff); }

int scene_query::current_chapter() {
  return chapter_query() ? chapter_query()() : ns_seam::ask<maze_run_questions>().current_chapter();
}

void scene_query::install(std::function<int()> in_current_chapter) { chapter_query() = std::move(in_current_chapter); }

}  // namespace ns_unit
