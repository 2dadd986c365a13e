// The pet widgets drawn with the interface skin, for the screens that use
// them: each builder makes the widget under a parent at a placement and
// answers its component, set up and initialised.
#pragma once

#include "engine/ui/factory.h"
#include "game/collection/pet_view/pet_widgets.h"

namespace engine {
class runtime;
}

namespace ns_pet::view {

using placement = engine::ui::factory::placement;

// The stat row template (a stat_item on its root, 44 high, stretching to
// its parent's width).
inline constexpr const char* STAT_ITEM_PATH = "prefab/ui/pet/stat/stat_item";
inline constexpr float STAT_ROW_HEIGHT = 44.0f;

void register_templates(engine::runtime& rt);

// A framed stat table (title "STAT" and five rows), about 300 high.
stat_list* make_stat_list(engine::game_object& in_parent, const placement& in_p);
// A portrait frame holding the side's battle pet, clickable.
obj_icon* make_obj_icon(engine::game_object& in_parent, const placement& in_p, team_type in_team);
// A titled text block for the maze chapters.
appear_info* make_appear_info(engine::game_object& in_parent, const placement& in_p);

}  // namespace ns_pet::view
