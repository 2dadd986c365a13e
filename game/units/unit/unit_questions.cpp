// The seams the units ask of the battle and the effects above them.
#include "game/core/seam/seam.h"
#include "game/units/unit/battle_field_questions.h"
#include "game/units/unit/battle_side_questions.h"
#include "game/units/unit/unit_effect_questions.h"

CM_DECLARE_SEAM(ns_unit::unit_effect_questions)
CM_DECLARE_SEAM(ns_unit::battle_side_questions)
CM_DECLARE_SEAM(ns_unit::battle_field_questions)
