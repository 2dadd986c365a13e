// What the turn battle asks of the maze ranking above it: the ranking that
// ends a lost maze run. Unanswered, nothing shows and the run goes back to
// the title at once.
#pragma once

namespace ns_scene_control {

class ranking_questions {
 public:
  virtual ~ranking_questions() = default;
  // Opens the maze ranking; with is_game_end its closing leads to the title.
  // False when nothing opened.
  virtual bool show_ranking_maze(bool /*in_is_game_end*/) { return false; }
};

}  // namespace ns_scene_control
