/*
 * Declares the popup_particle_questions seam apart from the interface's own header.
 */
#include "game/ui/services/popup_particle_questions.h"

#include "game/core/seam/seam.h"

CM_DECLARE_SEAM(ns_ui::popup_particle_questions)
