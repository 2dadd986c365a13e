/*
 * Declares the seam through which the economy reaches the mail box.
 */
#include "game/economy/mailbox_questions.h"

#include "game/core/seam/seam.h"

CM_DECLARE_SEAM(ns_economy::mailbox_questions)
