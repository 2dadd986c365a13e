/*
 * Sizes and places interface elements one axis at a time: sizes are gathered from the leaves up,
 * then rectangles are set from the top down, with the horizontal axis finished before the vertical
 * one starts. layout_pass fits the root canvases to the screen, then either rebuilds them whole or
 * works off a queue of marked objects. Component changes feed that queue through layout_marks,
 * which climbs to the topmost group affected. Flags on the rectangles mirror the queue entries and
 * must be cleared with them. The queue is shared between runtimes; a null runtime pointer selects
 * them all.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <unordered_set>

#include "engine/core/lent_vector.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/component_cast.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_marks.h"

namespace engine::ui {

namespace {

int ax(axis a) { return static_cast<int>(a); }
float comp(vec2 v, axis a) { return a == axis::horizontal ? v.x : v.y; }

// The first match in component order wins; disabled components and those waiting for destruction
// are passed over, as in the passes below.
template <class T>
T* enabled_component(const game_object& o) {
  for (const auto& c : o.components()) {
    if (c->destroy_pending() || !c->enabled()) continue;
    if (auto* t = component_cast<T>(c.get())) return t;
  }
  return nullptr;
}

enum class which { min, preferred, flexible };

// An enabled layout_element overrides everything else on the object, but only for values of zero
// or more; a negative value means unset. Otherwise the largest answer from the object's groups and
// graphics counts. A preferred_width of 100 on the element thus beats a text that wants 240, while
// -1 lets the 240 through.
float layout_property(const rect_transform& rt, axis a, which w) {
  const game_object& o = rt.owner();
  const layout_element* le = enabled_component<layout_element>(o);
  if (le) {
    const bool h = a == axis::horizontal;
    const float v = w == which::min ? (h ? le->min_width : le->min_height)
                    : w == which::preferred ? (h ? le->preferred_width : le->preferred_height)
                                            : (h ? le->flexible_width : le->flexible_height);
    if (v >= 0.0f) return v;
  }
  float best = 0.0f;
  for (const auto& c : o.components()) {
    if (c->destroy_pending() || !c->enabled()) continue;
    if (auto* g = component_cast<layout_group>(c.get())) {
      const float v = w == which::min ? g->total_min(a) : w == which::preferred ? g->total_preferred(a)
                                                                                 : g->total_flexible(a);
      // Graphics are asked for a preferred size only, so without a group or an element the minimum
      // and flexible sizes stay 0.
      best = std::max(best, v);
    } else if (auto* gr = component_cast<graphic>(c.get()); gr && w == which::preferred) {
      best = std::max(best, a == axis::horizontal ? gr->preferred_width() : gr->preferred_height());
    }
  }
  return best;
}

bool ignores_layout(const game_object& o) {
  const layout_element* le = enabled_component<layout_element>(o);
  return le && le->ignore_layout;
}

// Post-order: children's inputs before their parent's.
void calc_pass(game_object& o, axis a) {
  // An inactive object ends the walk for its whole subtree, so groups below it keep the inputs
  // they had.
  if (!o.active_in_hierarchy()) return;
  for (std::size_t i = 0; i < o.child_count(); ++i) calc_pass(*o.child(i), a);
  for (const auto& c : o.components()) {
    if (c->destroy_pending() || !c->enabled()) continue;
    if (auto* g = component_cast<layout_group>(c.get())) g->calculate_input(a);
  }
}

// Pre-order: an element sizes itself (fitter), then places its children.
void set_pass(game_object& o, axis a) {
  if (!o.active_in_hierarchy()) return;
  // Fitters run before groups because a group divides up its own rectangle's size; a fitter
  // resizing it afterwards would leave the children placed for the old size.
  for (const auto& c : o.components()) {
    if (c->destroy_pending() || !c->enabled()) continue;
    if (auto* f = component_cast<content_size_fitter>(c.get())) f->set_layout(a);
  }
  for (const auto& c : o.components()) {
    if (c->destroy_pending() || !c->enabled()) continue;
    if (auto* g = component_cast<layout_group>(c.get())) g->set_layout(a);
  }
  // Children come last: their sizes on this axis were just set by the groups above, and their own
  // groups read them.
  for (std::size_t i = 0; i < o.child_count(); ++i) set_pass(*o.child(i), a);
}

// The order of the four passes matters. Heights may depend on widths: a flexible grid counts its
// rows from the width that the horizontal set_pass has just settled.
void rebuild(game_object& o) {
  calc_pass(o, axis::horizontal);
  set_pass(o, axis::horizontal);
  calc_pass(o, axis::vertical);
  set_pass(o, axis::vertical);
}

}  // namespace

// --- layout_utility ------------------------------------------------------------

float layout_utility::min_size(const rect_transform& rt, axis a) { return layout_property(rt, a, which::min); }

// Keeps preferred from falling below the minimum: min 80 with preferred 50 gives 80.
float layout_utility::preferred_size(const rect_transform& rt, axis a) {
  return std::max(layout_property(rt, a, which::min), layout_property(rt, a, which::preferred));
}

float layout_utility::flexible_size(const rect_transform& rt, axis a) {
  return layout_property(rt, a, which::flexible);
}

// --- layout_group ----------------------------------------------------------------

std::vector<rect_transform*> layout_group::layout_children() const {
  std::vector<rect_transform*> out;
  const game_object& o = owner();
  for (std::size_t i = 0; i < o.child_count(); ++i) {
    game_object* ch = o.child(i);
    // Inactive children, those whose layout_element opts out and those without a rectangle take no
    // part, neither in the sums nor in the placing.
    if (!ch->active_in_hierarchy() || ignores_layout(*ch)) continue;
    if (rect_transform* rt = rect_of(ch)) out.push_back(rt);
  }
  return out;
}

void layout_group::set_input(float min, float preferred, float flexible, axis a) {
  min_[ax(a)] = min;
  preferred_[ax(a)] = preferred;
  flexible_[ax(a)] = flexible;
}

float layout_group::alignment_on_axis(axis a) const {
  const int v = static_cast<int>(child_alignment);
  return a == axis::horizontal ? (v % 3) * 0.5f : (v / 3) * 0.5f;
}

// Distance from the left or top edge to the content, with the spare room split by alignment. At
// width 200, padding 10 on both sides and content 100, the surplus is 80 and centring starts at 10
// + 40 = 50. Content that is too large makes the surplus negative, so centred content sticks out
// on both sides.
float layout_group::start_offset(axis a, float required_without_padding) const {
  const rect_transform* rt = rect_of(&owner());
  const float required = required_without_padding + (a == axis::horizontal ? padding.horizontal() : padding.vertical());
  const float available = rt ? comp(rt->size(), a) : 0.0f;
  const float surplus = available - required;
  return (a == axis::horizontal ? padding.left : padding.top) + surplus * alignment_on_axis(a);
}

// pos is measured inwards from the parent's left or top edge. Vertical anchored positions grow
// upwards from an anchor of 1, hence the minus signs: pos 10, size 40 and pivot 0.5 give -10 - 20
// = -30. If anchor, size and position already match exactly, the rectangle is left untouched.
void layout_group::set_child_along_axis(rect_transform& child, axis a, float pos, float size) {
  const int i = ax(a);
  const float anchor = a == axis::horizontal ? 0.0f : 1.0f;
  const float piv = comp(child.pivot(), a);
  const float want_pos = a == axis::horizontal ? pos + size * piv : -pos - size * (1.0f - piv);
  const vec2 amin = child.anchor_min(), amax = child.anchor_max();
  const vec2 ap = child.anchored_position(), sd = child.size_delta();
  if ((i == 0 ? amin.x : amin.y) == anchor && (i == 0 ? amax.x : amax.y) == anchor &&
      comp(sd, a) == size && comp(ap, a) == want_pos)
    return;
  child.set_inset_and_size_from_parent_edge(a == axis::horizontal ? edge::left : edge::top, pos, size);
}

// Moves the child without resizing it, for groups that do not control the size on this axis.
void layout_group::set_child_along_axis(rect_transform& child, axis a, float pos) {
  set_child_along_axis(child, a, pos, comp(child.size_delta(), a));
}

// --- horizontal / vertical ------------------------------------------------------------

void horizontal_or_vertical_layout_group::child_sizes(rect_transform& child, axis a, float& min, float& preferred,
                                                      float& flexible) const {
  const bool control = a == axis::horizontal ? child_control_width : child_control_height;
  const bool expand = a == axis::horizontal ? child_force_expand_width : child_force_expand_height;
  // A child whose size the group does not control reports its current size as both minimum and
  // preferred, so it neither shrinks nor grows.
  if (!control) {
    min = comp(child.size_delta(), a);
    preferred = min;
    flexible = 0.0f;
  } else {
    min = layout_utility::min_size(child, a);
    preferred = layout_utility::preferred_size(child, a);
    flexible = layout_utility::flexible_size(child, a);
  }
  // Force-expand gives a weight of at least 1, also to children the group does not resize; for
  // those it widens the cell, not the child.
  if (expand) flexible = std::max(flexible, 1.0f);
}

void horizontal_or_vertical_layout_group::calculate_input(axis a) {
  const float pad = a == axis::horizontal ? padding.horizontal() : padding.vertical();
  float tmin = pad, tpref = pad, tflex = 0.0f;
  // True when `a` runs across the group's direction: a vertical group on the horizontal axis, or a
  // horizontal group on the vertical one.
  const bool other = vertical_ ^ (a == axis::vertical);
  auto children = layout_children();
  for (rect_transform* ch : children) {
    float mn, pr, fl;
    child_sizes(*ch, a, mn, pr, fl);
    // Across the direction the largest child decides; along it the children add up.
    if (other) {
      tmin = std::max(mn + pad, tmin);
      tpref = std::max(pr + pad, tpref);
      tflex = std::max(fl, tflex);
    } else {
      tmin += mn + spacing;
      tpref += pr + spacing;
      tflex += fl;
    }
  }
  // The loop adds a gap after every child, so the last one comes off again. Three children of 50
  // with spacing 10 and total padding 20 give 20 + 180 - 10 = 190.
  if (!other && !children.empty()) {
    tmin -= spacing;
    tpref -= spacing;
  }
  tpref = std::max(tmin, tpref);
  set_input(tmin, tpref, tflex, a);
}

// Depends on calculate_input having run for the same axis, since the totals it stored are used to
// share out the room.
void horizontal_or_vertical_layout_group::set_layout(axis a) {
  const rect_transform* self = rect_of(&owner());
  if (!self) return;
  const float size = comp(self->size(), a);
  const bool control = a == axis::horizontal ? child_control_width : child_control_height;
  const float align = alignment_on_axis(a);
  const bool other = vertical_ ^ (a == axis::vertical);
  auto children = layout_children();
  if (reverse_arrangement) std::reverse(children.begin(), children.end());
  const float pad = a == axis::horizontal ? padding.horizontal() : padding.vertical();
  if (other) {
    const float inner = size - pad;
    for (rect_transform* ch : children) {
      float mn, pr, fl;
      child_sizes(*ch, a, mn, pr, fl);
      // A child fills the inner room up to its preferred size, or beyond it if it is flexible, and
      // does not go below its minimum. With size 200, inner 180, min 20 and preferred 100 it gets
      // 100, or 180 when flexible. The inner std::max keeps the upper bound from dropping under
      // the lower one, which std::clamp requires.
      const float required = std::clamp(inner, mn, fl > 0.0f ? std::max(size, mn) : std::max(pr, mn));
      const float start = start_offset(a, required);
      if (control) {
        set_child_along_axis(*ch, a, start, required);
      } else {
        // The child keeps its size, so the alignment is applied a second time, inside its cell.
        const float in_cell = (required - comp(ch->size_delta(), a)) * align;
        set_child_along_axis(*ch, a, start + in_cell);
      }
    }
    return;
  }
  float pos = a == axis::horizontal ? padding.left : padding.top;
  float flex_mult = 0.0f;
  const float tpref = total_preferred(a), tmin = total_min(a), tflex = total_flexible(a);
  const float surplus = size - tpref;
  if (surplus > 0.0f) {
    // With no flexible child the block moves as a whole by the alignment; otherwise the surplus is
    // shared by weight and the block starts at the padding. A surplus of 60 over weights 1 and 2
    // adds 20 and 40.
    if (tflex == 0.0f) {
      // start_offset adds the padding itself, so it is taken out of the total first.
      pos = start_offset(a, tpref - pad);
    } else if (tflex > 0.0f) {
      flex_mult = surplus / tflex;
    }
  }
  float lerp_t = 0.0f;
  // How far children grow from minimum to preferred: totals of 100 and 300 in a size of 200 give
  // 0.5. Below the total minimum it stays 0 and the children overflow. The test avoids dividing by
  // zero when both totals are equal.
  if (tmin != tpref) lerp_t = clamp01((size - tmin) / (tpref - tmin));
  for (rect_transform* ch : children) {
    float mn, pr, fl;
    child_sizes(*ch, a, mn, pr, fl);
    float child_size = mn + (pr - mn) * lerp_t;
    child_size += fl * flex_mult;
    if (control) {
      set_child_along_axis(*ch, a, pos, child_size);
    } else {
      const float in_cell = (child_size - comp(ch->size_delta(), a)) * align;
      set_child_along_axis(*ch, a, pos + in_cell);
    }
    // Advances by the cell's size, not the child's own, so uncontrolled children still get their
    // share of the room.
    pos += child_size + spacing;
  }
}

// --- grid ----------------------------------------------------------------------------

void grid_layout_group::calculate_input(axis a) {
  const int n = static_cast<int>(layout_children().size());
  // Kept at 1 or more because it is used as a divisor.
  const int cc = std::max(1, constraint_count);
  if (a == axis::horizontal) {
    int min_cols = 0, pref_cols = 0;
    if (constraint == constraint_kind::fixed_column_count) {
      min_cols = pref_cols = cc;
    } else if (constraint == constraint_kind::fixed_row_count) {
      // Division rounded up: 7 cells in 3 rows need (7 + 2) / 3 = 3 columns.
      min_cols = pref_cols = (n + cc - 1) / cc;
    } else {
      min_cols = 1;
      // Without a constraint the grid prefers a roughly square shape: 10 cells ask for 4 columns,
      // while a single column is the minimum.
      pref_cols = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    set_input(padding.horizontal() + (cell_size.x + spacing.x) * min_cols - spacing.x,
              padding.horizontal() + (cell_size.x + spacing.x) * pref_cols - spacing.x, 0.0f, a);
    return;
  }
  int min_rows = 0;
  if (constraint == constraint_kind::fixed_column_count) {
    min_rows = (n + cc - 1) / cc;
  } else if (constraint == constraint_kind::fixed_row_count) {
    min_rows = cc;
  } else {
    // The rows follow from the columns that fit in the current width, so the horizontal passes
    // must already have set it.
    const rect_transform* self = rect_of(&owner());
    const float width = self ? self->size().x : 0.0f;
    // One spacing is added because the last column has no gap after it, and the small extra keeps
    // an exact fit from being rounded down. Width 320 without padding, cells of 100 and spacing 10
    // give 330.001 / 110, so 3 columns.
    const int cols = std::max(
        1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) / (cell_size.x + spacing.x))));
    min_rows = (n + cols - 1) / cols;
  }
  const float space = padding.vertical() + (cell_size.y + spacing.y) * min_rows - spacing.y;
  set_input(space, space, 0.0f, a);
}

void grid_layout_group::set_layout(axis a) {
  auto children = layout_children();
  // The horizontal pass only sets the cells' size and anchors. Positions wait for the vertical
  // pass, when both the width and the height of the grid are known.
  if (a == axis::horizontal) {
    for (rect_transform* ch : children) {
      // Cells are anchored at the top-left corner with the cell's size.
      const vec2 tl{0.0f, 1.0f};
      if (ch->anchor_min() != tl || ch->anchor_max() != tl || ch->size_delta() != cell_size) {
        ch->set_anchors(tl, tl);
        ch->set_size_delta(cell_size);
      }
    }
    return;
  }
  const rect_transform* self = rect_of(&owner());
  if (!self || children.empty()) return;
  const int n = static_cast<int>(children.size());
  const vec2 size = self->size();
  const int cc = std::max(1, constraint_count);
  int cx = 1, cy = 1;
  if (constraint == constraint_kind::fixed_column_count) {
    cx = cc;
    // A partly filled row counts as a row: 10 cells in 4 columns make 3 rows.
    if (n > cx) cy = n / cx + (n % cx > 0 ? 1 : 0);
  } else if (constraint == constraint_kind::fixed_row_count) {
    cy = cc;
    if (n > cy) cx = n / cy + (n % cy > 0 ? 1 : 0);
  } else {
    cx = cell_size.x + spacing.x <= 0.0f
             ? INT_MAX
             : std::max(1, static_cast<int>(std::floor((size.x - padding.horizontal() + spacing.x + 0.001f) /
                                                       (cell_size.x + spacing.x))));
    cy = cell_size.y + spacing.y <= 0.0f
             ? INT_MAX
             : std::max(1, static_cast<int>(std::floor((size.y - padding.vertical() + spacing.y + 0.001f) /
                                                       (cell_size.y + spacing.y))));
  }
  // The low part of start_corner selects counting columns from the right, the high part counting
  // rows from the bottom.
  const int corner_x = static_cast<int>(start_corner) % 2;
  const int corner_y = static_cast<int>(start_corner) / 2;
  int per_main = 1, acx = 1, acy = 1;
  // per_main is the number of cells before the grid wraps. acx and acy are the columns and rows
  // taken up, so that alignment works on the occupied block: 3 cells where 5 columns fit are
  // aligned as 3 columns.
  if (start_axis == start_axis_kind::horizontal) {
    per_main = cx;
    acx = std::clamp(cx, 1, n);
    acy = std::clamp(cy, 1, (n + per_main - 1) / per_main);
  } else {
    per_main = cy;
    acy = std::clamp(cy, 1, n);
    acx = std::clamp(cx, 1, (n + per_main - 1) / per_main);
  }
  const vec2 required{acx * cell_size.x + (acx - 1) * spacing.x, acy * cell_size.y + (acy - 1) * spacing.y};
  const vec2 start{start_offset(axis::horizontal, required.x), start_offset(axis::vertical, required.y)};
  for (int i = 0; i < n; ++i) {
    int px, py;
    if (start_axis == start_axis_kind::horizontal) {
      px = i % per_main;
      py = i / per_main;
    } else {
      px = i / per_main;
      py = i % per_main;
    }
    // Mirrors the index within the occupied columns: with 4 columns, index 0 becomes 3.
    if (corner_x == 1) px = acx - 1 - px;
    if (corner_y == 1) py = acy - 1 - py;
    set_child_along_axis(*children[static_cast<std::size_t>(i)], axis::horizontal,
                         start.x + (cell_size.x + spacing.x) * px, cell_size.x);
    set_child_along_axis(*children[static_cast<std::size_t>(i)], axis::vertical,
                         start.y + (cell_size.y + spacing.y) * py, cell_size.y);
  }
}

// --- content_size_fitter ----------------------------------------------------------------

void content_size_fitter::set_layout(axis a) {
  const fit_mode m = a == axis::horizontal ? horizontal_fit : vertical_fit;
  if (m == fit_mode::unconstrained) return;
  rect_transform* rt = rect_of(&owner());
  if (!rt) return;
  // Reads the inputs that calc_pass stored for this axis, so a fitter on a group wraps that
  // group's children.
  const float want = m == fit_mode::min_size ? layout_utility::min_size(*rt, a) : layout_utility::preferred_size(*rt, a);
  if (comp(rt->size(), a) != want) rt->set_size_with_current_anchors(a, want);
}

// --- rebuilds --------------------------------------------------------------------------------

void layout_rebuilder::force_rebuild(rect_transform& rt) {
  // Works at once and leaves the queue alone, unlike mark_for_rebuild, which only queues the owner
  // for a later run.
  rebuild(rt.owner());
  rt.apply();
}

void layout_rebuilder::mark_for_rebuild(rect_transform& rt) { layout_marks::lay_out(rt.owner()); }

void fit_canvases(const runtime* rt) {
  // A copy: resizing runs code that could change the registry.
  lent_vector<canvas*> all;
  all->assign(canvas::all().begin(), canvas::all().end());
  for (canvas* c : *all) {
    // Nested canvases are skipped here, as they are part of their root's tree.
    if ((rt && &c->rt() != rt) || !c->is_active_and_enabled() || !c->is_root_canvas()) continue;
    if (auto* sc = c->owner().get_component<canvas_scaler>(); sc && sc->enabled()) sc->apply();
    c->fit_to_screen();
  }
}

// In on_change mode only marked objects are laid out; in the other mode each active root canvas is
// rebuilt in full. The canvases are fitted first in both, so a changed screen size is in place
// before sizes are read.
void layout_pass(const runtime* rt, layout_mode mode) {
  fit_canvases(rt);
  if (mode == layout_mode::on_change) {
    layout_marks::run(rt);
    return;
  }
  // Copied anew, because fitting the canvases may have changed the registry since the first copy.
  lent_vector<canvas*> all;
  all->assign(canvas::all().begin(), canvas::all().end());
  for (canvas* c : *all) {
    if ((rt && &c->rt() != rt) || !c->is_active_and_enabled() || !c->is_root_canvas()) continue;
    rebuild(c->owner());
    // This rt is the canvas's rectangle; it hides the runtime parameter inside this statement
    // only.
    if (rect_transform* rt = rect_of(&c->owner())) rt->apply();
  }
  // The full rebuild has covered the queued work, including marks made while it ran, so they are
  // dropped instead of being repeated by a later on_change pass.
  layout_marks::forget(rt);
}

// --- layout components ------------------------------------------------------------------------

void layout_component::on_enable() {
  layout_marks::watch(*this);
  // The result can be ignored, since the next line marks the owner in any case.
  settings_changed();
  layout_marks::inputs_changed(owner());
}

void layout_component::on_disable() {
  layout_marks::unwatch(*this);
  layout_marks::inputs_changed(owner());
}

// The passes skip a component as soon as its destruction is pending, so the sizes change now and
// not when it is finally deleted.
void layout_component::on_destroy_pending() { layout_marks::inputs_changed(owner()); }

// The watch list holds plain pointers, so the component must leave it before its memory goes.
// After on_disable this does nothing.
layout_component::~layout_component() { layout_marks::unwatch(*this); }

// --- marks -----------------------------------------------------------------------------------

namespace {

// Value of watch_slot_ for a component that is not in the watch list.
constexpr std::size_t k_no_slot = static_cast<std::size_t>(-1);

// Main thread only, like the object model.
struct mark_lists {
  // The two queues hold refs, which read as null once their object is gone; run and forget test
  // for that.
  std::vector<ref<game_object>> roots;
  std::vector<ref<rect_transform>> replaces;
  std::vector<layout_component*> watched;
};

mark_lists& marks() {
  // Never destroyed: components may go after static destructors have run.
  static mark_lists* m = new mark_lists;
  return *m;
}

// The root canvas of this object itself (active, enabled, a root), if any.
canvas* root_canvas_on(const game_object& o) {
  // The kind bit rules out most objects without walking their components.
  if (!(o.kinds() & kind_bits::canvas)) return nullptr;
  for (const auto& c : o.components()) {
    auto* cv = component::as<canvas>(c.get());
    if (cv && cv->is_active_and_enabled() && cv->is_root_canvas()) return cv;
  }
  return nullptr;
}

// The root canvas the whole-canvas pass reaches `o` from: by any path for a
// layout rebuild, by a path of rectangles for a re-placing.
canvas* reaching_canvas(const game_object& o, bool through_rectangles) {
  for (const game_object* x = &o; x; x = x->parent()) {
    // One object without a rectangle breaks the path for a re-placing, though not for a layout
    // rebuild.
    if (through_rectangles && !(x->kinds() & kind_bits::rect_transform)) return nullptr;
    if (canvas* cv = root_canvas_on(*x)) return cv;
  }
  return nullptr;
}

bool of_runtime(const component& c, const runtime* rt) { return !rt || &c.rt() == rt; }
bool of_runtime(const game_object& o, const runtime* rt) { return !rt || &o.rt() == rt; }

}  // namespace

void layout_marks::clear_root_flag(game_object& o) {
  if (rect_transform* r = rect_of(&o)) r->layout_queued_ = false;
}

void layout_marks::inputs_changed(game_object& obj) {
  // Who reads an element's layout inputs: its own group and fitter, its
  // parent's group; a parent's group makes the parent's sizes depend on
  // them in turn.
  constexpr kind_mask controllers = kind_bits::layout_group | kind_bits::content_size_fitter;
  const game_object* p = obj.parent();
  // If neither the object nor its parent lays anything out, nobody reads these inputs and there is
  // nothing to queue.
  if (!(obj.kinds() & controllers) && !(p && (p->kinds() & kind_bits::layout_group))) return;
  game_object* top = &obj;
  while (top->parent() && (top->parent()->kinds() & kind_bits::layout_group)) top = top->parent();
  // For a label in a row group, inside a column group, inside a plain panel, the column is queued:
  // each group's size feeds the next, and the panel has none.
  lay_out(*top);
}

void layout_marks::placement_changed(game_object& obj) {
  // Only a parent's group cares where a child stands; it has to put the child back.
  if (game_object* p = obj.parent(); p && (p->kinds() & kind_bits::layout_group)) inputs_changed(*p);
}

void layout_marks::lay_out(game_object& obj) {
  // The flag keeps an object from being queued twice. One without a rectangle has no flag and may
  // be queued again; the set in run() filters out such repeats.
  if (rect_transform* r = rect_of(&obj)) {
    if (r->layout_queued_) return;
    r->layout_queued_ = true;
  }
  marks().roots.emplace_back(&obj);
}

void layout_marks::replace(rect_transform& rt, bool whole_tree) {
  // Set before the early return, so a request for the whole tree upgrades an entry already queued
  // for a single rectangle.
  if (whole_tree) rt.replace_tree_ = true;
  if (rt.replace_queued_) return;
  rt.replace_queued_ = true;
  marks().replaces.emplace_back(&rt);
}

void layout_marks::canvas_changed(canvas& c) {
  lay_out(c.owner());
  if (rect_transform* r = rect_of(&c.owner())) replace(*r, true);
}

void layout_marks::watch(layout_component& c) {
  // Watching twice is harmless. The slot is remembered so that unwatch finds the entry without a
  // search.
  if (c.watch_slot_ != k_no_slot) return;
  auto& w = marks().watched;
  c.watch_slot_ = w.size();
  w.push_back(&c);
}

void layout_marks::unwatch(layout_component& c) {
  if (c.watch_slot_ == k_no_slot) return;
  auto& w = marks().watched;
  // Fills the gap with the last entry and tells that entry its new slot, so the order of the list
  // is not kept. When c is itself the last entry, these lines write its own slot again, which is
  // why k_no_slot has to be stored at the very end.
  w[c.watch_slot_] = w.back();
  w[c.watch_slot_]->watch_slot_ = c.watch_slot_;
  w.pop_back();
  c.watch_slot_ = k_no_slot;
}

void layout_marks::run(const runtime* rt) {
  mark_lists& m = marks();
  // Settings changed through their fields.
  for (std::size_t i = 0; i < m.watched.size(); ++i) {
    layout_component* c = m.watched[i];
    // Fields are public and can be written without any call, so each watched component is asked
    // whether its settings differ. This comes first so that the marks it makes are handled in this
    // same run.
    if (of_runtime(*c, rt) && c->settings_changed()) inputs_changed(c->owner());
  }

  if (!m.roots.empty()) {
    std::vector<ref<game_object>> roots;
    // The list is taken out before any work is done, so marks made during a rebuild go into the
    // fresh list and wait for the next run.
    roots.swap(m.roots);
    std::vector<game_object*> todo;
    std::unordered_set<const game_object*> marked;
    for (auto& r : roots) {
      game_object* o = r.get();
      if (!o) continue;
      if (!of_runtime(*o, rt)) {
        // Work for another runtime goes back into the queue with its flag still set, so it stays
        // queued once.
        m.roots.push_back(std::move(r));
        continue;
      }
      // Cleared before the rebuild, so a change made during it can queue the object again.
      clear_root_flag(*o);
      // An object under no active root canvas is dropped, not kept for later.
      if (!reaching_canvas(*o, false)) continue;
      if (marked.insert(o).second) todo.push_back(o);
    }
    // A second loop, because the set of marked objects must be complete before ancestors are
    // looked up. A marked ancestor's rebuild covers everything below it, so only the topmost ones
    // run.
    for (game_object* o : todo) {
      bool inside_another = false;
      for (const game_object* x = o->parent(); x && !inside_another; x = x->parent()) inside_another = marked.count(x) != 0;
      if (!inside_another) rebuild(*o);
    }
  }

  // Comes after the rebuilds, so re-placings they queue are dealt with in the same run.
  if (!m.replaces.empty()) {
    std::vector<ref<rect_transform>> list;
    list.swap(m.replaces);
    for (auto& r : list) {
      rect_transform* e = r.get();
      if (!e) continue;
      if (!of_runtime(*e, rt)) {
        m.replaces.push_back(std::move(r));
        continue;
      }
      // Read before the flags are reset. Both are reset before the work, so that a new request
      // made during it is queued and not lost.
      const bool tree = e->replace_tree_;
      e->replace_queued_ = false;
      e->replace_tree_ = false;
      if (!reaching_canvas(e->owner(), true)) continue;
      if (tree)
        e->apply();
      else
        e->place();
    }
  }
}

// Drops the marks of one runtime, or of all when rt is null, together with entries whose object is
// gone. The flags must be cleared too: an object left flagged but not queued would be refused by
// lay_out and replace from then on.
void layout_marks::forget(const runtime* rt) {
  mark_lists& m = marks();
  std::erase_if(m.roots, [rt](const ref<game_object>& r) {
    game_object* o = r.get();
    if (!o) return true;
    if (!of_runtime(*o, rt)) return false;
    clear_root_flag(*o);
    return true;
  });
  std::erase_if(m.replaces, [rt](const ref<rect_transform>& r) {
    rect_transform* e = r.get();
    if (!e) return true;
    if (!of_runtime(*e, rt)) return false;
    e->replace_queued_ = false;
    e->replace_tree_ = false;
    return true;
  });
  // The results are dropped, because the full pass has just laid out the canvases with the current
  // settings.
  for (layout_component* c : m.watched)
    if (of_runtime(*c, rt)) c->settings_changed();
}

}  // namespace engine::ui
