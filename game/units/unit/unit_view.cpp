/*
 * Keeps one shared set of hooks, created on first use and replaced whole by install().
 */
#include "game/units/unit/unit_view.h"

namespace ns_unit {

unit_view_hooks& unit_view_hooks::get() {
  static unit_view_hooks hooks;
  return hooks;
}

void unit_view_hooks::install(unit_view_hooks in_hooks) { get() = std::move(in_hooks); }

}  // namespace ns_unit
