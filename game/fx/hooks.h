// What the core and the units ask of the effects: the camera and the charge
// effect of a creature type.
#pragma once

namespace ns_fx {

// Installs this subsystem's side of the core hooks (game/core/hooks.h) and
// of the units' presentation hooks (game/units/unit/unit_fx_hooks.h).
// Start-up calls it once; calling it again installs the same hooks.
void install_hooks();
void install_unit_hooks();

}  // namespace ns_fx
