/*
 * Declares the seam through which sleep_mode::set_stage asks for the region.
 */
#include "game/ui/sleep_mode/sleep_stage_questions.h"

#include "game/core/seam/seam.h"

CM_DECLARE_SEAM(ns_sleep_mode::sleep_stage_questions)
