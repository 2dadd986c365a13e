/*
 * Reads and writes interface rectangles through one instance that holds no state. Overloads taking
 * a game object or node first resolve it to its rectangle; a missing one then gives zeros, false
 * or nothing. The corner, centre and world rectangle getters build on a single four-corner read.
 * calc_pos_using_root differs from the other calculations: it temporarily rewrites the anchors of
 * the rectangles it climbs through, so it needs mutable access.
 */
#include "game/core/scene_helpers/util_rect_transform.h"

using engine::vec2;
using engine::vec3;

util_rect_transform& util_rect_transform::instance() {
  static util_rect_transform inst;
  return inst;
}

util_rect_transform::rect_transform* util_rect_transform::get_rect_transform(const engine::game_object* o) const {
  // An object that is not alive counts as null, and the overloads taking an object or node inherit
  // this check from here.
  if (!o || !o->alive()) return nullptr;
  return engine::ui::rect_of(o);
}

util_rect_transform::rect_transform* util_rect_transform::get_rect_transform(const engine::node_transform* t) const {
  return t ? get_rect_transform(&t->owner()) : nullptr;
}

vec2 util_rect_transform::calc_pos_anchored(const rect_transform* r) const { return r ? r->anchored_position() : vec2{}; }

vec2 util_rect_transform::calc_pos_anchored(const rect_transform* r, vec2 s) const {
  // One bad axis zeroes both: (100, 50) over scale (2, 0.5) gives (50, 100), but over (2, 0) gives
  // (0, 0).
  if (!r || s.x <= 0.0f || s.y <= 0.0f) return {};
  const vec2 p = r->anchored_position();
  return {p.x / s.x, p.y / s.y};
}

vec2 util_rect_transform::calc_size(const rect_transform* r) const {
  if (!r) return {};
  const vec2 size = r->size();
  // Only the element's own scale counts, not that of its parents; a negative scale gives a
  // negative size.
  const vec3 scale = r->transform().local_scale();
  return {size.x * scale.x, size.y * scale.y};
}

vec2 util_rect_transform::calc_size(const engine::game_object* o) const { return calc_size(get_rect_transform(o)); }

bool util_rect_transform::set_pos_ui(engine::game_object* o, vec2 p) const { return set_pos_ui(get_rect_transform(o), p); }

bool util_rect_transform::set_pos_ui(rect_transform* r, vec2 p) const {
  if (!r) return false;
  r->set_anchored_position(p);
  return true;
}

bool util_rect_transform::set_size(engine::game_object* o, float w, float h) const {
  return set_size(get_rect_transform(o), w, h);
}

bool util_rect_transform::set_size(rect_transform* r, float w, float h) const {
  if (!r) return false;
  const vec2 current = r->size();
  r->set_size_delta({w <= 0.0f ? current.x : w, h <= 0.0f ? current.y : h});
  return true;
}

bool util_rect_transform::set_left(rect_transform* r, float v) const {
  if (!r) return false;
  // offset_min holds left and bottom together, so y is read back to leave the bottom edge as it
  // was.
  r->set_offset_min({v, r->offset_min().y});
  return true;
}
bool util_rect_transform::set_bottom(rect_transform* r, float v) const {
  if (!r) return false;
  r->set_offset_min({r->offset_min().x, v});
  return true;
}
bool util_rect_transform::set_right(rect_transform* r, float v) const {
  if (!r) return false;
  // Stored with the sign flipped: an inset of 10 becomes an offset_max.x of -10, and get_right
  // negates it back to 10.
  r->set_offset_max({-v, r->offset_max().y});
  return true;
}
bool util_rect_transform::set_top(rect_transform* r, float v) const {
  if (!r) return false;
  r->set_offset_max({r->offset_max().x, -v});
  return true;
}
float util_rect_transform::get_left(const rect_transform* r) const { return r ? r->offset_min().x : 0.0f; }
float util_rect_transform::get_bottom(const rect_transform* r) const { return r ? r->offset_min().y : 0.0f; }
float util_rect_transform::get_right(const rect_transform* r) const { return r ? -r->offset_max().x : 0.0f; }
float util_rect_transform::get_top(const rect_transform* r) const { return r ? -r->offset_max().y : 0.0f; }

