/*
 * Determines where canvases sit, how large they are, in which order they draw, and which groups
 * and masks affect an object. An enabled canvas enters a global list, takes its scaler's factor
 * and fits itself to the screen or its camera; sorted() later filters and orders that list.
 * Ownership, fading and clipping are found by walking up the parents on each call, with nothing
 * cached, so they follow changes to the hierarchy at once. The screen override, the density and
 * the canvas list are shared by all runtimes in the process.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/core/runtime.h"
#include "engine/render/renderer.h"
#include "engine/ui/component_cast.h"
#include "engine/ui/layout_marks.h"

namespace engine::ui {

// --- screen -------------------------------------------------------------------

namespace {
vec2 g_screen_override{};
float g_dpi = 96.0f;
std::vector<canvas*> g_canvases;

// Disjoint rectangles give a size of zero, not a negative one: spans 0..10 and 20..30 give x = 20
// and width 0.
rect intersect(const rect& a, const rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x_max(), b.x_max()), y1 = std::min(a.y_max(), b.y_max());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
}  // namespace

vec2 screen::size() {
  // Both sides must be positive, so {800, 0} counts as no override.
  if (g_screen_override.x > 0.0f && g_screen_override.y > 0.0f) return g_screen_override;
  if (runtime* rt = runtime::current_or_null()) {
    if (const renderer* r = renderer::find(*rt); r && r->ok() && r->width() > 0 && r->height() > 0)
      return {static_cast<float>(r->width()), static_cast<float>(r->height())};
  }
  return {1280.0f, 720.0f};
}

void screen::set_size(vec2 size) { g_screen_override = size; }
float screen::dpi() { return g_dpi; }
void screen::set_dpi(float dpi) { g_dpi = dpi > 0.0f ? dpi : 96.0f; }

// --- canvas -------------------------------------------------------------------

void canvas::set_world_camera(camera* c) { camera_ = c; }

void canvas::set_scale_factor(float f) {
  // fit_to_screen divides by this factor, so zero, negative and NaN values become 1.
  f = f > 0.0f ? f : 1.0f;
  // Lets canvas_scaler::apply run repeatedly without marking the layout as changed each time.
  if (f == scale_factor_) return;
  scale_factor_ = f;
  // Texts measure themselves at the canvas's scale.
  if (is_active_and_enabled() && is_root_canvas()) layout_marks::canvas_changed(*this);
}

canvas* canvas::of(const game_object& obj) {
  for (const game_object* o = &obj; o; o = o->parent()) {
    if (!(o->kinds() & kind_bits::canvas)) continue;
    for (const auto& c : o->components()) {
      // Disabled or dying canvases are passed over, so objects beneath one belong to the next
      // canvas up.
      if (auto* cv = component_cast<canvas>(c.get()); cv && cv->enabled() && !cv->destroy_pending()) return cv;
    }
  }
  return nullptr;
}

// The answer depends on current state: disabling an outer canvas turns the nested one into a root.
bool canvas::is_root_canvas() const {
  const game_object* p = owner().parent();
  return !p || !canvas::of(*p);
}

canvas* canvas::sorting_canvas() {
  canvas* c = this;
  while (!c->sorts_itself()) {
    // A canvas that does not sort itself is not a root and therefore has a parent object, so the
    // dereference holds.
    canvas* up = canvas::of(*c->owner().parent());
    if (!up) break;
    c = up;
  }
  return c;
}

canvas* canvas::root_canvas() {
  canvas* c = this;
  while (!c->is_root_canvas()) c = canvas::of(*c->owner().parent());
  return c;
}

rect canvas::pixel_rect() const {
  if (uses_camera()) return camera_->pixel_rect();
  const vec2 s = screen::size();
  return {0.0f, 0.0f, s.x, s.y};
}

vec2 canvas::screen_to_world(vec2 p) const {
  // The root decides for nested canvases, whose own mode and camera are ignored here. The cast is
  // needed because root_canvas() is not const; nothing is modified.
  const canvas* root = const_cast<canvas*>(this)->root_canvas();
  if (!root->uses_camera()) return p;
  return root->camera_->screen_to_world_point({p.x, p.y, 0.0f}).xy();
}

vec2 canvas::world_to_screen(vec2 p) const {
  const canvas* root = const_cast<canvas*>(this)->root_canvas();
  if (!root->uses_camera()) return p;
  return root->camera_->world_to_screen_point({p.x, p.y, 0.0f}).xy();
}

void canvas::fit_to_screen() {
  if (!is_root_canvas()) return;
  rect_transform* rt = ensure_rect_transform(owner());
  const rect pr = pixel_rect();
  const float sf = scale_factor_;
  // An overlay canvas lives in screen points; a camera canvas sits on the
  // camera's view, one canvas unit being sf pixels of the camera's target.
  vec2 centre = pr.center();
  float world_scale = sf;
  float rotation = 0.0f;
  if (uses_camera()) {
    centre = camera_->screen_to_world_point({centre.x, centre.y, 0.0f}).xy();
    world_scale = sf * camera_->units_per_pixel();
    rotation = camera_->transform().rotation();
  }
  const game_object* parent = owner().parent();
  // The rectangle is positioned relative to the parent object, so the world centre is converted to
  // the parent's space first.
  if (parent) centre = parent->transform().world_to_local().apply(centre);
  // Size and scale cancel out: 1920x1080 pixels at a factor of 1.5 give a 1280x720 canvas, which
  // the scale of 1.5 brings back to the full screen.
  const vec2 size{pr.w / sf, pr.h / sf};
  const vec2 zero{0.0f, 0.0f}, half{0.5f, 0.5f};
  // This runs every frame, so the setters are called only when something differs.
  if (rt->anchor_min() != zero || rt->anchor_max() != zero || rt->pivot() != half ||
      rt->anchored_position() != centre || rt->size_delta() != size) {
    rt->set(zero, zero, half, centre, size);
  }
  node_transform& tf = transform();
  vec3 want{world_scale, world_scale, 1.0f};
  if (parent) {
    const vec3 ps = parent->transform().lossy_scale();
    // Dividing by the parent's scale cancels it: a wanted 1.5 under a parent scaled by 2 becomes
    // 0.75. If the parent's scale is zero on either axis, the undivided value stays.
    if (ps.x != 0.0f && ps.y != 0.0f) want = {world_scale / ps.x, world_scale / ps.y, 1.0f};
    rotation -= parent->transform().rotation();
  }
  const vec3 sc = tf.local_scale();
  if (sc.x != want.x || sc.y != want.y) tf.set_local_scale({want.x, want.y, sc.z});
  if (tf.local_rotation() != rotation) tf.set_local_rotation(rotation);
}

void canvas::awake() { ensure_rect_transform(owner()); }

void canvas::on_enable() {
  if (std::find(g_canvases.begin(), g_canvases.end(), this) == g_canvases.end()) g_canvases.push_back(this);
  // The factor must be set before fitting, which divides the pixel size by it.
  if (auto* sc = owner().get_component<canvas_scaler>()) sc->apply();
  fit_to_screen();
  // The layout pass did not reach this canvas while it was off.
  layout_marks::canvas_changed(*this);
}

// The list holds raw pointers, so a canvas has to leave it before it dies. Erasing an absent entry
// does nothing, which lets on_destroy call this a second time.
void canvas::on_disable() { g_canvases.erase(std::remove(g_canvases.begin(), g_canvases.end(), this), g_canvases.end()); }
void canvas::on_destroy() { on_disable(); }

const std::vector<canvas*>& canvas::all() { return g_canvases; }

bool canvas::draws_before(const canvas* a, const canvas* b) {
  // Mirrors the renderer: every camera's pass (ascending depth, then camera
  // creation) before the overlay pass; inside a pass the sort key.
  auto key = [](const canvas* c) {
    const bool overlay = !c->uses_camera();
    const float cam_depth = overlay ? 0.0f : c->camera_->depth;
    const std::uint32_t cam_serial = overlay ? 0u : c->camera_->serial();
    const sort_key k = c->default_sort_key();
    // The overlay flag leads, so a camera canvas with order 100 still precedes an overlay canvas
    // with order 0. Depth is negated: the greater depth draws first, and the serial settles ties.
    return std::make_tuple(overlay ? 1 : 0, cam_depth, cam_serial, k.layer_order, k.order, -k.depth, k.serial);
  };
  return key(a) < key(b);
}

std::vector<canvas*> canvas::sorted(const runtime* rt) {
  std::vector<canvas*> out;
  for (canvas* c : g_canvases) {
    if (rt && &c->rt() != rt) continue;
    // Canvases that draw inline with a parent are left out, since the parent's entry covers them.
    if (c->is_active_and_enabled() && c->sorts_itself()) out.push_back(c);
  }
  std::stable_sort(out.begin(), out.end(), [](const canvas* a, const canvas* b) { return draws_before(a, b); });
  return out;
}

// --- canvas_scaler ------------------------------------------------------------

float canvas_scaler::compute_scale(vec2 s) const {
  switch (ui_scale_mode) {
    case scale_mode::constant_pixel_size:
      return scale_factor > 0.0f ? scale_factor : 1.0f;
    case scale_mode::constant_physical_size:
      return screen::dpi() / (default_dpi > 0.0f ? default_dpi : 96.0f);
    case scale_mode::scale_with_screen_size:
      break;
  }
  // Keeps zero and negative ratios away from the logarithms below.
  if (reference_resolution.x <= 0.0f || reference_resolution.y <= 0.0f || s.x <= 0.0f || s.y <= 0.0f) return 1.0f;
  const float sx = s.x / reference_resolution.x, sy = s.y / reference_resolution.y;
  switch (match_mode) {
    // For a reference of 800x600 on a 1600x900 screen, sx is 2 and sy 1.5. Expand picks 1.5, so
    // the canvas is at least the reference size on both axes; shrink picks 2, so it is at most
    // that size.
    case screen_match_mode::expand:
      return std::min(sx, sy);
    case screen_match_mode::shrink:
      return std::max(sx, sy);
    case screen_match_mode::match_width_or_height:
      break;
  }
  // Blend in log space so that doubling one axis and halving the other
  // balance out at a match of 0.5.
  const float m = clamp01(match_width_or_height);
  const float lw = std::log2(sx), lh = std::log2(sy);
  // With the same ratios and a match of 0.5 this gives sqrt(2 * 1.5), about 1.73.
  return std::exp2(lw + (lh - lw) * m);
}

void canvas_scaler::apply() {
  canvas* cv = owner().get_component<canvas>();
  if (!cv || !cv->is_root_canvas()) return;
  cv->set_scale_factor(compute_scale(cv->pixel_rect().size()));
}

// --- canvas_group -------------------------------------------------------------

namespace {
// Visits the enabled groups from the object itself upwards, nearest first.
template <class F>
void walk_groups(const game_object& obj, F&& f) {
  for (const game_object* o = &obj; o; o = o->parent()) {
    if (!(o->kinds() & kind_bits::canvas_group)) continue;
    bool stop = false;
    for (const auto& c : o->components()) {
      auto* g = component_cast<canvas_group>(c.get());
      if (!g || !g->enabled() || g->destroy_pending()) continue;
      f(*g);
      // The flag is read after the call and the loop goes on, so this group and others on the same
      // object still count; only the objects above are skipped.
      if (g->ignore_parent_groups) stop = true;
    }
    if (stop) return;
  }
}
}  // namespace

float canvas_group::alpha_of(const game_object& obj) {
  float a = 1.0f;
  walk_groups(obj, [&](const canvas_group& g) { a *= clamp01(g.alpha); });
  return a;
}

bool canvas_group::interactable_of(const game_object& obj) {
  bool on = true;
  walk_groups(obj, [&](const canvas_group& g) { on = on && g.interactable; });
  return on;
}

bool canvas_group::blocks_raycasts_of(const game_object& obj) {
  bool on = true;
  walk_groups(obj, [&](const canvas_group& g) { on = on && g.blocks_raycasts; });
  return on;
}

// --- rect_mask ----------------------------------------------------------------

rect rect_mask::screen_clip() const {
  bool clipped = false;
  // Recursion through clip_for gathers the enclosing masks: it finds the nearest one above, whose
  // own screen_clip() looks further up.
  rect outer = owner().parent() ? clip_for(*owner().parent(), &clipped) : rect{};
  const rect_transform* rt = rect_of(&owner());
  if (!rt) return outer;
  rect lr = rt->local_rect();
  lr.x += padding_left;
  lr.y += padding_bottom;
  // Padding wider than the rectangle leaves an empty clip, not a negative width.
  lr.w = std::max(0.0f, lr.w - padding_left - padding_right);
  lr.h = std::max(0.0f, lr.h - padding_bottom - padding_top);
  const mat2d& m = owner().transform().local_to_world();
  const canvas* cv = canvas::of(owner());
  // All four corners are transformed because the object may be rotated. The clip is their upright
  // bounding box, so a 100x100 square turned by 45 degrees clips to about 141x141.
  vec2 pts[4] = {{lr.x, lr.y}, {lr.x, lr.y_max()}, {lr.x_max(), lr.y_max()}, {lr.x_max(), lr.y}};
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (auto& p : pts) {
    vec2 s = m.apply(p);
    if (cv) s = cv->world_to_screen(s);
    x0 = std::min(x0, s.x);
    y0 = std::min(y0, s.y);
    x1 = std::max(x1, s.x);
    y1 = std::max(y1, s.y);
  }
  const rect mine{x0, y0, x1 - x0, y1 - y0};
  // When no mask lies above, outer carries no clip and must not be intersected.
  return clipped ? intersect(outer, mine) : mine;
}

rect rect_mask::clip_for(const game_object& obj, bool* clipped) {
  for (const game_object* o = &obj; o; o = o->parent()) {
    // The search starts at obj itself, so a mask also clips graphics on its own object.
    if (auto* m = o->get_component<rect_mask>(); m && m->enabled()) {
      if (clipped) *clipped = true;
      return m->screen_clip();
    }
  }
  if (clipped) *clipped = false;
  return {};
}

}  // namespace engine::ui
