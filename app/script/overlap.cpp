#include "app/script/overlap.h"

#include <algorithm>
#include <cctype>

#include "app/script/script_driver.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/text_engine.h"
#include "game/ui/popup/popup.h"

namespace app::script {

namespace {

struct item {
  const engine::game_object* obj = nullptr;
  engine::rect box;
};

bool is_inside(const engine::game_object* o, const engine::game_object* root) {
  for (; o; o = o->parent())
    if (o == root) return true;
  return false;
}

engine::rect intersect(const engine::rect& a, const engine::rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x_max(), b.x_max()), y1 = std::min(a.y_max(), b.y_max());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

const engine::game_object* popup_root(const engine::game_object* o) {
  for (; o; o = o->parent())
    if (o->get_component<ns_popup::popup>()) return o;
  return nullptr;
}

// Not covered by another popup drawn over it (a modal dialog's dark layer,
// its panel): what a press at the centre reaches belongs to the same popup
// (or the same screen).
bool reached(const engine::game_object& o, const engine::rect& box) {
  auto* es = engine::ui::event_system::current();
  if (!es) return true;
  const engine::ui::raycast_result hit = es->raycast({box.x + box.w * 0.5f, box.y + box.h * 0.5f});
  return !hit.valid() || is_inside(hit.object, &o) || is_inside(&o, hit.object) ||
         popup_root(hit.object) == popup_root(&o);
}

// The box the glyphs of a text take on screen, clipped to its lists.
bool text_box(engine::ui::text& t, engine::rect& out) {
  const engine::game_object& o = t.owner();
  if (!std::any_of(t.get_text().begin(), t.get_text().end(), [](char c) { return !std::isspace(static_cast<unsigned char>(c)); }))
    return false;
  if (t.color().a * engine::ui::canvas_group::alpha_of(o) < 0.5f) return false;
  auto* r = engine::ui::rect_of(&o);
  if (!r || !(r->size().x > 0.0f)) return false;
  const engine::rect wr = r->world_rect();
  const float k = wr.w / r->size().x;
  engine::ui::text_settings s = t.settings();
  s.outline = {};
  s.shadow = {};
  const engine::ui::rendered_text g = engine::ui::render_text(s);
  if (!g.tex) return false;
  out = {wr.x + g.placement.x * k, wr.y + g.placement.y * k, g.placement.w * k, g.placement.h * k};
  bool clipped = false;
  const engine::rect clip = engine::ui::rect_mask::clip_for(o, &clipped);
  if (clipped) out = intersect(out, clip);
  return out.w > 1.0f && out.h > 1.0f;
}

void collect(engine::game_object& o, std::vector<item>& out) {
  if (!o.active_in_hierarchy() || o.destroy_pending()) return;
  if (auto* t = o.get_component<engine::ui::text>()) {
    engine::rect box;
    if (t->is_active_and_enabled() && text_box(*t, box) && reached(o, box)) out.push_back({&o, box});
  }
  if (auto* s = o.get_component<engine::ui::selectable>()) {
    auto* r = engine::ui::rect_of(&o);
    if (r && s->is_active_and_enabled() && s->is_interactable()) {
      engine::rect box = r->world_rect();
      bool clipped = false;
      const engine::rect clip = engine::ui::rect_mask::clip_for(o, &clipped);
      if (clipped) box = intersect(box, clip);
      if (box.w > 1.0f && box.h > 1.0f && reached(o, box)) out.push_back({&o, box});
    }
  }
  for (std::size_t i = 0; i < o.child_count(); ++i)
    if (auto* c = o.child(i)) collect(*c, out);
}

}  // namespace

std::vector<overlap_finding> find_overlaps(engine::runtime& rt, const engine::game_object* root) {
  std::vector<item> items;
  if (root) {
    collect(const_cast<engine::game_object&>(*root), items);
  } else {
    for (std::size_t i = 0; i < rt.root_count(); ++i)
      if (auto* r = rt.root(i)) collect(*r, items);
  }
  std::vector<overlap_finding> out;
  for (std::size_t i = 0; i < items.size(); ++i)
    for (std::size_t j = i + 1; j < items.size(); ++j) {
      const item& a = items[i];
      const item& b = items[j];
      if (is_inside(a.obj, b.obj) || is_inside(b.obj, a.obj)) continue;
      const engine::rect shared = intersect(a.box, b.box);
      // Touching edges and antialiased rims share a pixel or two.
      if (shared.w < 2.0f || shared.h < 2.0f) continue;
      out.push_back({driver::path_of(*a.obj), driver::path_of(*b.obj), shared.w * shared.h});
    }
  return out;
}

}  // namespace app::script
