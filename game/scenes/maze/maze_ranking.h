// What the maze asks of the ranking: the stage a run reached goes to the
// maze ranking. Until the ranking answers nothing is sent.
#pragma once

namespace ns_dungeon_maze {

class maze_ranking_questions {
 public:
  virtual ~maze_ranking_questions() = default;
  // Sends the stage to the maze ranking; false when nothing was sent.
  virtual bool ranking_maze_set(int /*in_stage*/) { return false; }
};

}  // namespace ns_dungeon_maze
