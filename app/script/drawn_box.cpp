/*
 * Finds the screen box of an object by drawing the frame with it and without it and taking the
 * bounds of the pixels that differ, then draws once more so the screen ends on the full frame.
 */
#include "app/script/drawn_box.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/render/draw.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"

namespace app::script {

drawing_hidden::drawing_hidden(engine::game_object& obj) {
  for (auto* d : obj.get_components_in_children<engine::drawable>())
    if (d->enabled()) shown_.push_back(d);
  for (auto* g : obj.get_components_in_children<engine::ui::graphic>())
    if (g->enabled()) shown_.push_back(g);
  // Only parts that were enabled are listed, so the destructor does not switch on what was off
  // before.
  for (auto* c : shown_) c->set_enabled(false);
}

drawing_hidden::~drawing_hidden() {
  // The list holds plain pointers: the object and its parts must outlive this guard.
  for (auto* c : shown_) c->set_enabled(true);
}

drawn_box measure_drawn_box(engine::runtime& rt, engine::renderer& screen, engine::game_object& obj) {
  drawn_box out;
  screen.render(rt);
  const std::vector<std::uint32_t> with = screen.read_pixels();
  std::vector<std::uint32_t> without;
  {
    const drawing_hidden hidden(obj);
    screen.render(rt);
    without = screen.read_pixels();
  }
  screen.render(rt);
  out.screen_w = screen.width();
  out.screen_h = screen.height();
  if (with.size() != without.size() || with.size() != static_cast<std::size_t>(out.screen_w) * out.screen_h) return out;
  out.x0 = out.screen_w;
  out.y0 = out.screen_h;
  for (int y = 0; y < out.screen_h; ++y)
    for (int x = 0; x < out.screen_w; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * out.screen_w + x;
      // The top byte is masked out; a change of one step in the other three is enough.
      if (((with[i] ^ without[i]) & 0x00FFFFFFu) == 0) continue;
      out.any = true;
      out.x0 = std::min(out.x0, x);
      out.y0 = std::min(out.y0, y);
      // The far edges are exclusive: one changed pixel at x = 5 gives x0 = 5 and x1 = 6.
      out.x1 = std::max(out.x1, x + 1);
      out.y1 = std::max(out.y1, y + 1);
    }
  // With no pixel changed, x0 and y0 still hold the screen's size from the search for the minimum;
  // they go back to an empty box.
  if (!out.any) out.x0 = out.y0 = 0;
  return out;
}

}  // namespace app::script
