/*
 * Applies the seam macro to the goods_questions interface and nothing more.
 */
#include "game/core/goods/goods_questions.h"

#include "game/core/seam/seam.h"

CM_DECLARE_SEAM(ns_goods::goods_questions)
