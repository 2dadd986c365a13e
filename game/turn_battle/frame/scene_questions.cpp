/*
 * Sets up the seam through which scene_frame_questions gets its answers.
 */
#include "game/turn_battle/frame/scene_questions.h"

#include "game/core/seam/seam.h"

CM_DECLARE_SEAM(ns_scene::scene_frame_questions)
