/*
 * Sets up the seam that saved_store::save asks for save_questions.
 */
#include "game/core/records/save_questions.h"

#include "game/core/seam/seam.h"

CM_DECLARE_SEAM(ns_save_data::save_questions)
