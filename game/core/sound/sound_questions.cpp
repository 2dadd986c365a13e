/*
 * Registers the sound questions as a seam during static initialisation.
 */
#include "game/core/sound/sound_questions.h"

#include "game/core/seam/seam.h"

CM_DECLARE_SEAM(ns_sound::sound_questions)
