/*
 * Answers the sleep and restart requests from the installed function first, then from the matching
 * core hook; with neither set, sleep reads false and restart does nothing.
 */
#include "game/ui/ui_services.h"

#include "game/core/hooks.h"

ui_services& ui_services::instance() {
  static ui_services inst;
  return inst;
}

bool ui_services::call_is_sleep_ing() const {
  if (is_sleep_ing) return is_sleep_ing();
  const auto& h = core_hooks::instance();
  return h.is_battle_sleep_ing && h.is_battle_sleep_ing();
}

void ui_services::call_restart_into_init() const {
  if (restart_into_init) {
    restart_into_init();
    return;
  }
  const auto& h = core_hooks::instance();
  if (h.change_scene) h.change_scene(ns_scene::scene_enum::index::INIT, true, true, true, false);
}
