#include "game/collection/hooks.h"

#include "game/collection/trainer/trainer_info.h"
#include "game/core/hooks.h"

namespace ns_collection {

void install_hooks() {
  core_hooks::instance().trainer_exp = [] { return ns_trainer::trainer_info_mgr_my::instance().exp(); };
}

}  // namespace ns_collection
