/*
 * Emits the seam definition for text_cache_questions, declared in its header.
 */
#include "game/core/lang/text_cache_questions.h"

#include "game/core/seam/seam.h"

CM_DECLARE_SEAM(ns_lang::text_cache_questions)
