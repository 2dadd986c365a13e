// The operation groups of the general utility singleton that live in this
// folder: interface object helpers, number and text formatting, and random
// ranges. util_mgr derives from all three:
//   class util_mgr : public util_mgr_ui, public util_mgr_format, public util_mgr_random
#pragma once

#include "game/core/text/util_mgr_format.h"
#include "game/core/random/util_mgr_random.h"
#include "game/core/scene_helpers/util_mgr_ui.h"
