// The text graphic: a string drawn in its rectangle with the font of its
// language (see font_library), rich-text tags, alignment, wrapping, overflow,
// best fit and shadow / outline effects (the `shadow` and `outline`
// components on the same object). Rendered textures come from text_cache.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_engine.h"

namespace engine::ui {

class text : public graphic {
 public:
  CM_COMPONENT_KIND(text, kind_bits::text);
  text() { add_kinds(kind); }

  const std::string& get_text() const { return content_; }
  void set_text(std::string s);

  // Empty: the font library's current language.
  const std::string& language() const { return language_; }
  void set_language(std::string code);
  float font_size() const { return font_size_; }
  void set_font_size(float size);
  font_style style() const { return style_; }
  void set_style(font_style s);
  text_anchor alignment() const { return alignment_; }
  void set_alignment(text_anchor a);
  bool rich_text() const { return rich_; }
  void set_rich_text(bool on);
  horizontal_wrap horizontal_overflow() const { return h_overflow_; }
  void set_horizontal_overflow(horizontal_wrap w);
  vertical_wrap vertical_overflow() const { return v_overflow_; }
  void set_vertical_overflow(vertical_wrap w);
  float line_spacing() const { return line_spacing_; }
  void set_line_spacing(float s);
  bool best_fit() const { return best_fit_; }
  void set_best_fit(bool on, int min_size = 10, int max_size = 40);
  int best_fit_min() const { return best_fit_min_; }
  int best_fit_max() const { return best_fit_max_; }

  // Size of the whole text without wrapping / at the current width (font units).
  float preferred_width() const override;
  float preferred_height() const override;
  // The size the text was last drawn at (best fit result).
  float used_font_size();
  // The block size of the drawn text, font units.
  vec2 rendered_size();

  const texture* main_texture() const override { return rendered_.tex.get(); }
  void set_all_dirty() override;

  // Shifts the drawn text sideways (font units) without laying it out
  // again; with `clip` the text is cut at the rectangle's left and right
  // edges. A single-line input field scrolls its text this way.
  void set_horizontal_scroll(float dx, bool clip);
  float horizontal_scroll() const { return scroll_x_; }
  bool clips_horizontally() const { return clip_x_; }

  // The settings the next draw uses (tests and the cache key).
  text_settings settings() const;

 protected:
  void populate_mesh(mesh& m) override;
  float mesh_signature() const override;

 private:
  float canvas_scale() const;
  void refresh();

  std::string content_;
  std::string language_;
  float font_size_ = 14.0f;
  font_style style_ = font_style::normal;
  text_anchor alignment_ = text_anchor::upper_left;
  bool rich_ = true;
  horizontal_wrap h_overflow_ = horizontal_wrap::wrap;
  vertical_wrap v_overflow_ = vertical_wrap::truncate;
  float line_spacing_ = 1.0f;
  bool best_fit_ = false;
  int best_fit_min_ = 10;
  int best_fit_max_ = 40;
  float scroll_x_ = 0.0f;
  bool clip_x_ = false;

  rendered_text rendered_;
  std::string rendered_key_;
  // The settings last rendered and measured: the same settings skip
  // building their key.
  std::optional<text_settings> rendered_settings_;
  mutable std::optional<text_settings> measure_settings_;
  // Measurements for layout, keyed by what changes them.
  mutable std::string measure_key_;
  mutable vec2 measured_unwrapped_{};
  mutable float measured_height_ = 0.0f;
  mutable float measured_height_width_ = -1.0f;
};

// A drop shadow behind the text of the same object.
class shadow : public component {
 public:
  CM_COMPONENT_KIND(shadow, kind_bits::shadow);
  shadow() { add_kinds(kind); }

  const engine::color& effect_color() const { return color_; }
  void set_effect_color(const engine::color& c);
  // Font units; y up (the default falls to the lower right).
  vec2 effect_distance() const { return distance_; }
  void set_effect_distance(vec2 d);
  text_effect effect() const { return {enabled(), color_, distance_}; }

  void on_enable() override { touch(); }
  void on_disable() override { touch(); }
  void on_destroy_pending() override { touch(); }

 protected:
  void touch();
  engine::color color_{0.0f, 0.0f, 0.0f, 0.5f};
  vec2 distance_{1.0f, -1.0f};
};

// An outline around the text of the same object (copies offset in eight
// directions by the effect distance).
class outline final : public shadow {
 public:
  CM_COMPONENT_KIND(outline, kind_bits::outline);
  outline() { add_kinds(kind); }
};

}  // namespace engine::ui
