#include "game/ui/ui_services.h"

ui_services& ui_services::instance() {
  static ui_services inst;
  return inst;
}
