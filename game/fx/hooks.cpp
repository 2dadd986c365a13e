#include "game/fx/hooks.h"

#include "game/core/hooks.h"
#include "game/fx/camera/camera_mgr.h"

namespace ns_fx {

void install_hooks() {
  auto& h = core_hooks::instance();
  h.camera_stop_shake = [] { ns_camera::camera_mgr::instance().stop_shake(); };
  h.camera_re_init = [] { ns_camera::camera_mgr::instance().re_init(); };
}

}  // namespace ns_fx
