// The plain widgets both tool screens are built from: a tab of a tab row, a
// label, a button and a text input, in the interface skin.
#pragma once

#include <string>

#include "engine/ui/factory.h"

namespace ns_tools {

using engine::ui::factory::placement;

// A tab (tab_button2) named in_name, the in_index-th of in_count across its
// parent.
engine::game_object& make_tab(engine::game_object& in_parent, const std::string& in_name, int in_index, int in_count);
engine::ui::text* make_label(engine::game_object& in_parent, const std::string& in_name, const placement& in_p,
                             const std::string& in_text, float in_size = 22.0f,
                             engine::ui::text_anchor in_align = engine::ui::text_anchor::upper_left);
engine::ui::button* make_button(engine::game_object& in_parent, const std::string& in_name, const placement& in_p,
                                const std::string& in_label);
engine::ui::input_field* make_input(engine::game_object& in_parent, const std::string& in_name, const placement& in_p,
                                    const std::string& in_placeholder);

}  // namespace ns_tools
