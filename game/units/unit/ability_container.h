// The ability container lives with the other ability records.
#pragma once

#include "game/units/ability/ability_container.h"
