/*
 * Keeps a list of all live cameras, picks the main one, and converts points between world, screen
 * and viewport space. The conversions share pixel_rect() and one pixels-per-unit scale, so they
 * stay each other's inverse as long as the view has a size. Screen points have y going up from the
 * bottom of the target, while world_to_pixel_matrix() has y going down from the top.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/render/renderer.h"

namespace engine {

namespace {
std::vector<camera*>& camera_list() {
  static std::vector<camera*> v;
  return v;
}
std::uint32_t next_camera_serial = 1;
}  // namespace

camera::camera() : serial_(next_camera_serial++) {
  auto& v = camera_list();
  slot_ = v.size();
  v.push_back(this);
}

camera::~camera() {
  auto& v = camera_list();
  if (slot_ < v.size() && v[slot_] == this) {
    // The last camera fills the gap, so removal needs no search, but list order changes:
    // destroying A in [A, B, C] leaves [C, B] with C's slot now 0.
    v[slot_] = v.back();
    v[slot_]->slot_ = slot_;
    v.pop_back();
  }
}

const std::vector<camera*>& camera::all() { return camera_list(); }

camera* camera::main(const runtime& rt) {
  camera* tagged = nullptr;
  camera* lowest = nullptr;
  for (camera* c : camera_list()) {
    if (!c->is_active_and_enabled() || &c->rt() != &rt) continue;
    // Ties go to the lower serial, meaning the camera created first, because list order is not
    // stable. A tagged camera wins even when it draws to a texture; the untagged fallback must
    // have none.
    if (c->owner().compare_tag("MainCamera") && (!tagged || c->serial_ < tagged->serial_)) tagged = c;
    if (!c->target_texture &&
        (!lowest || c->depth < lowest->depth || (c->depth == lowest->depth && c->serial_ < lowest->serial_)))
      lowest = c;
  }
  return tagged ? tagged : lowest;
}

vec2 camera::target_size() const {
  if (target_texture)
    return {static_cast<float>(target_texture->width()), static_cast<float>(target_texture->height())};
  if (const renderer* r = renderer::find(rt()))
    return {static_cast<float>(r->width()), static_cast<float>(r->height())};
  return {1280.0f, 720.0f};
}

rect camera::pixel_rect() const {
  const vec2 t = target_size();
  return {viewport.x * t.x, viewport.y * t.y, viewport.w * t.x, viewport.h * t.y};
}

float camera::aspect() const {
  const rect p = pixel_rect();
  return p.h > 0.0f ? p.w / p.h : 1.0f;
}

float camera::units_per_pixel() const {
  const rect p = pixel_rect();
  // orthographic_size is half the view's height in world units: size 5 on 720 pixels gives 10 /
  // 720, about 0.014.
  return p.h > 0.0f ? 2.0f * orthographic_size / p.h : 0.0f;
}

namespace {
// World -> camera-local (camera at origin, unrotated).
mat2d world_to_camera(const camera& c) {
  const node_transform& t = c.transform();
  const vec2 p = t.position().xy();
  // Scale is fixed at 1, so scaling the camera's node does not zoom the view.
  return (mat2d::trs(p, t.rotation(), {1.0f, 1.0f})).inverse();
}
float pixels_per_unit(const camera& c) {
  const rect p = c.pixel_rect();
  return c.orthographic_size > 0.0f ? p.h / (2.0f * c.orthographic_size) : 0.0f;
}
}  // namespace

mat2d camera::world_to_pixel_matrix() const {
  const rect p = pixel_rect();
  const float s = pixels_per_unit(*this);
  const float h = target_size().y;
  mat2d m;
  m.a = s;
  m.d = -s;
  m.tx = p.x + p.w * 0.5f;
  // The centre's height is measured from the top here. With a full 1280x720 view and size 5 the
  // scale is 72, so a point one unit above an unrotated camera lands at (640, 288);
  // world_to_screen_point() gives (640, 432).
  m.ty = h - (p.y + p.h * 0.5f);
  return m * world_to_camera(*this);
}

vec3 camera::world_to_screen_point(vec3 world) const {
  const rect p = pixel_rect();
  const float s = pixels_per_unit(*this);
  const vec2 c = world_to_camera(*this).apply(world.xy());
  return {p.x + p.w * 0.5f + c.x * s, p.y + p.h * 0.5f + c.y * s, world.z};
}

vec3 camera::screen_to_world_point(vec3 screen) const {
  const rect p = pixel_rect();
  const float s = pixels_per_unit(*this);
  // A view with no height or no positive size would divide by zero, so every screen point maps to
  // the camera's position.
  if (s == 0.0f) return {transform().position().xy(), screen.z};
  const vec2 c{(screen.x - (p.x + p.w * 0.5f)) / s, (screen.y - (p.y + p.h * 0.5f)) / s};
  const node_transform& t = transform();
  return {mat2d::trs(t.position().xy(), t.rotation(), {1.0f, 1.0f}).apply(c), screen.z};
}

vec3 camera::screen_to_viewport_point(vec3 screen) const {
  const rect p = pixel_rect();
  return {p.w != 0.0f ? (screen.x - p.x) / p.w : 0.0f, p.h != 0.0f ? (screen.y - p.y) / p.h : 0.0f, screen.z};
}

vec3 camera::viewport_to_screen_point(vec3 v) const {
  const rect p = pixel_rect();
  return {p.x + v.x * p.w, p.y + v.y * p.h, v.z};
}

vec3 camera::world_to_viewport_point(vec3 world) const {
  return screen_to_viewport_point(world_to_screen_point(world));
}

vec3 camera::viewport_to_world_point(vec3 v) const { return screen_to_world_point(viewport_to_screen_point(v)); }

rect camera::world_view_bounds() const {
  // All four corners are needed because the camera may be rotated; the result is the upright box
  // around them, which can be larger than the view itself.
  const vec3 corners[4] = {viewport_to_world_point({0, 0, 0}), viewport_to_world_point({1, 0, 0}),
                           viewport_to_world_point({1, 1, 0}), viewport_to_world_point({0, 1, 0})};
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (const vec3& c : corners) {
    x0 = std::min(x0, c.x);
    x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y);
    y1 = std::max(y1, c.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
