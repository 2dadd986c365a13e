#include "game/battle/battle_mgr.h"

#include "game/ui/popup/popup_mgr.h"

namespace ns_battle {

battle_mgr& battle_mgr::instance() {
  static battle_mgr inst;
  return inst;
}

bool battle_mgr::is_sleep_ing() const {
  return ns_popup::popup_mgr::instance().is_show(ns_popup::popup_enum::index::SLEEP_MODE);
}

}  // namespace ns_battle
