#include "game/turn_battle/states/talk.h"

#include "engine/core/runtime.h"
#include "game/battle/team/util_make.h"
#include "game/core/seam/seam.h"
#include "game/turn_battle/frame/battle_mode_questions.h"
#include "game/turn_battle/ui/battle_talk.h"
#include "game/units/stat/maze_run_questions.h"

namespace ns_scene_control {

int find_talk_index(int in_chapter, bool in_is_elite_stage) {
  int r = in_chapter % 5;
  if (r < 0) r = 1;
  // Remainder 0 is the fifth talk.
  const int n = r == 0 ? 5 : r;
  return (in_is_elite_stage ? talk_index::ELITE_BATTLE_1 : talk_index::TRAINER_BATTLE_1) + n - 1;
}

int find_talk_index_current() {
  const int stage = ns_seam::ask<ns_unit::maze_run_questions>().current_stage();
  int chapter = 0, stage_in_chapter = 0;
  ns_team::util_dungeon_maze_stage::convert_to_chapter(stage, chapter, stage_in_chapter);
  return find_talk_index(chapter, ns_team::util_dungeon_maze_stage::is_elite_battle(stage));
}

namespace {

// The talk player waits hidden until a talk plays, so a find of active
// objects never sees it.
battle_talk_player* find_talk_player(const engine::runtime& in_rt) {
  for (std::size_t i = 0; i < in_rt.root_count(); ++i)
    if (auto* p = in_rt.root(i)->get_component_in_children<battle_talk_player>(true)) return p;
  return nullptr;
}

}  // namespace

void state_talk::enter(state_owner* in_scene) {
  if (!as_control(in_scene)) return;
  const int index = find_talk_index_current();
  if (ns_seam::ask<battle_mode_questions>().start_talk(index)) return;
  // No tutorial to play it: the battle's own talk player speaks the lines,
  // and without one the battle goes straight on.
  if (auto* player = find_talk_player(in_scene->rt()); player && player->play(index)) return;
  talk_events::instance().dispatch_talk_end(index, false);
}

}  // namespace ns_scene_control
