// What the units and the battle ask of the maze run above them: the stage
// the run fights next. Until the maze answers there is no run (stage 0,
// chapter -1).
#pragma once

namespace ns_unit {

class maze_run_questions {
 public:
  virtual ~maze_run_questions() = default;
  // The run's current 1-based stage; 0 without a run.
  virtual int current_stage() const { return 0; }

  // The chapter of the current stage (ten stages each); -1 without a run.
  int current_chapter() const {
    const int stage = current_stage();
    return stage > 0 ? (stage - 1) / 10 + 1 : -1;
  }
};

}  // namespace ns_unit
