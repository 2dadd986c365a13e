/*
 * Declares the camera_size_questions seam, leaving its header free of seam.h.
 */
#include "game/ui/services/camera_questions.h"

#include "game/core/seam/seam.h"

CM_DECLARE_SEAM(ns_ui::camera_size_questions)
