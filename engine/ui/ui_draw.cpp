// The draw pass of a canvas: its subtree depth first in sibling order, with
// canvas-group alpha and rect-mask clips applied on the way down. Nested
// canvases that sort themselves are skipped here; they draw as their own
// drawables.
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/component_cast.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

namespace {

struct draw_state {
  draw_list& dl;
  std::vector<vertex> scratch;
};

bool push_mask(draw_list& dl, const game_object& o) {
  for (const auto& c : o.components()) {
    auto* m = component_cast<rect_mask>(c.get());
    if (!m || !m->enabled() || m->destroy_pending()) continue;
    const rect_transform* rt = rect_of(&o);
    if (!rt) return false;
    rect r = rt->local_rect();
    r.x += m->padding_left;
    r.y += m->padding_bottom;
    r.w = std::max(0.0f, r.w - m->padding_left - m->padding_right);
    r.h = std::max(0.0f, r.h - m->padding_bottom - m->padding_top);
    dl.push_clip(r, o.transform().local_to_world());
    return true;
  }
  return false;
}

void draw_graphic(draw_state& st, graphic& g, float alpha) {
  const mat2d& xf = g.owner().transform().local_to_world();
  if (const rect_transform* rt = g.rect_tf(); rt && !st.dl.visible(rt->local_rect(), xf)) return;
  const color tint = g.canvas_tint();
  const color mul{tint.r, tint.g, tint.b, tint.a * alpha};
  if (mul.a <= 0.0f) return;
  graphic_draw ctx{st.dl, xf, mul, st.scratch};
  g.submit(ctx);
}

void draw_node(draw_state& st, game_object& o, float alpha, bool is_root) {
  if (!o.active_in_hierarchy()) return;
  for (const auto& c : o.components()) {
    if (c->destroy_pending() || !c->enabled()) continue;
    if (auto* cv = component_cast<canvas>(c.get()); cv && !is_root && cv->sorts_itself()) return;
    if (auto* grp = component_cast<canvas_group>(c.get())) {
      alpha = grp->ignore_parent_groups ? clamp01(grp->alpha) : alpha * clamp01(grp->alpha);
    }
  }
  if (alpha <= 0.0f) return;
  const bool clipped = push_mask(st.dl, o);
  for (const auto& c : o.components()) {
    if (c->destroy_pending() || !c->enabled()) continue;
    if (auto* g = component_cast<graphic>(c.get())) draw_graphic(st, *g, alpha);
  }
  for (std::size_t i = 0; i < o.child_count(); ++i) draw_node(st, *o.child(i), alpha, false);
  if (clipped) st.dl.pop_clip();
}

}  // namespace

void canvas::draw(draw_list& dl) {
  if (!sorts_itself()) return;
  if (uses_camera() && dl.current_camera() != camera_.get()) return;
  draw_state st{dl, {}};
  // A nested canvas starts with the fades and clips of the elements above it.
  float alpha = 1.0f;
  int clips = 0;
  if (const game_object* p = owner().parent()) {
    alpha = canvas_group::alpha_of(*p);
    std::vector<const game_object*> chain;
    for (const game_object* o = p; o; o = o->parent()) chain.push_back(o);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
      if (push_mask(dl, **it)) ++clips;
    }
  }
  if (alpha > 0.0f) draw_node(st, owner(), alpha, true);
  while (clips-- > 0) dl.pop_clip();
}

}  // namespace engine::ui
