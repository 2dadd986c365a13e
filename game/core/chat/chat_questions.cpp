/*
 * Declares the seam through which the chat questions are asked.
 */
#include "game/core/chat/chat_questions.h"

#include "game/core/seam/seam.h"

CM_DECLARE_SEAM(ns_chat::chat_questions)
