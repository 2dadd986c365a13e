/*
 * Applies the seam macro to interface_questions, in this one source file.
 */
#include "game/core/interface/interface_questions.h"

#include "game/core/seam/seam.h"

CM_DECLARE_SEAM(ns_interface::interface_questions)
