/*
 * Declares the tutorial_questions seam, so its header needs no seam.h.
 */
#include "game/ui/services/tutorial_questions.h"

#include "game/core/seam/seam.h"

CM_DECLARE_SEAM(ns_ui::tutorial_questions)
