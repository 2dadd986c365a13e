/*
 * Turns a text into a sprite and rebuilds it only when the text or its look differs from what was
 * last rendered. The setters store their value and call refresh, which late_update also runs, so
 * template fields changed directly are picked up too. Opacity stays out of the texture and goes
 * into the renderer's tint, so a fade renders no new text.
 */
#include "game/fx/effect/world_text.h"

#include "engine/core/recycled_blocks.h"
#include "engine/render/sprite.h"

namespace ns_effect {

void world_text::awake() {
  auto* r = owner().get_component<engine::sprite_renderer>();
  if (!r) r = owner().add_component<engine::sprite_renderer>();
  renderer_ = engine::ref<engine::sprite_renderer>(r);
  refresh();
}

void world_text::set_text(const std::string& in_text) {
  text_ = in_text;
  refresh();
}

engine::color world_text::color() const { return color_; }

void world_text::set_color(engine::color in_color) {
  color_ = in_color;
  if (auto* r = renderer_.get()) r->tint = engine::color{1.0f, 1.0f, 1.0f, in_color.a};
  refresh();
}

void world_text::set_alpha(float in_alpha) {
  color_.a = in_alpha;
  if (auto* r = renderer_.get()) r->tint.a = in_alpha;
}

bool world_text::refresh() {
  engine::sprite_renderer* r = renderer_.get();
  if (!r) return false;
  if (text_.empty()) {
    r->spr.reset();
    // Both records go with the sprite, so the same text set again later is rendered anew.
    rendered_key_.clear();
    rendered_settings_.reset();
    return true;
  }
  engine::ui::text_settings s;
  s.content = text_;
  s.font_size = font_size;
  s.style = style;
  s.col = color_.with_alpha(1.0f);
  s.alignment = engine::ui::text_anchor::middle_center;
  s.rich = false;
  s.h_overflow = engine::ui::horizontal_wrap::overflow;
  s.v_overflow = engine::ui::vertical_wrap::overflow;
  s.outline = outline;
  s.extents = {font_size * 8.0f, font_size * 1.5f};
  s.scale = pixels_per_font_unit;
  // The same settings as last time: nothing to do (cheaper than the key).
  if (r->spr && rendered_settings_ && s == *rendered_settings_) return true;
  std::string key = s.key();
  if (key == rendered_key_ && r->spr) {
    rendered_settings_ = std::move(s);
    return true;
  }
  const engine::ui::rendered_text& t = engine::ui::text_cache::instance().get(s);
  // Recorded even when no texture came back; the missing sprite keeps both early returns shut, so
  // the next refresh tries again.
  rendered_key_ = std::move(key);
  rendered_settings_ = s;
  if (!t.tex) {
    r->spr.reset();
    return false;
  }
  // The texture's pixels map onto font units through the scale; the sprite
  // is centred where the text sits in its rectangle.
  const float ppu = pixels_per_font_unit / units_per_font_unit;
  // The pivot is the box centre as a fraction of the placement. With font size 40 the box is 320
  // by 60, its centre (160, 30); a placement at x 100 with width 120 gives (160 - 100) / 120 =
  // 0.5.
  const engine::rect& p = t.placement;
  const float cx = s.extents.x * 0.5f, cy = s.extents.y * 0.5f;
  engine::vec2 pivot{p.w > 0.0f ? (cx - p.x) / p.w : 0.5f, p.h > 0.0f ? (cy - p.y) / p.h : 0.5f};
  auto spr = engine::make_recycled<engine::sprite>(
      t.tex, engine::irect{0, 0, t.tex->width(), t.tex->height()}, pivot, engine::borders{}, ppu, "world_text");
  r->spr = spr;
  r->tint = engine::color{1.0f, 1.0f, 1.0f, color_.a};
  return true;
}

}  // namespace ns_effect
