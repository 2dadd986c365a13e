/*
 * Sets up the seam that ability_desc asks for record texts.
 */
#include "game/ui/widget/ability_text_questions.h"

#include "game/core/seam/seam.h"

CM_DECLARE_SEAM(ns_ability_ui::ability_text_questions)
