/*
 * Expands CM_DECLARE_SEAM for account_screen_questions, whose default virtual answers return
 * false.
 */
#include "game/net_save/account_screens/account_screen_questions.h"

#include "game/core/seam/seam.h"

CM_DECLARE_SEAM(ns_account::account_screen_questions)
