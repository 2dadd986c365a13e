/*
 * Creates the single set of battle hooks on first use.
 */
#include "game/battle/battle_hooks.h"


namespace ns_battle {

battle_hooks& battle_hooks::instance() {
  static battle_hooks inst;
  return inst;
}

}  // namespace ns_battle
