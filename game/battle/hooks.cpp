#include "game/battle/hooks.h"

#include "game/battle/battle_mgr.h"
#include "game/core/hooks.h"

namespace ns_battle {

void install_hooks() {
  core_hooks::instance().is_battle_sleep_ing = [] { return battle_mgr::instance().is_sleep_ing(); };
}

}  // namespace ns_battle
