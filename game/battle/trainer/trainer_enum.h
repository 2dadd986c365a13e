// The trainer indexes the game names.
#pragma once

namespace ns_trainer {

struct trainer_enum {
  static constexpr int INDEX_CUSTOM_MAIL = 0;    // the male trainer
  static constexpr int INDEX_CUSTOM_FEMAIL = 1;  // the female trainer
  static constexpr int INDEX_BRAKKI = 3;         // leads the opponent in maze boss battles

  // The animations of a trainer's figure (rig "rig/trainer/{file}").
  static constexpr const char* ANI_IDLE = "idle";              // loops
  static constexpr const char* ANI_IDLE_TOUGH = "idle_tough";  // loops; a talk's tough look
  static constexpr const char* ANI_IDLE_ANGRY = "idle_angry";  // loops; a talk's angry look
  static constexpr const char* ANI_TALK = "talk";              // loops; speaking
  static constexpr const char* ANI_WALK = "walk";              // loops; played while moving
  static constexpr const char* ANI_THROW = "throw";            // once; a capsule thrown
  static constexpr const char* ANI_COMMAND = "command";        // once; points at the foe
  static constexpr const char* ANI_WIN = "win";                // once
  static constexpr const char* ANI_LOSE = "lose";              // once; ends slumped
  // Rig events: the capsule leaves the hand; the command is called.
  static constexpr const char* EVENT_THROW = "throw";
  static constexpr const char* EVENT_COMMAND = "command";
  // The bone a thrown capsule starts from.
  static constexpr const char* BONE_THROW = "throw";
};

}  // namespace ns_trainer
