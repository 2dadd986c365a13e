/*
 * Declares the seam through which the language select asks its question.
 */
#include "game/ui/lang_select/restart_questions.h"

#include "game/core/seam/seam.h"

CM_DECLARE_SEAM(ns_lang_select::restart_questions)
