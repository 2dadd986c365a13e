// The trainer manager: the level utility every trainer record reads, and
// the trainer rows.
#pragma once

#include <memory>

#include "game/collection/trainer/trainer_data.h"

namespace ns_trainer {

class trainer_mgr {
 public:
  static constexpr const char* TAG = "ns_trainer.trainer_mgr";
  static trainer_mgr& instance();

  const util_lv* get_util_lv() const { return util_lv_.get(); }
  // The row of a trainer index; null when none.
  std::shared_ptr<trainer_data> get_data(int in_index) const {
    return local_data::instance().get_data_using_skin_index(in_index);
  }
  int lv_max() const { return util_lv_ ? util_lv_->lv_max() : 0; }
  int get_exp_need(int in_lv) const { return util_lv_ ? util_lv_->get_exp_need(in_lv) : 0; }

 private:
  trainer_mgr() : util_lv_(std::make_unique<util_lv>()) {}
  std::unique_ptr<util_lv> util_lv_;
};

}  // namespace ns_trainer
