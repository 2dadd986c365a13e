/*
 * Registers the layout questions as a seam during static initialisation.
 */
#include "game/core/settings/layout_questions.h"

#include "game/core/seam/seam.h"

CM_DECLARE_SEAM(ns_setting::layout_questions)
