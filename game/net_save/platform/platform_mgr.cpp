#include "game/net_save/platform/platform_mgr.h"

#include "game/core/game_mgr.h"

namespace ns_platform {

platform_mgr& platform_mgr::instance() {
  static platform_mgr inst;
  return inst;
}

bool platform_mgr::is_mobile() const { return game_mgr::instance().is_mobile(); }

// TODO(sign-in): the name of the current platform type once sign-in exists;
// a guest has none.
std::string platform_mgr::str_current_platform_name() const { return {}; }

}  // namespace ns_platform
