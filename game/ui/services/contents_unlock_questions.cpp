/*
 * Declares the seam that carries contents_unlock_questions between asker and answerer.
 */
#include "game/ui/services/contents_unlock_questions.h"

#include "game/core/seam/seam.h"

CM_DECLARE_SEAM(ns_ui::contents_unlock_questions)
