/*
 * Builds the single cooltime_mgr on the first call to instance.
 */
#include "game/battle/cooltime/cooltime.h"

namespace ns_cooltime {

cooltime_mgr& cooltime_mgr::instance() {
  static cooltime_mgr inst;
  return inst;
}

}  // namespace ns_cooltime
