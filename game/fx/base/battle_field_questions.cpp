/*
 * Expands the seam macro for the questions effects ask the battle.
 */
#include "game/fx/base/battle_field_questions.h"

#include "game/core/seam/seam.h"

CM_DECLARE_SEAM(ns_fx::battle_field_questions)
