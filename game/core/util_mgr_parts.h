// The operation groups of the general utility singleton, each in the folder
// of its topic: interface object helpers (scene_helpers), number and text
// formatting (text) and random ranges (random). util_mgr derives from all three:
//   class util_mgr : public util_mgr_ui, public util_mgr_format, public util_mgr_random
#pragma once

#include "game/core/text/util_mgr_format.h"
#include "game/core/random/util_mgr_random.h"
#include "game/core/scene_helpers/util_mgr_ui.h"
