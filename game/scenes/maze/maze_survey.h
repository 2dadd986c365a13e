// What the maze asks of the survey offer: a won stage may invite the player,
// once, to the outside survey. Unanswered, nothing is offered.
#pragma once

namespace ns_dungeon_maze {

class maze_survey_questions {
 public:
  virtual ~maze_survey_questions() = default;
  // Whether the player has come far enough to be asked.
  virtual bool is_survey_enable() const { return false; }
  // Opens the survey offer; false when nothing opened.
  virtual bool show_survey_confirm_popup() { return false; }
};

}  // namespace ns_dungeon_maze
