#include "app/script/overlap.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/script/drawn_box.h"
#include "app/script/script_driver.h"
#include "engine/core/runtime.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/text_engine.h"
#include "game/ui/popup/popup.h"
#include "game/units/unit/unit.h"

namespace app::script {

namespace {

// Antialiased rims of a creature and a panel side by side share a few pixels.
constexpr int MIN_SHARED_PIXELS = 6;
// How far a channel may move under a piece that draws nothing there.
constexpr int MAX_ROUNDING = 2;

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

// --- the creatures of the field, by what they draw ---

// Which pixels of the screen change between two drawings of it.
struct pixel_mask {
  int w = 0, h = 0;
  std::vector<bool> on;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the box of the pixels on, top row 0
  bool any() const { return x1 > x0 && y1 > y0; }
};

// A pixel differs when a colour channel moves by more than the rounding of
// a fully transparent piece blended over it.
bool differs(std::uint32_t in_a, std::uint32_t in_b) {
  for (int shift = 0; shift < 24; shift += 8) {
    const int a = static_cast<int>((in_a >> shift) & 0xFFu), b = static_cast<int>((in_b >> shift) & 0xFFu);
    if (a - b > MAX_ROUNDING || b - a > MAX_ROUNDING) return true;
  }
  return false;
}

pixel_mask changed(const std::vector<std::uint32_t>& in_a, const std::vector<std::uint32_t>& in_b, int in_w, int in_h) {
  pixel_mask m;
  if (in_a.size() != in_b.size() || in_a.size() != static_cast<std::size_t>(in_w) * in_h) return m;
  m.w = in_w;
  m.h = in_h;
  m.on.assign(in_a.size(), false);
  m.x0 = in_w;
  m.y0 = in_h;
  for (int y = 0; y < in_h; ++y)
    for (int x = 0; x < in_w; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * in_w + x;
      if (!differs(in_a[i], in_b[i])) continue;
      m.on[i] = true;
      m.x0 = std::min(m.x0, x);
      m.y0 = std::min(m.y0, y);
      m.x1 = std::max(m.x1, x + 1);
      m.y1 = std::max(m.y1, y + 1);
    }
  if (!m.any()) m.x0 = m.y0 = m.x1 = m.y1 = 0;
  return m;
}

int shared_pixels(const pixel_mask& in_a, const pixel_mask& in_b) {
  if (!in_a.any() || !in_b.any() || in_a.w != in_b.w || in_a.h != in_b.h) return 0;
  const int x0 = std::max(in_a.x0, in_b.x0), x1 = std::min(in_a.x1, in_b.x1);
  const int y0 = std::max(in_a.y0, in_b.y0), y1 = std::min(in_a.y1, in_b.y1);
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * in_a.w + x;
      if (in_a.on[i] && in_b.on[i]) ++n;
    }
  return n;
}

std::vector<std::uint32_t> drawn(engine::runtime& rt, engine::renderer& in_screen) {
  in_screen.render(rt);
  return in_screen.read_pixels();
}

// The interface's roots: every object with a canvas that no canvas holds.
void collect_canvas_roots(engine::game_object& o, std::vector<engine::game_object*>& out) {
  if (!o.active_in_hierarchy() || o.destroy_pending()) return;
  if (o.get_component<engine::ui::canvas>()) {
    out.push_back(&o);
    return;
  }
  for (std::size_t i = 0; i < o.child_count(); ++i)
    if (auto* c = o.child(i)) collect_canvas_roots(*c, out);
}

void collect_creatures(engine::game_object& o, std::vector<engine::game_object*>& out) {
  if (!o.active_in_hierarchy() || o.destroy_pending()) return;
  if (o.get_component<engine::ui::canvas>()) return;
  if (o.get_component<ns_unit::unit>()) {
    out.push_back(&o);
    return;
  }
  for (std::size_t i = 0; i < o.child_count(); ++i)
    if (auto* c = o.child(i)) collect_creatures(*c, out);
}

// Every piece of the interface that draws itself: its own graphic, enabled.
void collect_pieces(engine::game_object& o, std::vector<engine::ui::graphic*>& out) {
  if (!o.active_in_hierarchy() || o.destroy_pending()) return;
  if (auto* g = o.get_component<engine::ui::graphic>(); g && g->enabled() && g->alpha() > 0.0f) out.push_back(g);
  for (std::size_t i = 0; i < o.child_count(); ++i)
    if (auto* c = o.child(i)) collect_pieces(*c, out);
}

// Each creature (under `root`) measured by the pixels it draws with the
// interface out of the way, against the pixels each piece of the interface
// draws over the screen as it is; a piece inside another one found already
// is not named again.
void find_creature_overlaps(engine::runtime& rt, const engine::game_object* root, std::vector<overlap_finding>& out) {
  std::vector<engine::game_object*> creatures;
  if (root) {
    collect_creatures(const_cast<engine::game_object&>(*root), creatures);
  } else {
    for (std::size_t i = 0; i < rt.root_count(); ++i)
      if (auto* r = rt.root(i)) collect_creatures(*r, creatures);
  }
  if (creatures.empty()) return;
  auto* screen = engine::renderer::find(rt);
  if (!screen) return;
  const int w = screen->width(), h = screen->height();
  std::vector<engine::game_object*> canvases;
  for (std::size_t i = 0; i < rt.root_count(); ++i)
    if (auto* r = rt.root(i)) collect_canvas_roots(*r, canvases);
  std::vector<engine::ui::graphic*> pieces;
  for (engine::game_object* c : canvases) collect_pieces(*c, pieces);

  for (engine::game_object* creature : creatures) {
    pixel_mask body;
    {
      std::vector<std::unique_ptr<drawing_hidden>> interface_off;
      for (engine::game_object* c : canvases) interface_off.push_back(std::make_unique<drawing_hidden>(*c));
      const std::vector<std::uint32_t> with = drawn(rt, *screen);
      std::vector<std::uint32_t> without;
      {
        const drawing_hidden off(*creature);
        without = drawn(rt, *screen);
      }
      body = changed(with, without, w, h);
    }
    if (!body.any()) continue;
    // The creature's box as the interface measures, from the screen's foot.
    const engine::rect box{static_cast<float>(body.x0), static_cast<float>(h - body.y1),
                           static_cast<float>(body.x1 - body.x0), static_cast<float>(body.y1 - body.y0)};
    std::vector<const engine::game_object*> named;
    for (engine::ui::graphic* g : pieces) {
      const engine::game_object& o = g->owner();
      auto* r = engine::ui::rect_of(&o);
      if (!r || !r->world_rect().overlaps(box)) continue;
      if (std::any_of(named.begin(), named.end(), [&o](const engine::game_object* n) { return is_inside(&o, n); }))
        continue;
      g->set_enabled(false);
      const std::vector<std::uint32_t> without = drawn(rt, *screen);
      g->set_enabled(true);
      // Drawn again with the piece back, as the screen is drawn anew after a
      // change: only what the piece itself draws differs.
      const int shared = shared_pixels(body, changed(drawn(rt, *screen), without, w, h));
      if (shared < MIN_SHARED_PIXELS) continue;
      named.push_back(&o);
      out.push_back({driver::path_of(*creature), driver::path_of(o), static_cast<float>(shared)});
    }
  }
  // The screen shows everything again.
  screen->render(rt);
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
  find_creature_overlaps(rt, root, out);
  return out;
}

}  // namespace app::script
