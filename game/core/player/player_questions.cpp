/*
 * Passes player_questions to the seam macro at global scope, outside ns_player.
 */
#include "game/core/player/player_questions.h"

#include "game/core/seam/seam.h"

CM_DECLARE_SEAM(ns_player::player_questions)
