/*
 * Hands both question classes to the seam macro, at global scope.
 */
#include "game/core/network/game_connect_questions.h"

#include "game/core/seam/seam.h"

CM_DECLARE_SEAM(ns_network::game_channel_questions)
CM_DECLARE_SEAM(ns_network::reset_questions)