std::optional<std::array<vec3, 4>> util_rect_transform::get_world_pos_corner(const rect_transform* r) const {
  if (!r) return std::nullopt;
  const auto c = r->world_corners();
  // The corners carry only x and y, so all four share the z of the transform's position.
  const float z = r->transform().position().z;
  return std::array<vec3, 4>{vec3(c[0], z), vec3(c[1], z), vec3(c[2], z), vec3(c[3], z)};
}

namespace {
// A missing rectangle yields the zero vector, which looks the same as a corner at the origin;
// get_world_pos_corner tells the two apart.
vec3 corner(const std::optional<std::array<vec3, 4>>& c, std::size_t i) { return c ? (*c)[i] : vec3{}; }
}  // namespace

vec3 util_rect_transform::get_world_pos_left_btm(const rect_transform* r) const { return corner(get_world_pos_corner(r), 0); }
vec3 util_rect_transform::get_world_pos_left_top(const rect_transform* r) const { return corner(get_world_pos_corner(r), 1); }
vec3 util_rect_transform::get_world_pos_right_top(const rect_transform* r) const { return corner(get_world_pos_corner(r), 2); }
vec3 util_rect_transform::get_world_pos_right_btm(const rect_transform* r) const { return corner(get_world_pos_corner(r), 3); }

vec3 util_rect_transform::get_world_pos_center(const rect_transform* r) const {
  const auto c = get_world_pos_corner(r);
  if (!c) return {};
  // The midpoint of two opposite corners stays the centre when the rectangle is rotated: (0, 0)
  // and (4, 2) give (2, 1).
  const vec3 bl = (*c)[0], tr = (*c)[2];
  return {(bl.x + tr.x) * 0.5f, (bl.y + tr.y) * 0.5f, bl.z};
}

vec3 util_rect_transform::get_world_pos_center(const engine::game_object* o) const {
  return get_world_pos_center(get_rect_transform(o));
}

engine::rect util_rect_transform::get_world_rect(const engine::game_object* o) const {
  const auto c = get_world_pos_corner(get_rect_transform(o));
  if (!c) return {};
  const vec3 bl = (*c)[0], tr = (*c)[2];
  return {bl.x, bl.y, tr.x - bl.x, tr.y - bl.y};
}

// Climbs from the element towards the root, adding for each level its position against the target
// anchors and the shift to the target pivot. Null gives zero.
vec2 util_rect_transform::calc_pos_using_root(rect_transform* in_rect_transform, vec2 in_target_pivot,
                                              vec2 in_target_anchor_min, vec2 in_target_anchor_max) const {
  vec2 result{};
  if (!in_rect_transform) return result;
  const engine::game_object* root = in_rect_transform->owner().root();
  rect_transform* current = in_rect_transform;
  while (current) {
    engine::game_object* parent = current->owner().parent();
    // A parent without a rectangle ends the climb with the sum so far, so an element at the top
    // yields zero.
    if (!parent || !engine::ui::rect_of(parent)) break;
    // Re-express the anchored position against the target anchors without
    // moving the element, then put everything back.
    const vec3 local = current->transform().local_position();
    const vec2 amin = current->anchor_min(), amax = current->anchor_max();
    current->set_anchors(in_target_anchor_min, in_target_anchor_max);
    current->transform().set_local_position(local);
    result += current->anchored_position();
    // Anchors go back first and the saved local position last, so that position is what finally
    // holds.
    current->set_anchors(amin, amax);
    current->transform().set_local_position(local);
    current->anchored_position();  // absorb the restored position

    const vec2 size = calc_size(current);
    const vec2 pivot = current->pivot();
    // Moves the point from the level's own pivot to the target one: size 200 by 100, pivot (0.5,
    // 0.5) and target (0, 0) add (-100, -50).
    result += vec2{size.x * (in_target_pivot.x - pivot.x), size.y * (in_target_pivot.y - pivot.y)};
    // The level just below the root is the last one added; the root's own position never enters
    // the sum.
    if (parent == root) break;
    current = engine::ui::rect_of(parent);
  }
  return result;
}

vec2 util_rect_transform::calc_pos_using_root(rect_transform* in_rect_transform, vec2 in_target_pivot,
                                              logic::enums::ANCHOR_PRESET in_target_anchor_preset) const {
  return calc_pos_using_root(in_rect_transform, in_target_pivot, logic::enums::get_anchor_min(in_target_anchor_preset),
                             logic::enums::get_anchor_max(in_target_anchor_preset));
}
