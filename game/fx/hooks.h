// What the core and the units ask of the effects: the camera and the charge
// effect of a creature type.
#pragma once

namespace ns_fx {

// Installs this subsystem's side of the core hooks (game/core/hooks.h) and
// of the units' effects and looks (game/units/unit/unit_effect_questions.h,
// unit_look_questions.h).
// Start-up calls it once; calling it again installs the same hooks.
void install_hooks();
// The units' effects (part of install_hooks).
void install_unit_hooks();

}  // namespace ns_fx
