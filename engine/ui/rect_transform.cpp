/*
 * Turns anchors, pivot, anchored position and size delta into a rectangle around the pivot and a
 * local position inside the parent's rectangle. The setters first take in an outside move of the
 * transform, then change the fields and go through changed(), which places the element and its
 * stale descendants at once. Attaching, reparenting and destruction refresh the rectangles down
 * the tree straight away but leave the placing to marks in layout_marks. Two flags steer the walk:
 * stale_ on an element that needs placing, stale_below_ on its ancestors.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout_marks.h"

namespace engine::ui {

namespace {
float comp(vec2 v, int i) { return i == 0 ? v.x : v.y; }
void set_comp(vec2& v, int i, float f) { (i == 0 ? v.x : v.y) = f; }
}  // namespace

rect_transform* rect_of(const game_object* obj) { return obj ? obj->get_component<rect_transform>() : nullptr; }

rect_transform* ensure_rect_transform(game_object& obj) {
  if (auto* rt = obj.get_component<rect_transform>()) return rt;
  return obj.add_component<rect_transform>();
}

// Clears the watcher only while it is still this element, so one installed by another component
// stays.
rect_transform::~rect_transform() {
  if (transform().watcher() == this) transform().set_watcher(nullptr);
}

void rect_transform::on_attached() {
  transform().set_watcher(this);
  mark_stale();
  // The children's rectangles now refer to this one.
  refresh_child_rects();
  layout_marks::replace(*this, true);
}

void rect_transform::awake() { apply(); }

void rect_transform::on_enable() { layout_marks::inputs_changed(owner()); }
void rect_transform::on_disable() { layout_marks::inputs_changed(owner()); }

void rect_transform::on_parent_changed() {
  refresh_rects();
  layout_marks::replace(*this, true);
  layout_marks::inputs_changed(owner());
}

void rect_transform::on_children_changed() { layout_marks::inputs_changed(owner()); }

void rect_transform::on_destroy_pending() {
  if (transform().watcher() == this) transform().set_watcher(nullptr);
  // The children's rectangles no longer refer to this one.
  const game_object& o = owner();
  for (std::size_t i = 0; i < o.child_count(); ++i) {
    if (rect_transform* c = rect_of(o.child(i))) {
      c->refresh_rects();
      layout_marks::replace(*c, true);
    }
  }
  layout_marks::inputs_changed(owner());
}

// Only the direct parent counts. A plain object between two elements cuts the chain, and the lower
// one then works with an empty parent rectangle.
rect_transform* rect_transform::parent_rect_transform() const { return rect_of(owner().parent()); }

rect rect_transform::parent_rect() const {
  if (const rect_transform* p = parent_rect_transform()) return p->local_rect();
  return {};
}

// The rectangle is in the element's own space with the pivot at the origin: width 100 and pivot x
// 0.25 give x from -25 to 75.
rect rect_transform::compute_rect() const {
  const rect pr = parent_rect();
  const float w = pr.w * (anchor_max_.x - anchor_min_.x) + size_delta_.x;
  const float h = pr.h * (anchor_max_.y - anchor_min_.y) + size_delta_.y;
  return {-pivot_.x * w, -pivot_.y * h, w, h};
}

// Updates sizes without moving anything; the stale mark leaves the position to a later place().
// The new rectangle is stored before the children are visited, because theirs are computed from
// it.
void rect_transform::refresh_rects() {
  rect_ = compute_rect();
  rect_valid_ = true;
  mark_stale();
  // Its size may be new: its own layout reads that.
  layout_marks::inputs_changed(owner());
  refresh_child_rects();
}

void rect_transform::refresh_child_rects() {
  const game_object& o = owner();
  for (std::size_t i = 0; i < o.child_count(); ++i)
    if (rect_transform* c = rect_of(o.child(i))) c->refresh_rects();
}

void rect_transform::on_local_position_set() {
  // While place() writes the position there is nothing to note. Before the first placement there
  // is no placed_ to compare with, so the element is just marked for placing.
  if (placing_ || !placed_valid_) {
    if (!placing_) {
      mark_stale();
      layout_marks::replace(*this, false);
    }
    return;
  }
  const vec3 lp = transform().local_position();
  if (lp.x == placed_.x && lp.y == placed_.y) return;
  mark_stale();
  layout_marks::replace(*this, false);
  layout_marks::placement_changed(owner());
}

// Adds an outside move to the anchored position. With placed_ at (10, 5) and the transform now at
// (14, 5), anchored_position_ grows by (4, 0). Moving placed_ along keeps a second call from
// adding it again.
void rect_transform::absorb_external_move() const {
  if (!placed_valid_) return;
  const vec3 lp = const_cast<rect_transform*>(this)->transform().local_position();
  if (lp.x != placed_.x || lp.y != placed_.y) {
    anchored_position_ += vec2{lp.x, lp.y} - placed_;
    placed_ = {lp.x, lp.y};
  }
}

vec2 rect_transform::anchored_position() const {
  absorb_external_move();
  return anchored_position_;
}

void rect_transform::place() {
  // Must come before the position is written, or an outside move would be overwritten and lost.
  absorb_external_move();
  const rect pr = parent_rect();
  // The reference point lies between the anchors at the pivot's fraction. A parent with x -100 and
  // width 200, anchors 0 and 1 and pivot 0.5 gives -100 + 200 * 0.5 = 0.
  const vec2 ref{pr.x + pr.w * (anchor_min_.x + (anchor_max_.x - anchor_min_.x) * pivot_.x),
                 pr.y + pr.h * (anchor_min_.y + (anchor_max_.y - anchor_min_.y) * pivot_.y)};
  const vec2 pos = ref + anchored_position_;
  node_transform& tf = transform();
  const vec3 lp = tf.local_position();
  if (lp.x != pos.x || lp.y != pos.y) {
    // The flag makes on_local_position_set() ignore this write, which would otherwise mark the
    // element stale again. The transform's z is kept.
    placing_ = true;
    tf.set_local_position({pos.x, pos.y, lp.z});
    placing_ = false;
  }
  placed_ = pos;
  placed_valid_ = true;
  const float w = pr.w * (anchor_max_.x - anchor_min_.x) + size_delta_.x;
  const float h = pr.h * (anchor_max_.y - anchor_min_.y) + size_delta_.y;
  const rect made{-pivot_.x * w, -pivot_.y * h, w, h};
  if (!rect_valid_ || !(made.x == rect_.x && made.y == rect_.y && made.w == rect_.w && made.h == rect_.h)) {
    // The children were placed in the rectangle this one replaces.
    const game_object& o = owner();
    for (std::size_t i = 0; i < o.child_count(); ++i)
      if (rect_transform* c = rect_of(o.child(i))) c->mark_stale();
  }
  rect_ = made;
  rect_valid_ = true;
  stale_ = false;
  // Compared with the size at the last placement, not with rect_, since refresh_rects() may
  // already have stored the new size there.
  if (w != last_size_.x || h != last_size_.y) {
    last_size_ = {w, h};
    ++size_version_;
    layout_marks::inputs_changed(owner());
  }
}

// Places the whole subtree whether stale or not, parents first because children are placed inside
// the parent's rectangle.
void rect_transform::apply() {
  place();
  const game_object& o = owner();
  for (std::size_t i = 0; i < o.child_count(); ++i) {
    if (rect_transform* c = rect_of(o.child(i))) c->apply();
  }
  stale_below_ = false;
}

void rect_transform::apply_changed() {
  place();
  // Tested after place(), which can itself set the flag by marking the children stale when the
  // rectangle changes.
  if (!stale_below_) return;
  const game_object& o = owner();
  for (std::size_t i = 0; i < o.child_count(); ++i) {
    rect_transform* c = rect_of(o.child(i));
    if (c && (c->stale_ || c->stale_below_)) c->apply_changed();
  }
  stale_below_ = false;
}

// The climb stops at the first ancestor already flagged, as those above it were flagged along with
// it. This holds only while a walk clears stale_below_ after visiting the children.
void rect_transform::mark_stale() {
  stale_ = true;
  for (rect_transform* p = parent_rect_transform(); p && !p->stale_below_; p = p->parent_rect_transform())
    p->stale_below_ = true;
}

// Setters take `before` after absorbing outside moves, so the comparison sees just their own edit.
// Setting an equal value leaves no placement mark.
void rect_transform::changed(const values& before) {
  apply_changed();
  // A change of size has been marked by placing; the rest matters to the
  // parent's group alone.
  if (!(current() == before)) layout_marks::placement_changed(owner());
}

// Distance of the lower left corner from the minimum anchor: anchored x 10, width 100 and pivot
// 0.5 give 10 - 50 = -40.
vec2 rect_transform::offset_min() const {
  return anchored_position() - vec2::scale(size_delta_, pivot_);
}

vec2 rect_transform::offset_max() const {
  return anchored_position() + vec2::scale(size_delta_, vec2{1.0f - pivot_.x, 1.0f - pivot_.y});
}

void rect_transform::set_anchor_min(vec2 v) {
  absorb_external_move();
  const values before = current();
  anchor_min_ = v;
  changed(before);
}

void rect_transform::set_anchor_max(vec2 v) {
  absorb_external_move();
  const values before = current();
  anchor_max_ = v;
  changed(before);
}

// Both anchors change before the single placement, so no layout is done with one new and one old
// anchor.
void rect_transform::set_anchors(vec2 min, vec2 max) {
  absorb_external_move();
  const values before = current();
  anchor_min_ = min;
  anchor_max_ = max;
  changed(before);
}

void rect_transform::set_pivot(vec2 v) {
  absorb_external_move();
  const values before = current();
  pivot_ = v;
  changed(before);
}

void rect_transform::set_anchored_position(vec2 v) {
  // Without this, place() would find the outside move later and add it on top of the value set
  // here.
  absorb_external_move();
  const values before = current();
  anchored_position_ = v;
  changed(before);
}

void rect_transform::set_size_delta(vec2 v) {
  absorb_external_move();
  const values before = current();
  size_delta_ = v;
  changed(before);
}

void rect_transform::set_offset_min(vec2 v) {
  absorb_external_move();
  const values before = current();
  const vec2 d = v - offset_min();
  size_delta_ -= d;
  // Shifting by (1 - pivot) of the change holds the opposite edge still. From position 0, width
  // 100 and pivot 0.5, moving the minimum from -50 to -30 gives width 80 and position 10, so the
  // maximum stays 50.
  anchored_position_ += vec2::scale(d, vec2{1.0f - pivot_.x, 1.0f - pivot_.y});
  changed(before);
}

void rect_transform::set_offset_max(vec2 v) {
  absorb_external_move();
  const values before = current();
  const vec2 d = v - offset_max();
  size_delta_ += d;
  // The mirror case: the position moves by the pivot's share of the growth, which leaves
  // offset_min() unchanged.
  anchored_position_ += vec2::scale(d, pivot_);
  changed(before);
}

void rect_transform::set(vec2 amin, vec2 amax, vec2 piv, vec2 pos, vec2 sd) {
  absorb_external_move();
  const values before = current();
  anchor_min_ = amin;
  anchor_max_ = amax;
  pivot_ = piv;
  anchored_position_ = pos;
  size_delta_ = sd;
  changed(before);
}

void rect_transform::preset_anchors(anchor_preset p, vec2& min, vec2& max) {
  // Column (x) and row (y) of the preset; -1 marks a stretched axis.
  float x = 0.0f, y = 0.0f;
  // These flags select the stretched axes, whose anchors become 0 and 1; x or y is not used for
  // such an axis.
  bool sx = false, sy = false;
  switch (p) {
    case anchor_preset::top_left: x = 0.0f; y = 1.0f; break;
    case anchor_preset::top_center: x = 0.5f; y = 1.0f; break;
    case anchor_preset::top_right: x = 1.0f; y = 1.0f; break;
    case anchor_preset::middle_left: x = 0.0f; y = 0.5f; break;
    case anchor_preset::middle_center: x = 0.5f; y = 0.5f; break;
    case anchor_preset::middle_right: x = 1.0f; y = 0.5f; break;
    case anchor_preset::bottom_left: x = 0.0f; y = 0.0f; break;
    case anchor_preset::bottom_center: x = 0.5f; y = 0.0f; break;
    case anchor_preset::bottom_right: x = 1.0f; y = 0.0f; break;
    case anchor_preset::top_stretch: sx = true; y = 1.0f; break;
    case anchor_preset::middle_stretch: sx = true; y = 0.5f; break;
    case anchor_preset::bottom_stretch: sx = true; y = 0.0f; break;
    case anchor_preset::stretch_left: sy = true; x = 0.0f; break;
    case anchor_preset::stretch_center: sy = true; x = 0.5f; break;
    case anchor_preset::stretch_right: sy = true; x = 1.0f; break;
    case anchor_preset::stretch_all: sx = sy = true; break;
  }
  min = {sx ? 0.0f : x, sy ? 0.0f : y};
  max = {sx ? 1.0f : x, sy ? 1.0f : y};
}

void rect_transform::set_anchor_preset(anchor_preset p, bool set_pivot_too, bool set_position_too) {
  absorb_external_move();
  const values before = current();
  vec2 amin, amax;
  preset_anchors(p, amin, amax);
  const rect pr = parent_rect();
  // Current edges in the parent's local space, so that the element keeps its
  // place while its anchors move.
  const vec2 omin = offset_min(), omax = offset_max();
  const vec2 edge_min{pr.x + pr.w * anchor_min_.x + omin.x, pr.y + pr.h * anchor_min_.y + omin.y};
  const vec2 edge_max{pr.x + pr.w * anchor_max_.x + omax.x, pr.y + pr.h * anchor_max_.y + omax.y};

  vec2 piv = pivot_;
  if (set_pivot_too) {
    // A fixed axis takes its anchor as pivot and a stretched one takes the middle, so top_stretch
    // gives (0.5, 1).
    piv = {amin.x == amax.x ? amin.x : 0.5f, amin.y == amax.y ? amin.y : 0.5f};
  }
  // The same edges measured from the new anchor points, so changing the anchors alone does not
  // move the element.
  vec2 nmin{edge_min.x - (pr.x + pr.w * amin.x), edge_min.y - (pr.y + pr.h * amin.y)};
  vec2 nmax{edge_max.x - (pr.x + pr.w * amax.x), edge_max.y - (pr.y + pr.h * amax.y)};
  if (set_position_too) {
    for (int a = 0; a < 2; ++a) {
      const float size = comp(edge_max, a) - comp(edge_min, a);
      // A stretched axis gets zero offsets and fills the parent. On a fixed one, size 80 and pivot
      // 1 give offsets -80 and 0, hence size delta 80 and anchored position 0.
      if (comp(amin, a) != comp(amax, a)) {
        set_comp(nmin, a, 0.0f);
        set_comp(nmax, a, 0.0f);
      } else {
        // Fixed axis: keep the size, put the pivot onto the anchor.
        set_comp(nmin, a, -size * comp(piv, a));
        set_comp(nmax, a, size * (1.0f - comp(piv, a)));
      }
    }
  }
  // Fields are written last, since the edges above are worked out from the old anchors, pivot and
  // size.
  anchor_min_ = amin;
  anchor_max_ = amax;
  pivot_ = piv;
  size_delta_ = nmax - nmin;
  anchored_position_ = nmin + vec2::scale(size_delta_, piv);
  changed(before);
}

void rect_transform::set_size_with_current_anchors(axis a, float size) {
  absorb_external_move();
  const values before = current();
  const int i = static_cast<int>(a);
  const rect pr = parent_rect();
  // Takes off the part of the size that the anchors already supply. In a parent 200 wide with
  // anchors 0.25 and 0.75, a size of 150 needs a delta of 150 - 100 = 50.
  set_comp(size_delta_, i, size - comp(pr.size(), i) * (comp(anchor_max_, i) - comp(anchor_min_, i)));
  changed(before);
}

void rect_transform::set_inset_and_size_from_parent_edge(edge e, float inset, float size) {
  absorb_external_move();
  const values before = current();
  const int i = (e == edge::top || e == edge::bottom) ? 1 : 0;
  const bool end = (e == edge::top || e == edge::right);
  const float anchor = end ? 1.0f : 0.0f;
  set_comp(anchor_min_, i, anchor);
  set_comp(anchor_max_, i, anchor);
  set_comp(size_delta_, i, size);
  const float p = comp(pivot_, i);
  // Insets count inwards, so they are negative at the top and right. Top inset 10, size 40 and
  // pivot 0.5 give -10 - 20 = -30, which puts the upper edge 10 below the parent's.
  set_comp(anchored_position_, i, end ? -inset - size * (1.0f - p) : inset + size * p);
  changed(before);
}

std::array<vec2, 4> rect_transform::local_corners() const {
  const rect r = local_rect();
  return {vec2{r.x, r.y}, vec2{r.x, r.y_max()}, vec2{r.x_max(), r.y_max()}, vec2{r.x_max(), r.y}};
}

std::array<vec2, 4> rect_transform::world_corners() const {
  auto c = local_corners();
  const mat2d& m = owner().transform().local_to_world();
  for (auto& p : c) p = m.apply(p);
  return c;
}

// The axis-aligned box around the four corners, larger than the element when it is rotated: a
// square of side 10 turned by 45 degrees gives about 14.1 each way.
rect rect_transform::world_rect() const {
  const auto c = world_corners();
  float x0 = c[0].x, y0 = c[0].y, x1 = c[0].x, y1 = c[0].y;
  for (const auto& p : c) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool screen_point_to_local_point_in_rectangle(const rect_transform& rt, vec2 screen_point, vec2& local) {
  const canvas* cv = canvas::of(rt.owner());
  // An element without a canvas has its screen point taken as a world point.
  const vec2 world = cv ? cv->screen_to_world(screen_point) : screen_point;
  const mat2d inv = rt.owner().transform().world_to_local();
  const mat2d& m = rt.owner().transform().local_to_world();
  // A zero determinant, as from a zero scale, means the element is flattened and has no inverse.
  // `local` is then left untouched.
  if (m.a * m.d - m.b * m.c == 0.0f) return false;
  local = inv.apply(world);
  return true;
}

bool rectangle_contains_screen_point(const rect_transform& rt, vec2 screen_point) {
  vec2 local;
  if (!screen_point_to_local_point_in_rectangle(rt, screen_point, local)) return false;
  const rect r = rt.local_rect();
  // All four edges count as inside, so a point on the shared edge of two touching elements is in
  // both.
  return local.x >= r.x && local.x <= r.x_max() && local.y >= r.y && local.y <= r.y_max();
}

}  // namespace engine::ui
