/*
 * Fills the callback slots of the core, the interface services and the units with functions that
 * pass each call on to the camera or effect manager.
 */
#include "game/fx/hooks.h"

#include "game/core/hooks.h"
#include "game/fx/camera/camera_mgr.h"
#include "game/fx/effect/effect_mgr.h"
#include "game/ui/services/ui_services.h"
#include "game/units/unit/unit_fx_hooks.h"

namespace ns_fx {

void install_hooks() {
  auto& h = core_hooks::instance();
  // The lambdas capture nothing and fetch the manager when called, so installing them asks for no
  // manager yet and stores no pointer to one.
  h.camera_stop_shake = [] { ns_camera::camera_mgr::instance().stop_shake(); };
  h.camera_re_init = [] { ns_camera::camera_mgr::instance().re_init(); };
  // A popup that opens stops the camera's moves.
  ns_ui::get_services().camera_stop_tween = [] { ns_camera::camera_mgr::instance().stop_tween(); };
  install_unit_hooks();
}

void install_unit_hooks() {
  auto& h = ns_unit::unit_fx_hooks::get();
  h.camera_shake = [](float in_amount, float in_time, int in_vibrato, float in_delay) {
    return ns_camera::camera_mgr::instance().shake(in_amount, in_time, in_vibrato, in_delay);
  };
  h.make_effect_charge = [](engine::game_object* in_parent, int in_property) {
    return ns_effect::effect_mgr::instance().make_effect_charge(in_parent, in_property);
  };
}

}  // namespace ns_fx
