#include "game/economy/trophy/trophy_mgr.h"

namespace ns_trophy {

trophy_mgr& trophy_mgr::instance() {
  static trophy_mgr inst;
  return inst;
}

}  // namespace ns_trophy
