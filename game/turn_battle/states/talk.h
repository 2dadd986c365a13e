// The talk before a trainer battle: the elite talk of the chapter on an
// elite stage, the trainer talk on a boss stage. The tutorial plays it when
// it can; otherwise the battle's own talk player speaks the same lines. The
// state is left when the talk ends (talk_events), for the trainers' exit.
#pragma once

#include "game/turn_battle/frame/state_base.h"

namespace ns_scene_control {

// The tutorial indexes of the battle talks.
struct talk_index {
  static constexpr int TRAINER_BATTLE_1 = 1;
  static constexpr int TRAINER_BATTLE_5 = 5;
  static constexpr int ELITE_BATTLE_1 = 6;
  static constexpr int ELITE_BATTLE_5 = 10;
  static bool is_battle_talk(int in_index) { return in_index >= TRAINER_BATTLE_1 && in_index <= ELITE_BATTLE_5; }
};

// The talk of a chapter (1 for the first): chapters 1 to 5 play talks 1 to
// 5, chapter 6 starts again with talk 1; a negative chapter plays talk 1.
int find_talk_index(int in_chapter, bool in_is_elite_stage);
// The talk of the maze's current stage.
int find_talk_index_current();

class state_talk final : public state_control_base {
 public:
  static constexpr const char* TAG = "ns_scene_control.state_talk";
  void enter(state_owner* in_scene) override;
};

}  // namespace ns_scene_control
