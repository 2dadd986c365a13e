#include "game/economy/hooks.h"

#include "game/core/hooks.h"
#include "game/economy/trophy/trophy_mgr.h"

namespace ns_economy {

void install_hooks() {
  core_hooks::instance().reset_trophy_pick = [] {
    auto& trophies = ns_trophy::trophy_mgr::instance();
    trophies.is_pick_ing = false;
    trophies.is_pick_ani_ing = false;
  };
}

}  // namespace ns_economy
