// Parts of a screen built in code: the popup layers every game scene has,
// and for a screen that opens without the login (the sample screens, the
// tools) the camera and canvas in the window's layout, the backdrop and
// title, and a grid of buttons each calling one operation of the screen.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/factory.h"
#include "game/ui/templates/popup_templates.h"

namespace ns_ui::screen {

struct screen_root {
  engine::game_object* root = nullptr;
  bool portrait = false;
};

// Makes sure of a main camera and the event system and clears the popup
// manager: what every screen opened without the login needs first.
void prepare_screen(engine::runtime& rt);

// Prepares the screen as above, loads the common pictures (a sample opens
// without the login) and makes the canvas `in_name` in the window's layout
// (720x1280 when the window is taller than wide, else 1280x720) over a plain
// backdrop.
screen_root make_screen_root(engine::runtime& rt, const char* in_name);

// The bold title along the top, its text from the language table.
engine::ui::text* make_title(engine::game_object& in_root, const char* in_key, float in_inset_x, float in_size);

// The line near the bottom where a screen reports what a popup answered.
engine::ui::text* make_result_line(engine::game_object& in_root, float in_bottom);

// The popup layers of a game scene, back to front, each a full-screen rect
// tagged with its name so the popup manager finds it.
void make_popup_layers(engine::game_object& in_root);

// The text of a language key.
std::string lang_text(const char* in_key);

// One button of a grid: its name, text key, skin and the screen's operation.
template <class S>
struct grid_button {
  const char* name;
  const char* key;
  const char* kind;
  void (S::*on_click)();
};

// A rect at `in_p` laying its children out `in_columns` to a row.
engine::game_object& make_grid(engine::game_object& in_root, const engine::ui::factory::placement& in_p,
                               engine::vec2 in_cell, engine::vec2 in_spacing, int in_columns);

// The buttons in the grid, in order, each bound to `in_screen`.
template <class S>
std::vector<engine::ui::button*> add_grid_buttons(engine::game_object& in_grid, S* in_screen,
                                                  std::span<const grid_button<S>> in_buttons, float in_font) {
  std::vector<engine::ui::button*> out;
  for (const grid_button<S>& e : in_buttons) {
    auto* b = skin::make_button(in_grid, e.name, {}, e.kind, lang_text(e.key), in_font);
    parts::bind(b, in_screen, e.on_click);
    out.push_back(b);
  }
  return out;
}

}  // namespace ns_ui::screen
