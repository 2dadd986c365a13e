// The matchup widgets drawn with the interface skin: builders for screens
// that place them, and the matchup popup's templates (registered under the
// paths of the popup table).
#pragma once

#include "engine/ui/factory.h"
#include "game/battle/property_view/property_widgets.h"

namespace engine {
class runtime;
}

namespace ns_property::view {

using placement = engine::ui::factory::placement;

// A type icon; with `in_is_clickable` a click shows the type's name.
obj_property* make_obj_property(engine::game_object& in_parent, const placement& in_p, bool in_is_clickable = true);
// The four grade icons stacked in one place; a click explains the grade.
obj_advantage* make_obj_advantage(engine::game_object& in_parent, const placement& in_p, bool in_is_clickable = true);
// A skin button that opens the matchup table.
btn_matchup* make_btn_matchup(engine::game_object& in_parent, const placement& in_p, bool in_is_battle);
// A skin button that hands the matchup advice to the talk bubble.
btn_matchup_advice_ghost* make_btn_matchup_advice(engine::game_object& in_parent, const placement& in_p);

void register_templates(engine::runtime& rt);

}  // namespace ns_property::view
