/*
 * Builds skinned interface parts from atlas sprites and registered templates. button rests on the
 * other helpers: panel loads the face and chooses how it is drawn, text adds the label, and sprite
 * fetches the pressed and disabled faces. Sprites are looked up by name through the current
 * runtime, and one that can't be loaded comes back as null instead of stopping the build.
 */
#include "game/ui/skin/skin.h"

#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/ui/font/font_apply.h"

namespace ns_skin {

namespace {
std::shared_ptr<const engine::sprite> load_sprite(const std::string& in_path) {
  // Sprites come from the current runtime's resources, so without a runtime there is nothing to
  // load from and the result is null.
  engine::runtime* rt = engine::runtime::current_or_null();
  if (!rt) return nullptr;
  auto r = rt->resources().load<engine::sprite>(in_path);
  return r ? r.asset : nullptr;
}
}  // namespace

std::shared_ptr<const engine::sprite> sprite(const std::string& in_name) { return load_sprite("atlas/common_new/" + in_name); }
std::shared_ptr<const engine::sprite> bg_sprite(const std::string& in_name) { return load_sprite("atlas/bg/" + in_name); }

placement full() { return {engine::ui::anchor_preset::stretch_all, {0.0f, 0.0f}, {0.0f, 0.0f}, true}; }

engine::game_object* place_template(engine::game_object& in_parent, const std::string& in_path, engine::vec2 in_anchor,
                                    engine::vec2 in_position) {
  engine::runtime& rt = in_parent.rt();
  // A path without a template gives null, so callers must check the result before using it.
  if (!rt.templates().has(in_path)) return nullptr;
  engine::game_object* obj = rt.instantiate(in_path, &in_parent);
  if (!obj) return nullptr;
  if (auto* r = engine::ui::rect_of(obj)) {
    // Both anchors are the same point, so the rect keeps its own size when the parent is resized,
    // and in_position is the offset from that point.
    r->set_anchors(in_anchor, in_anchor);
    r->set_anchored_position(in_position);
  }
  return obj;
}

engine::ui::text* text(engine::game_object& in_parent, const std::string& in_name, const placement& in_p,
                       const std::string& in_content, float in_size, engine::color in_color,
                       engine::ui::text_anchor in_align) {
  engine::ui::text* t = engine::ui::factory::make_text(in_parent, in_name, in_p, in_content, in_size, in_color, in_align);
  // Text takes no pointer hits, so a click on a button's label reaches the button face beneath it.
  t->raycast_target = false;
  t->owner().add_component<lib_font::font_auto>();
  return t;
}

engine::ui::image* panel(engine::game_object& in_parent, const std::string& in_name, const placement& in_p,
                         const std::string& in_sprite, engine::color in_color) {
  auto spr = sprite(in_sprite);
  // Only a sprite with a border is sliced, which keeps its corners unstretched at any size. A
  // missing sprite falls to simple and leaves a plain rect in in_color.
  const bool sliced = spr && spr->border().any();
  return engine::ui::factory::make_image(in_parent, in_name, in_p, spr, in_color,
                                         sliced ? engine::ui::image_type::sliced : engine::ui::image_type::simple);
}

engine::ui::button* button(engine::game_object& in_parent, const std::string& in_name, const placement& in_p,
                           const std::string& in_colour, const std::string& in_label, float in_size) {
  // The colour is part of the sprite name: "green" loads atlas/common_new/btn_green_normal here,
  // and the _pressed and _disabled faces below. A new colour needs all three sprites.
  engine::ui::image* img = panel(in_parent, in_name, in_p, "btn_" + in_colour + "_normal");
  auto* b = img->owner().add_component<engine::ui::button>();
  // The sprite swap acts on the target graphic, so this has to be the image that shows the normal
  // face.
  b->set_target_graphic(img);
  b->transition = engine::ui::transition_kind::sprite_swap;
  b->sprites.pressed_sprite = sprite("btn_" + in_colour + "_pressed");
  b->sprites.disabled_sprite = sprite("btn_" + in_colour + "_disabled");
  // White on the pale faces reads only with a dark rim, as on every skin button.
  engine::ui::text* label = text(img->owner(), "label", full(), in_label, in_size, engine::color::white());
  label->set_style(engine::ui::font_style::bold);
  label->owner().add_component<engine::ui::outline>()->set_effect_color({ink.r, ink.g, ink.b, 0.8f});
  return b;
}

}  // namespace ns_skin
