/*
 * Builds the one hook table on first use, with nothing installed.
 */
#include "game/core/hooks.h"

core_hooks& core_hooks::instance() {
  static core_hooks inst;
  return inst;
}
