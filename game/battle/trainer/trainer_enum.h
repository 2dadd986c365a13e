// The trainer indexes the game names.
#pragma once

namespace ns_trainer {

struct trainer_enum {
  static constexpr int INDEX_CUSTOM_MAIL = 0;    // the male trainer
  static constexpr int INDEX_CUSTOM_FEMAIL = 1;  // the female trainer
  static constexpr int INDEX_BRAKKI = 3;         // leads the opponent in maze boss battles
};

}  // namespace ns_trainer
