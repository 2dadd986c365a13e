// What the core and the units ask of the effects: the camera, the
// knock-back of a unit and the charge effect of a creature type.
#pragma once

namespace ns_unit {
class unit;
}

namespace ns_fx {

// Installs this subsystem's side of the core hooks (game/core/hooks.h) and
// of the units' presentation hooks (game/units/unit/unit_fx_hooks.h).
// Start-up calls it once; calling it again installs the same hooks.
void install_hooks();
void install_unit_hooks();

// The unit slides in_offset world units straight away from the opposing
// side's base position over 0.5 s (its depth following its height); false
// without a unit, a side, the opposing side's position, or when it stands
// on that position.
bool knock_back_real(ns_unit::unit* in_unit, float in_offset);
constexpr float KNOCK_BACK_DURATION = 0.5f;

}  // namespace ns_fx
