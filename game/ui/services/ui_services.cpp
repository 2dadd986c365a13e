/*
 * Keeps one services object, built on the first call and shared afterwards.
 */
#include "game/ui/services/ui_services.h"

namespace ns_ui {

services& get_services() {
  static services s;
  return s;
}

}  // namespace ns_ui
