/*
 * Reads and writes the capsule count through game_info_mgr and keeps no copy, so each change goes
 * through set_count, which stores first and then raises refresh.
 */
#include "game/battle/capsule/capsule_info_mgr.h"

#include "game/battle/capsule/capsule_mgr.h"
#include "game/core/game_info_mgr.h"

namespace ns_capsule {

capsule_info_mgr& capsule_info_mgr::instance() {
  static capsule_info_mgr inst;
  return inst;
}

int capsule_info_mgr::count() const { return game_info_mgr::instance().capsule_count(); }

void capsule_info_mgr::set_count(int in_count) {
  game_info_mgr::instance().set_capsule_count(in_count);
  dispatch_refresh();
}

bool capsule_info_mgr::dispatch_refresh() { return capsule_mgr::instance().dispatch_refresh(); }

bool capsule_info_mgr::reset() {
  set_count(capsule_enum::COUNT_DEFAULT);
  return true;
}

bool capsule_info_mgr::use_capsule() {
  const int n = count();
  // Stopping at zero keeps the count from going negative, and no refresh is raised.
  if (n <= 0) return false;
  set_count(n - 1);
  return true;
}

}  // namespace ns_capsule
