#include "game/ui/setup/ui_services.h"

#include "game/core/enums/scene_enum.h"
#include "game/core/hooks.h"

namespace ns_ui {

services& get_services() {
  static services s;
  return s;
}

bool services::call_is_sleep_ing() const {
  if (is_sleep_ing) return is_sleep_ing();
  const auto& h = core_hooks::instance();
  return h.is_battle_sleep_ing && h.is_battle_sleep_ing();
}

void services::call_restart_into_init() const {
  if (restart_into_init) {
    restart_into_init();
    return;
  }
  const auto& h = core_hooks::instance();
  if (h.change_scene) h.change_scene(ns_scene::scene_enum::index::INIT, true, true, true, false);
}

}  // namespace ns_ui
