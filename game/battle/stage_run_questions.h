// What the battle asks of the stage mode above it when it makes the stage
// battle's enemy: the stage being fought and whether the current region has
// a stage record. The stage mode answers them in ns_scenes::install_answers;
// unanswered, there is no stage (stage 0, no region record). The maze run's
// stage is the maze's own seam (ns_unit::maze_run_questions).
#pragma once

namespace ns_battle {

class stage_run_questions {
 public:
  virtual ~stage_run_questions() = default;
  // The stage battle's current stage; 0 without one.
  virtual int current_stage() const { return 0; }
  // Whether the current region has a stage record.
  virtual bool current_region_exists() const { return false; }
};

}  // namespace ns_battle
