/*
 * Sets up trainer_anchor_questions as a seam by way of the macro.
 */
#include "game/ui/bg/trainer_anchor_questions.h"

#include "game/core/seam/seam.h"

CM_DECLARE_SEAM(ns_bg::trainer_anchor_questions)
