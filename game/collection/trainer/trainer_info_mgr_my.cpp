#include "game/collection/trainer/trainer_info_mgr_my.h"

namespace ns_trainer {

trainer_info_mgr_my& trainer_info_mgr_my::instance() {
  static trainer_info_mgr_my inst;
  return inst;
}

// TODO(trainer): the stored trainer's experience once the record exists.
int trainer_info_mgr_my::exp() const { return -1; }

}  // namespace ns_trainer
