// What both tool screens share: their start's window and language steps,
// and the plain widgets they are built from (a tab of a tab row, a label, a
// button and a text input, in the interface skin).
#pragma once

#include <string>

#include "engine/ui/factory.h"

namespace engine {
class runtime;
}

namespace ns_tools {

using engine::ui::factory::placement;

// A desktop window takes the tool's size, not full screen (a headless run
// keeps its surface); the tool runs at the frame rate given.
void set_window(engine::runtime& rt, int in_width, int in_height, int in_frame_rate);
// The Korean base language table and the language assets.
void load_korean_texts();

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
