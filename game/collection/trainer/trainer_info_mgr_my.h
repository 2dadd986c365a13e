// The player's trainer record.
#pragma once

namespace ns_trainer {

class trainer_info_mgr_my {
 public:
  static constexpr const char* TAG = "ns_trainer.trainer_info_mgr_my";
  static trainer_info_mgr_my& instance();

  // The trainer's experience; -1 without a trainer record.
  int exp() const;

 private:
  trainer_info_mgr_my() = default;
};

}  // namespace ns_trainer
