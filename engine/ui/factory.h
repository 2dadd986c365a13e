// Builders for interface elements made in code: each creates an object
// under a parent with a rect_transform placed by anchors and returns the
// main component. Positions and sizes are in canvas units.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace engine::ui::factory {

struct placement {
  anchor_preset anchors = anchor_preset::middle_center;
  vec2 position{};  // anchored position
  vec2 size{100.0f, 40.0f};  // size delta (for stretched axes: the margin)
  // Pivot; by default the anchor point of the preset (centre for stretched axes).
  bool pivot_on_anchor = true;
};

// Sets an element's anchors, pivot, position and size from a placement.
void apply(rect_transform& r, const placement& p);

// A root screen-overlay canvas scaled from a reference resolution.
canvas* make_canvas(runtime& rt, const std::string& name, vec2 reference = {1280.0f, 720.0f}, float match = 0.5f,
                    int sort_order = 0);
// An empty element.
rect_transform* make_rect(game_object& parent, const std::string& name, const placement& p);
image* make_image(game_object& parent, const std::string& name, const placement& p,
                  std::shared_ptr<const sprite> spr = nullptr, engine::color col = engine::color::white(),
                  image_type type = image_type::simple);
text* make_text(game_object& parent, const std::string& name, const placement& p, const std::string& content,
                float font_size = 20.0f, engine::color col = engine::color::black(),
                text_anchor align = text_anchor::middle_center, const std::string& language = {});
// A sliced rounded button with a centred label (the label is the child "label").
button* make_button(game_object& parent, const std::string& name, const placement& p, const std::string& label,
                    engine::color bg = {0.25f, 0.5f, 0.95f, 1.0f}, engine::color fg = engine::color::white(),
                    float font_size = 20.0f, const std::string& language = {});
// A box with a checkmark and a label to its right.
toggle* make_toggle(game_object& parent, const std::string& name, const placement& p, const std::string& label,
                    bool on = false, float font_size = 20.0f, const std::string& language = {});
// Track, fill and round handle.
slider* make_slider(game_object& parent, const std::string& name, const placement& p, float min = 0.0f,
                    float max = 1.0f, float value = 0.5f, engine::color fill = {0.25f, 0.5f, 0.95f, 1.0f});
// A masked vertical list: returns the scroll rect; its content has a
// vertical layout group and a content size fitter, so children stack.
scroll_rect* make_scroll_list(game_object& parent, const std::string& name, const placement& p, float spacing = 6.0f,
                              float padding = 8.0f);
input_field* make_input_field(game_object& parent, const std::string& name, const placement& p,
                              const std::string& placeholder, float font_size = 20.0f, const std::string& language = {});
dropdown* make_dropdown(game_object& parent, const std::string& name, const placement& p,
                        const std::vector<std::string>& options, float font_size = 20.0f,
                        const std::string& language = {});

}  // namespace engine::ui::factory
