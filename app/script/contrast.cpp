#include "app/script/contrast.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>

#include "app/script/script_driver.h"
#include "engine/core/runtime.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/text_engine.h"
#include "game/ui/popup/popup.h"

namespace app::script {

namespace {

struct rgb {
  double r = 0, g = 0, b = 0;
};

rgb of_pixel(std::uint32_t p) {
  return {static_cast<double>((p >> 16) & 0xFF) / 255.0, static_cast<double>((p >> 8) & 0xFF) / 255.0,
          static_cast<double>(p & 0xFF) / 255.0};
}

// Sum of the channel differences of two colours (alpha left out).
int distance(std::uint32_t a, std::uint32_t b) {
  int d = 0;
  for (int shift : {0, 8, 16}) d += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
  return d;
}

bool has_text(const std::string& s) {
  return std::any_of(s.begin(), s.end(), [](char c) { return !std::isspace(static_cast<unsigned char>(c)); });
}

const engine::game_object* popup_root(const engine::game_object* o) {
  for (; o; o = o->parent())
    if (o->get_component<ns_popup::popup>()) return o;
  return nullptr;
}

bool is_inside(const engine::game_object* o, const engine::game_object* root) {
  for (; o; o = o->parent())
    if (o == root) return true;
  return false;
}

// A label of a button that is switched off is not there to be read.
bool on_a_switched_off_button(const engine::game_object& o) {
  for (const engine::game_object* p = &o; p; p = p->parent())
    if (auto* s = p->get_component<engine::ui::selectable>()) return !s->is_interactable();
  return false;
}

void collect(engine::game_object& o, std::vector<engine::ui::text*>& out) {
  if (!o.active_in_hierarchy() || o.destroy_pending()) return;
  if (auto* t = o.get_component<engine::ui::text>())
    if (t->is_active_and_enabled()) out.push_back(t);
  for (std::size_t i = 0; i < o.child_count(); ++i)
    if (auto* c = o.child(i)) collect(*c, out);
}

std::vector<engine::ui::text*> texts_on_screen(engine::runtime& rt) {
  std::vector<engine::ui::text*> texts;
  for (std::size_t i = 0; i < rt.root_count(); ++i)
    if (auto* r = rt.root(i)) collect(*r, texts);
  return texts;
}

float opacity_of(const engine::ui::text& t) {
  return t.color().a * t.canvas_tint().a * engine::ui::canvas_group::alpha_of(t.owner());
}

// A layer drawn over the text that is no part of it: what the pointer
// meets at the text is in another popup, or, outside the popups, draws
// something of its own (the dark veil under a talk).
bool covered_by(const engine::game_object& o, const engine::game_object* hit) {
  if (!hit || is_inside(&o, hit)) return false;
  const engine::game_object* own = popup_root(&o);
  if (popup_root(hit) != own) return true;
  // The parts of one popup do not cover one another.
  if (own) return false;
  const auto* g = hit->get_component<engine::ui::graphic>();
  return g && g->color().a * g->canvas_tint().a * engine::ui::canvas_group::alpha_of(*hit) > 0.0f;
}

struct screen_image {
  int w = 0, h = 0;
  std::vector<std::uint32_t> px;
  std::uint32_t at(int x, int y) const { return px[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + x]; }
};

screen_image draw(engine::runtime& rt, engine::renderer& screen) {
  screen.render(rt);
  return {screen.width(), screen.height(), screen.read_pixels()};
}

// The text drawn alone in one plain colour, far from what is under its
// strokes: does the screen show it at its strokes?
bool shows_when_recoloured(engine::runtime& rt, engine::renderer& screen, engine::ui::text& in_text,
                           const screen_image& in_under, const std::vector<std::pair<int, int>>& in_at) {
  if (in_at.empty()) return false;
  double lum = 0.0;
  for (const auto& [x, y] : in_at) {
    const rgb c = of_pixel(in_under.at(x, y));
    lum += relative_luminance(c.r, c.g, c.b);
  }
  const bool dark_under = lum / static_cast<double>(in_at.size()) < 0.18;
  const std::uint32_t probe = dark_under ? 0xFFFFFFu : 0x000000u;
  const std::string kept_text = in_text.get_text();
  const engine::color kept_colour = in_text.color();
  std::string plain;
  for (std::size_t i = 0; i < kept_text.size(); ++i) {
    if (kept_text[i] == '<') {
      const std::size_t end = kept_text.find('>', i);
      if (end != std::string::npos) {
        i = end;
        continue;
      }
    }
    plain += kept_text[i];
  }
  in_text.set_text(plain);
  in_text.set_color(dark_under ? engine::color::white() : engine::color::black());
  const screen_image probed = draw(rt, screen);
  in_text.set_text(kept_text);
  in_text.set_color(kept_colour);
  screen.render(rt);
  std::size_t seen = 0;
  for (const auto& [x, y] : in_at)
    if (distance(probed.at(x, y), probe) < distance(probed.at(x, y), in_under.at(x, y))) ++seen;
  return static_cast<double>(seen) >= 0.3 * static_cast<double>(in_at.size());
}

}  // namespace

std::vector<float> text_opacities(engine::runtime& rt) {
  std::vector<float> out;
  for (const engine::ui::text* t : texts_on_screen(rt)) out.push_back(opacity_of(*t));
  return out;
}

double relative_luminance(double r, double g, double b) {
  auto lin = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}

double contrast_ratio(double r1, double g1, double b1, double r2, double g2, double b2) {
  const double a = relative_luminance(r1, g1, b1), b = relative_luminance(r2, g2, b2);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

contrast_report measure_contrast(engine::runtime& rt, engine::renderer& screen) {
  contrast_report report;
  const std::vector<engine::ui::text*> texts = texts_on_screen(rt);

  // The screen as it is, and with every text hidden (a text's alpha is
  // applied when drawing: nothing is laid out again).
  const screen_image full = draw(rt, screen);
  std::vector<engine::color> kept;
  kept.reserve(texts.size());
  for (auto* t : texts) {
    kept.push_back(t->color());
    t->set_color(t->color().with_alpha(0.0f));
  }
  const screen_image under = draw(rt, screen);
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i]->set_color(kept[i]);
  screen.render(rt);

  auto* events = engine::ui::event_system::current();
  for (std::size_t n = 0; n < texts.size(); ++n) {
    engine::ui::text* t = texts[n];
    const engine::game_object& o = t->owner();
    if (!has_text(t->get_text())) continue;
    // Fading in or out: measured once it has settled.
    const float alpha = kept[n].a * t->canvas_tint().a * engine::ui::canvas_group::alpha_of(o);
    if (alpha < FADED) {
      if (alpha > 0.0f) {
        contrast_finding f;
        f.path = driver::path_of(o);
        f.text = t->get_text();
        report.fading.push_back(f);
      }
      continue;
    }
    if (on_a_switched_off_button(o)) continue;
    auto* rect_tf = engine::ui::rect_of(&o);
    if (!rect_tf) continue;
    const engine::rect wr = rect_tf->world_rect();
    const engine::vec2 size = rect_tf->size();
    if (!(size.x > 0.0f) || !(size.y > 0.0f)) continue;
    const float k = wr.w / size.x;  // screen pixels per font unit

    // The strokes alone: the text laid out again without its effects.
    engine::ui::text_settings s = t->settings();
    const engine::ui::text_effect line = s.outline;
    s.outline = {};
    s.shadow = {};
    const engine::ui::rendered_text glyphs = engine::ui::render_text(s);
    if (!glyphs.tex || glyphs.tex->width() <= 0 || glyphs.tex->height() <= 0) continue;
    const engine::texture& g = *glyphs.tex;
    const engine::rect& pl = glyphs.placement;
    const float left = wr.x + (pl.x + t->horizontal_scroll()) * k, top = wr.y + (pl.y + pl.h) * k;
    const float tx = pl.w * k / static_cast<float>(g.width()), ty = pl.h * k / static_cast<float>(g.height());

    // Covered by a popup over it: not measured.
    if (events) {
      const engine::vec2 centre{left + pl.w * k * 0.5f, top - pl.h * k * 0.5f};
      const engine::ui::raycast_result hit = events->raycast(centre);

      if (hit.valid() && covered_by(o, hit.object)) continue;
    }

    // An outline a pixel wide or more is what the strokes are read against.
    const bool outlined = line.enabled && line.col.a > 0.0f &&
                          std::min(std::fabs(line.distance.x), std::fabs(line.distance.y)) * k >= 0.99f;
    // A list's mask cuts what scrolled past its edges: only the strokes
    // inside it are read.
    bool clipped = false;
    const engine::rect clip = engine::ui::rect_mask::clip_for(o, &clipped);
    // Each colour of the text is read on its own: a word picked out in a
    // pale colour must not hide behind the many strokes of the rest.
    std::vector<double> ratios;
    std::map<std::uint32_t, std::vector<double>> ratios_by_colour;
    std::vector<std::pair<int, int>> probe_at;
    int strokes = 0;
    for (int j = 0; j < g.height(); ++j) {
      for (int i = 0; i < g.width(); ++i) {
        if (((g.pixel(i, j) >> 24) & 0xFF) < 230) continue;
        if (clipped) {
          const float px = left + (static_cast<float>(i) + 0.5f) * tx, py = top - (static_cast<float>(j) + 0.5f) * ty;
          if (px < clip.x || px >= clip.x_max() || py < clip.y || py >= clip.y + clip.h) continue;
        }
        const int sx = static_cast<int>(std::floor(left + (static_cast<float>(i) + 0.5f) * tx));
        const int sy = static_cast<int>(std::floor(static_cast<float>(full.h) - (top - (static_cast<float>(j) + 0.5f) * ty)));
        if (sx < 0 || sy < 0 || sx >= full.w || sy >= full.h) continue;
        ++strokes;
        // Drawn here when the screen shows the stroke's colour rather than
        // what is under it (a text as pale as its panel counts as drawn).
        const std::uint32_t stroke = g.pixel(i, j), f = full.at(sx, sy), b = under.at(sx, sy);
        const int to_stroke = distance(f, stroke), to_under = distance(f, b);
        if (to_stroke > 24 && to_stroke > to_under) continue;
        probe_at.push_back({sx, sy});
        const rgb fg = of_pixel(stroke);
        rgb bg = of_pixel(b);
        if (outlined) {
          const double a = line.col.a;
          bg = {line.col.r * a + bg.r * (1.0 - a), line.col.g * a + bg.g * (1.0 - a), line.col.b * a + bg.b * (1.0 - a)};
        }
        const double ratio = contrast_ratio(fg.r, fg.g, fg.b, bg.r, bg.g, bg.b);
        ratios.push_back(ratio);
        ratios_by_colour[stroke & 0xF0F0F0u].push_back(ratio);
      }
    }
    // Mostly hidden (clipped by a list, under another panel): not read here.
    if (strokes == 0 || ratios.size() < 8 || static_cast<double>(ratios.size()) < 0.3 * strokes) continue;
    // The text reaches what 90 % of all its strokes meet and, for each of
    // its colours, what 90 % of that colour's strokes meet, whichever is
    // lower; a colour with a handful of strokes only (a stray edge pixel)
    // does not count on its own.
    const auto tenth = [](std::vector<double>& v) {
      std::sort(v.begin(), v.end());
      return v[v.size() / 10];
    };
    double reached = tenth(ratios);
    for (auto& [colour, of_colour] : ratios_by_colour)
      if (of_colour.size() >= 8) reached = std::min(reached, tenth(of_colour));
    contrast_finding f;
    f.path = driver::path_of(o);
    f.text = t->get_text();
    f.ratio = reached;
    const float px = t->used_font_size() * k;
    const bool bold = s.style == engine::ui::font_style::bold || s.style == engine::ui::font_style::bold_and_italic;
    f.large = px >= 24.0f || (bold && px >= 18.66f);
    f.needed = f.large ? 3.0 : 4.5;
    f.outlined = outlined;
    // A text that seems not to stand out from what is under it may be
    // hidden altogether under a layer drawn over it (a loading screen over
    // a closing dialog) whose colour is close to the text's. Drawn once more
    // in a colour far from what is under it: where the screen does not
    // change, the text is not seen, and it is read once it is.
    if (f.ratio + 1e-9 < f.needed && !shows_when_recoloured(rt, screen, *t, under, probe_at)) continue;
    ++report.measured;
    report.all.push_back(f);
    if (f.ratio + 1e-9 < f.needed) report.below.push_back(f);
  }
  return report;
}

}  // namespace app::script
