/*
 * Hands the session questions to the seam macro, at global scope.
 */
#include "game/core/network/session_questions.h"

#include "game/core/seam/seam.h"

CM_DECLARE_SEAM(ns_network::session_questions)
