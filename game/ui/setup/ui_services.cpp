/*
 * Holds the one services object and answers whether the sleep screen is on.
 */
#include "game/ui/setup/ui_services.h"

#include "game/core/hooks.h"

namespace ns_ui {

services& get_services() {
  static services s;
  return s;
}

// is_sleep_ing decides alone when set; otherwise the core hook is asked, and without either the
// answer is false.
bool services::call_is_sleep_ing() const {
  if (is_sleep_ing) return is_sleep_ing();
  const auto& h = core_hooks::instance();
  return h.is_battle_sleep_ing && h.is_battle_sleep_ing();
}

}  // namespace ns_ui
