/*
 * Draws a string as one textured quad and avoids rendering or measuring it twice. Setters store a
 * property and mark the graphic dirty; when the mesh is built, refresh() gathers the settings and
 * asks the cache for a texture if their key changed. Layout reads preferred sizes, which are
 * measured apart from the drawing and kept under a key of their own. Shadow and outline components
 * feed the same settings and mark the graphics beside them dirty.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"

namespace engine::ui {

namespace {

// A key being checked against the one kept, in storage kept from one check
// to the next.
std::string& key_scratch() {
  // One string per thread, shared by refresh() and preferred_width(): its content holds until the
  // next of them writes a key.
  static thread_local std::string k;
  return k;
}

}  // namespace

void text::set_text(std::string s) {
  if (s == content_) return;
  content_ = std::move(s);
  set_all_dirty();
}

void text::set_language(std::string code) {
  if (code == language_) return;
  language_ = std::move(code);
  set_all_dirty();
}

void text::set_font_size(float size) {
  size = size < 1.0f ? 1.0f : size;
  if (size == font_size_) return;
  font_size_ = size;
  set_all_dirty();
}

void text::set_style(font_style s) {
  style_ = s;
  set_all_dirty();
}

void text::set_alignment(text_anchor a) {
  alignment_ = a;
  set_all_dirty();
}

void text::set_rich_text(bool on) {
  rich_ = on;
  set_all_dirty();
}

void text::set_horizontal_overflow(horizontal_wrap w) {
  h_overflow_ = w;
  set_all_dirty();
}

void text::set_vertical_overflow(vertical_wrap w) {
  v_overflow_ = w;
  set_all_dirty();
}

void text::set_line_spacing(float s) {
  line_spacing_ = s;
  set_all_dirty();
}

void text::set_best_fit(bool on, int min_size, int max_size) {
  best_fit_ = on;
  best_fit_min_ = min_size < 1 ? 1 : min_size;
  // A maximum below the minimum is raised to it: 20 and 10 become 20..20.
  best_fit_max_ = max_size < best_fit_min_ ? best_fit_min_ : max_size;
  set_all_dirty();
}

void text::set_horizontal_scroll(float dx, bool clip) {
  if (dx == scroll_x_ && clip == clip_x_) return;
  scroll_x_ = dx;
  clip_x_ = clip;
  set_vertices_dirty();
}

void text::set_all_dirty() {
  // A written key is not empty, so an empty one makes the next preferred_width() measure again.
  measure_key_.clear();
  measure_settings_.reset();
  set_vertices_dirty();
  preferred_size_changed();
}

float text::canvas_scale() const {
  const canvas* cv = canvas::of(owner());
  if (!cv) return 1.0f;
  return const_cast<canvas*>(cv)->root_canvas()->scale_factor();
}

float text::mesh_signature() const { return canvas_scale(); }

text_settings text::settings() const {
  text_settings s;
  s.content = content_;
  s.language = language_;
  s.font_size = font_size_;
  s.style = style_;
  // The texture is rendered opaque and color_.a goes to the quad in populate_mesh(), so a fade
  // needs no new texture.
  s.col = color_.with_alpha(1.0f);
  s.alignment = alignment_;
  s.rich = rich_;
  s.h_overflow = h_overflow_;
  s.v_overflow = v_overflow_;
  s.line_spacing = line_spacing_;
  s.best_fit = best_fit_;
  s.best_fit_min = best_fit_min_;
  s.best_fit_max = best_fit_max_;
  if (owner().kinds() & kind_bits::shadow) {
    for (const auto& c : owner().components()) {
      if (c->destroy_pending() || !c->enabled()) continue;
      // An outline is itself a shadow, so it has to be tested first.
      if (auto* o = component::as<outline>(c.get())) {
        s.outline = o->effect();
      } else if (auto* sh = component::as<shadow>(c.get())) {
        s.shadow = sh->effect();
      }
    }
  }
  if (const rect_transform* rt = rect_tf()) s.extents = rt->size();
  s.scale = canvas_scale();
  return s;
}

void text::refresh() {
  text_settings s = settings();
  // Two checks come before the cache: equal settings skip building the key, and an equal key,
  // whose numbers are rounded, keeps the texture.
  if (rendered_settings_ && s == *rendered_settings_) return;
  std::string& key = key_scratch();
  s.key_into(key);
  if (key != rendered_key_) {
    // A copy that shares ownership of the texture, so it outlives the cache entry.
    rendered_ = text_cache::instance().get(s);
    rendered_key_.assign(key);
  }
  rendered_settings_ = std::move(s);
}

void text::populate_mesh(mesh& m) {
  refresh();
  if (!rendered_.tex) return;
  const rect_transform* rt = rect_tf();
  if (!rt) return;
  const rect r = rt->local_rect();
  const rect& p = rendered_.placement;
  // On an overlay canvas world units are screen pixels: put the texture on
  // whole pixels so glyphs are copied, not resampled.
  vec2 p0{r.x + p.x + scroll_x_, r.y + p.y};
  const canvas* cv = canvas::of(owner());
  const node_transform& tf = owner().transform();
  if (cv && !const_cast<canvas*>(cv)->root_canvas()->uses_camera() && tf.rotation() == 0.0f) {
    const vec2 origin = tf.local_to_world().apply(p0);
    const vec3 ls = tf.lossy_scale();
    if (ls.x != 0.0f && ls.y != 0.0f) {
      // The shift is found in world units and divided by the scale to apply it locally: an origin
      // at 10.3 with scale 2 moves p0.x by -0.15.
      p0.x += (std::round(origin.x) - origin.x) / ls.x;
      p0.y += (std::round(origin.y) - origin.y) / ls.y;
    }
  }
  vec2 p1 = p0 + vec2{p.w, p.h};
  float u0 = 0.0f, u1 = 1.0f;
  if (clip_x_ && p.w > 0.0f) {
    // Cut the quad at the rectangle's sides, moving u with the edges.
    const float x0 = std::max(p0.x, r.x), x1 = std::min(p1.x, r.x_max());
    if (x1 <= x0) return;
    // Both u values need the uncut p0.x. A quad 200 wide from -20 in a rectangle 0..100 gets u
    // 0.1..0.6.
    u0 = (x0 - p0.x) / p.w;
    u1 = (x1 - p0.x) / p.w;
    p0.x = x0;
    p1.x = x1;
  }
  m.add_quad(p0, p1, {u0, 0.0f}, {u1, 1.0f}, engine::color::white().with_alpha(color_.a));
}

float text::used_font_size() {
  current_mesh();
  return rendered_.info.used_font_size;
}

vec2 text::rendered_size() {
  current_mesh();
  return rendered_.info.size;
}

float text::preferred_width() const {
  text_settings s = settings();
  // The unwrapped size does not depend on the rectangle, so a resize must not change this key.
  s.extents = {0.0f, 0.0f};
  if (measure_settings_ && s == *measure_settings_) return measured_unwrapped_.x;
  std::string& k = key_scratch();
  s.key_into(k);
  if (k != measure_key_) {
    measure_key_.assign(k);
    measured_unwrapped_ = measure_text(s, -1.0f).size;
    // Marks the height as not measured; -1 already means measured without wrapping.
    measured_height_width_ = -2.0f;
  }
  measure_settings_ = std::move(s);
  return measured_unwrapped_.x;
}

float text::preferred_height() const {
  preferred_width();  // refreshes the key
  const rect_transform* rt = rect_tf();
  const float w = h_overflow_ == horizontal_wrap::wrap && rt ? rt->size().x : -1.0f;
  if (w != measured_height_width_) {
    text_settings s = settings();
    measured_height_ = w < 0.0f ? measured_unwrapped_.y : measure_text(s, w).size.y;
    measured_height_width_ = w;
  }
  return measured_height_;
}

// --- effects -------------------------------------------------------------------

void shadow::touch() {
  // The effects are read into the text's settings, so a change here has to dirty the graphics on
  // this object.
  for (const auto& c : owner().components()) {
    if (auto* g = component::as<graphic>(c.get())) g->set_all_dirty();
  }
}

void shadow::set_effect_color(const engine::color& c) {
  color_ = c;
  touch();
}

void shadow::set_effect_distance(vec2 d) {
  distance_ = d;
  touch();
}

}  // namespace engine::ui
