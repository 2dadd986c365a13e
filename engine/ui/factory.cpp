/*
 * Builds small trees of interface objects in code, from bare rectangles up to sliders, lists and
 * dropdowns. The element builders go through make_object, which creates the child, makes sure it
 * has a rect_transform and places it with apply; the composite ones then nest make_rect,
 * make_image and make_text to form their parts. A control's component sits on its root object and
 * is given pointers to those parts once they exist. Decorative parts have raycast_target switched
 * off, so that pointer hits land on the part meant to take them.
 */
#include "engine/ui/factory.h"

#include "engine/core/runtime.h"
#include "engine/ui/builtin_sprites.h"

namespace engine::ui::factory {

namespace {

// Common first step of the element builders: the placement is applied before any graphic or
// control is added. Pass null for out when only the object is needed.
game_object* make_object(game_object& parent, const std::string& name, const placement& p, rect_transform** out) {
  game_object* obj = parent.rt().create_object(name, &parent);
  rect_transform* rt = ensure_rect_transform(*obj);
  apply(*rt, p);
  if (out) *out = rt;
  return obj;
}

// With both axes stretched, size is a margin, so a zero size and offset make the child cover its
// parent exactly.
placement fill() { return {anchor_preset::stretch_all, {0, 0}, {0, 0}, true}; }

}  // namespace

void apply(rect_transform& r, const placement& p) {
  vec2 amin, amax;
  rect_transform::preset_anchors(p.anchors, amin, amax);
  vec2 piv{0.5f, 0.5f};
  if (p.pivot_on_anchor) {
    // Each axis is judged alone. Where both anchors meet in a point the pivot moves onto it, and a
    // stretched axis keeps the centre. Anchors both at (0, 0.5) give the pivot (0, 0.5), so the
    // element's left edge sits at the given position.
    piv = {amin.x == amax.x ? amin.x : 0.5f, amin.y == amax.y ? amin.y : 0.5f};
  }
  r.set(amin, amax, piv, p.position, p.size);
}

canvas* make_canvas(runtime& rt, const std::string& name, vec2 reference, float match, int sort_order) {
  game_object* obj = rt.create_object(name);
  ensure_rect_transform(*obj);
  auto* scaler = obj->add_component<canvas_scaler>();
  scaler->ui_scale_mode = scale_mode::scale_with_screen_size;
  scaler->reference_resolution = reference;
  scaler->match_width_or_height = match;
  auto* cv = obj->add_component<canvas>();
  cv->set_sort_order(sort_order);
  // The scale is applied only now that its settings are in place and the canvas component exists
  // on the object; the fit to the screen follows it.
  scaler->apply();
  cv->fit_to_screen();
  return cv;
}

rect_transform* make_rect(game_object& parent, const std::string& name, const placement& p) {
  rect_transform* rt = nullptr;
  make_object(parent, name, p, &rt);
  return rt;
}

image* make_image(game_object& parent, const std::string& name, const placement& p, std::shared_ptr<const sprite> spr,
                  engine::color col, image_type type) {
  game_object* obj = make_object(parent, name, p, nullptr);
  auto* img = obj->add_component<image>();
  img->set_sprite(std::move(spr));
  img->set_color(col);
  img->set_type(type);
  return img;
}

text* make_text(game_object& parent, const std::string& name, const placement& p, const std::string& content,
                float font_size, engine::color col, text_anchor align, const std::string& language) {
  game_object* obj = make_object(parent, name, p, nullptr);
  auto* t = obj->add_component<text>();
  t->set_language(language);
  t->set_font_size(font_size);
  t->set_color(col);
  t->set_alignment(align);
  t->set_text(content);
  // Text lets pointer hits pass, so a label does not block the button or field beneath it. A
  // caller that wants text to take hits must switch this back on.
  t->raycast_target = false;
  return t;
}

button* make_button(game_object& parent, const std::string& name, const placement& p, const std::string& label,
                    engine::color bg, engine::color fg, float font_size, const std::string& language) {
  image* img = make_image(parent, name, p, builtin_sprites::rounded_rect(14), bg, image_type::sliced);
  auto* b = img->owner().add_component<button>();
  b->set_target_graphic(img);
  make_text(img->owner(), "label", fill(), label, font_size, fg, text_anchor::middle_center, language);
  return b;
}

toggle* make_toggle(game_object& parent, const std::string& name, const placement& p, const std::string& label,
                    bool on, float font_size, const std::string& language) {
  game_object* obj = make_object(parent, name, p, nullptr);
  obj->add_component<raycast_area>();  // the label is part of the hit area
  // The box is as wide as the toggle is high, so p.size.y has to be a real height. With vertically
  // stretched anchors it would be a margin, and the box would get the wrong size.
  const float box = p.size.y;
  image* bg = make_image(*obj, "background", {anchor_preset::middle_left, {0, 0}, {box, box}, true},
                         builtin_sprites::rounded_rect(8), engine::color::white(), image_type::sliced);
  image* frame = make_image(bg->owner(), "frame", fill(), builtin_sprites::rounded_frame(8, 2),
                            {0.55f, 0.6f, 0.7f, 1.0f}, image_type::sliced);
  frame->raycast_target = false;
  // On a stretched rect the size of -6 is split over both sides, leaving a gap of 3 units around
  // the checkmark.
  image* check = make_image(bg->owner(), "checkmark", {anchor_preset::stretch_all, {0, 0}, {-6, -6}, true},
                            builtin_sprites::check_mark(), {0.2f, 0.45f, 0.9f, 1.0f});
  check->raycast_target = false;
  // The size takes box + 10 off the width, and moving the centre by half of that puts the whole
  // gap on the left. With a box of 40 the label is 50 narrower than the toggle and shifted 25 to
  // the right, so it starts at 50 and ends flush with the right edge.
  make_text(*obj, "label", {anchor_preset::stretch_all, {(box + 10.0f) * 0.5f, 0}, {-(box + 10.0f), 0}, true}, label,
            font_size, {0.15f, 0.15f, 0.2f, 1.0f}, text_anchor::middle_left, language);
  auto* t = obj->add_component<toggle>();
  t->set_target_graphic(bg);
  t->set_check_graphic(check);
  t->set_is_on_without_notify(on);
  return t;
}

slider* make_slider(game_object& parent, const std::string& name, const placement& p, float min, float max,
                    float value, engine::color fill_color) {
  game_object* obj = make_object(parent, name, p, nullptr);
  obj->add_component<raycast_area>();
  // The height also serves as the handle's width, so it must be a real height here too, not a
  // stretch margin.
  const float h = p.size.y;
  // Track, fill area and handle area are all narrowed by h, half at each end, so the handle's
  // centre can reach the ends of the track while the handle stays inside the slider. At 200 by 40
  // the track runs from 20 to 180, and a handle centred at 20 covers 0 to 40.
  image* track = make_image(*obj, "track", {anchor_preset::middle_stretch, {0, 0}, {-h, h * 0.35f}, true},
                            builtin_sprites::rounded_rect(8), {0.82f, 0.85f, 0.9f, 1.0f}, image_type::sliced);
  track->raycast_target = false;
  rect_transform* fill_area = make_rect(*obj, "fill_area", {anchor_preset::middle_stretch, {0, 0}, {-h, h * 0.35f}, true});
  image* fill_img = make_image(fill_area->owner(), "fill", fill(), builtin_sprites::rounded_rect(8), fill_color,
                               image_type::sliced);
  fill_img->raycast_target = false;
  rect_transform* handle_area = make_rect(*obj, "handle_area", {anchor_preset::stretch_all, {0, 0}, {-h, 0}, true});
  // The last placement field is false to keep the pivot at the centre; otherwise the handle's left
  // edge, not its middle, would sit on the anchor.
  image* handle = make_image(handle_area->owner(), "handle", {anchor_preset::middle_left, {0, 0}, {h, 0}, false},
                             builtin_sprites::circle(64), engine::color::white());
  rect_of(&handle->owner())->set_pivot({0.5f, 0.5f});
  rect_of(&handle->owner())->set_anchored_position({0, 0});
  image* ring = make_image(handle->owner(), "ring", fill(), builtin_sprites::circle(64), fill_color);
  // Leaves a coloured disc inside the white handle: for h = 40 it is 18 narrower, so 22 wide.
  rect_of(&ring->owner())->set_size_delta({-h * 0.45f, -h * 0.45f});
  ring->raycast_target = false;
  auto* s = obj->add_component<slider>();
  s->set_target_graphic(handle);
  s->set_fill_rect(rect_of(&fill_img->owner()));
  s->set_handle_rect(rect_of(&handle->owner()));
  // The range goes in before the value, so the value is set against its final limits.
  s->set_min_value(min);
  s->set_max_value(max);
  s->set_value_without_notify(value);
  return s;
}

scroll_rect* make_scroll_list(game_object& parent, const std::string& name, const placement& p, float spacing,
                              float pad) {
  game_object* obj = make_object(parent, name, p, nullptr);
  auto* sr = obj->add_component<scroll_rect>();
  sr->horizontal = false;
  rect_transform* view = make_rect(*obj, "viewport", fill());
  view->owner().add_component<rect_mask>();
  view->owner().add_component<raycast_area>();
  // The content takes the viewport's width and starts with no height; the fitter below gives it
  // the height the layout group prefers. Its pivot lies on the top edge, so it grows downward as
  // children are added.
  rect_transform* content = make_rect(view->owner(), "content", {anchor_preset::top_stretch, {0, 0}, {0, 0}, true});
  auto* vl = content->owner().add_component<vertical_layout_group>();
  vl->spacing = spacing;
  vl->padding = {pad, pad, pad, pad};
  vl->child_force_expand_height = false;
  vl->child_control_height = true;
  auto* fit = content->owner().add_component<content_size_fitter>();
  fit->vertical_fit = content_size_fitter::fit_mode::preferred_size;
  sr->set_viewport(view);
  sr->set_content(content);
  return sr;
}

input_field* make_input_field(game_object& parent, const std::string& name, const placement& p,
                              const std::string& placeholder, float font_size, const std::string& language) {
  image* bg = make_image(parent, name, p, builtin_sprites::rounded_rect(10), engine::color::white(), image_type::sliced);
  image* frame = make_image(bg->owner(), "frame", fill(), builtin_sprites::rounded_frame(10, 2),
                            {0.6f, 0.65f, 0.75f, 1.0f}, image_type::sliced);
  frame->raycast_target = false;
  // Shared by the placeholder and the value, so typed text starts where the hint stood. The
  // margins come to 12 units at each side and 4 above and below.
  const placement inner{anchor_preset::stretch_all, {0, 0}, {-24, -8}, true};
  text* ph = make_text(bg->owner(), "placeholder", inner, placeholder, font_size, {0.55f, 0.57f, 0.62f, 1.0f},
                       text_anchor::middle_left, language);
  ph->set_style(font_style::italic);
  ph->set_horizontal_overflow(horizontal_wrap::overflow);
  text* value = make_text(bg->owner(), "text", inner, "", font_size, {0.1f, 0.1f, 0.15f, 1.0f},
                          text_anchor::middle_left, language);
  value->set_horizontal_overflow(horizontal_wrap::overflow);
  // Both texts overflow instead of wrapping, so this mask is what cuts a long line at the field's
  // edges.
  bg->owner().add_component<rect_mask>();
  auto* f = bg->owner().add_component<input_field>();
  f->set_target_graphic(bg);
  f->set_text_component(value);
  f->set_placeholder(ph);
  return f;
}

dropdown* make_dropdown(game_object& parent, const std::string& name, const placement& p,
                        const std::vector<std::string>& opts, float font_size, const std::string& language) {
  image* bg = make_image(parent, name, p, builtin_sprites::rounded_rect(10), engine::color::white(), image_type::sliced);
  image* frame = make_image(bg->owner(), "frame", fill(), builtin_sprites::rounded_frame(10, 2),
                            {0.6f, 0.65f, 0.75f, 1.0f}, image_type::sliced);
  frame->raycast_target = false;
  // The width is 52 less than the box and the centre moves 14 left, which leaves 26 - 14 = 12
  // units free on the left and 26 + 14 = 40 on the right for the arrow.
  text* caption = make_text(bg->owner(), "caption", {anchor_preset::stretch_all, {-14, 0}, {-52, 0}, true}, "",
                            font_size, {0.1f, 0.1f, 0.15f, 1.0f}, text_anchor::middle_left, language);
  caption->set_horizontal_overflow(horizontal_wrap::overflow);
  // Needs a real height as well. At 40 the arrow is 18 wide and, set 14 in from the right, ends 8
  // units short of the caption.
  const float arrow = p.size.y * 0.45f;
  image* arrow_img = make_image(bg->owner(), "arrow", {anchor_preset::middle_right, {-14, 0}, {arrow, arrow}, true},
                                builtin_sprites::chevron_down(), {0.25f, 0.5f, 0.95f, 1.0f});
  arrow_img->raycast_target = false;
  auto* d = bg->owner().add_component<dropdown>();
  d->language = language;
  d->style.font_size = font_size;
  d->set_target_graphic(bg);
  d->set_caption_text(caption);
  d->add_options(opts);
  return d;
}

}  // namespace engine::ui::factory
