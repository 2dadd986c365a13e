#include "game/scenes/raycast/ui_raycast_mgr.h"

namespace ns_raycast {

ui_raycast_mgr& ui_raycast_mgr::instance() {
  static ui_raycast_mgr inst;
  return inst;
}

// TODO(input): collect the scene's canvases with ray casters and the event
// system once the interface toolkit provides them; until then there are none.
bool ui_raycast_mgr::reset() { return false; }

}  // namespace ns_raycast
