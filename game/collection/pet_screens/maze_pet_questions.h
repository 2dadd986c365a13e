// What the pet screens ask of the maze run above them: the level the
// starting candidates are shown at and the run's revive reward. The maze
// answers in its install; unanswered, the start level follows the trainer
// level by the maze's rule and a revive is refused.
#pragma once

namespace ns_unit {
class unit_play_data;
}

namespace ns_pet {

class maze_pet_questions {
 public:
  virtual ~maze_pet_questions() = default;

  // The level every starting candidate of the maze is shown at.
  virtual int pet_start_lv() const;
  // The maze's revive reward: the pet gets in_ratio % of its maximum HP back,
  // the player is told, rebirth_succ follows and the run is saved. False when
  // nothing was revived.
  virtual bool take_reward_rebirth(ns_unit::unit_play_data* /*in_data*/, int /*in_ratio*/) { return false; }
};

// The maze's start level by trainer level: above 12 gives 5, above 9 gives
// 4, above 6 gives 3, below 4 gives 1, else 2.
int pet_start_lv_of_trainer_lv(int in_trainer_lv);

}  // namespace ns_pet
