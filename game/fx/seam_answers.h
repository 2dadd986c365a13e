// What the core and the units ask of the effects: the camera and the charge
// effect of a creature type.
#pragma once

namespace ns_fx {

// Answers the core's camera questions, the popups' particle layer and the
// units' effects and looks (game/units/unit/unit_effect_questions.h,
// unit_look_questions.h).
// Start-up calls it once; calling it again installs the same answers.
void install_answers();
// The units' effects (part of install_answers).
void install_unit_effect_answers();

}  // namespace ns_fx
