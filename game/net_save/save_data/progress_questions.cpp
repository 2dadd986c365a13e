/*
 * Passes progress_questions to the seam macro, fully qualified outside any namespace.
 */
#include "game/net_save/save_data/progress_questions.h"

#include "game/core/seam/seam.h"

CM_DECLARE_SEAM(ns_net_save::progress_questions)
