/*
 * Declares the seam through which the camera questions are asked.
 */
#include "game/core/camera/camera_questions.h"

#include "game/core/seam/seam.h"

CM_DECLARE_SEAM(ns_camera::camera_questions)
