// Text layout and rendering with SDL_ttf (HarfBuzz shaping), and the cache
// of rendered text textures.
//
// Layout works in target pixels (font units times the canvas scale), so
// text stays sharp on a scaled canvas. Runs of the rich-text parse are cut
// into words (break chances at spaces and between CJK ideographs or kana),
// words fill lines up to the wrap width (a word wider than a line breaks
// between characters), and lines stack by each line's tallest font times
// the line spacing. Rendering composites each line's style runs, then the
// shadow and outline copies underneath, into one straight-alpha texture.
// The base colour's rgb is baked in; its alpha is applied when drawing, so
// fading a text needs no new texture.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/ui/layout.h"

namespace engine::ui {

enum class font_style { normal, bold, italic, bold_and_italic };
enum class horizontal_wrap { wrap, overflow };
enum class vertical_wrap { truncate, overflow };

struct text_effect {
  bool enabled = false;
  engine::color col{0.0f, 0.0f, 0.0f, 0.5f};
  vec2 distance{1.0f, -1.0f};  // font units; outline uses |x| and |y|
  bool operator==(const text_effect&) const = default;
};

struct text_settings {
  std::string content;
  std::string language;  // empty: font_library's current language
  float font_size = 14.0f;
  font_style style = font_style::normal;
  engine::color col = engine::color::white();  // rgb baked, alpha ignored
  text_anchor alignment = text_anchor::upper_left;
  bool rich = true;
  horizontal_wrap h_overflow = horizontal_wrap::wrap;
  vertical_wrap v_overflow = vertical_wrap::truncate;
  float line_spacing = 1.0f;
  bool best_fit = false;
  int best_fit_min = 10;
  int best_fit_max = 40;
  text_effect shadow;
  text_effect outline;
  vec2 extents{100.0f, 30.0f};  // the rectangle, font units
  float scale = 1.0f;           // target pixels per font unit

  // The cache key: everything that changes the pixels.
  std::string key() const;
  // The same key written into `out`, whose storage is kept.
  void key_into(std::string& out) const;
  // Field by field (cheaper than building the key; equal settings have the
  // same key).
  bool operator==(const text_settings&) const = default;
};

struct text_layout_info {
  vec2 size;             // text block, font units (width of the widest line)
  int line_count = 0;
  float last_line_width = 0.0f;  // font units
  float line_height = 0.0f;      // advance between lines, font units
  bool truncated = false;
  float used_font_size = 0.0f;  // after best fit
};

struct rendered_text {
  std::shared_ptr<texture> tex;  // null when nothing is visible
  // Where the texture goes, in font units relative to the rectangle's
  // lower-left corner.
  rect placement;
  text_layout_info info;
};

// Measures without rendering. `wrap_width` in font units (< 0: no wrapping).
text_layout_info measure_text(const text_settings& s, float wrap_width);

// Where the caret can stand in a plain text (rich text off), laid out the
// way render_text draws it (same wrapping, alignment, truncation, best
// fit). Offsets are bytes into `content`, on code-point boundaries; x is in
// font units right of the rectangle's left edge, y in font units down from
// its top edge.
struct text_caret_line {
  std::size_t begin = 0, end = 0;  // bytes on the line; a line break after it is not included
  float x = 0.0f;                  // where the line starts
  float width = 0.0f;
  float top = 0.0f;
  float height = 0.0f;
  bool wrapped = false;            // ends at a wrap (the next line continues the text)
  std::vector<std::size_t> bytes;  // the boundaries from begin to end
  std::vector<float> xs;           // x of each boundary
};

struct text_caret_layout {
  std::vector<text_caret_line> lines;  // never empty (an empty text has one empty line)

  // The line a caret at `byte` sits on: a wrap point belongs to the line it
  // starts. Bytes past the last visible line go to its end.
  std::size_t line_of(std::size_t byte) const;
  float x_of(std::size_t byte) const;
  // The boundary nearest to a point (same units as above).
  std::size_t nearest(float x, float y_down) const;
};

text_caret_layout caret_layout(const text_settings& s);
// Lays out and renders (no cache).
rendered_text render_text(const text_settings& s);

// Rendered texts by key, least recently used dropped first once the total
// size passes the budget.
class text_cache {
 public:
  static text_cache& instance();

  // The cached result for the settings, rendering on a miss.
  const rendered_text& get(const text_settings& s);

  std::uint64_t hits() const { return hits_; }
  std::uint64_t misses() const { return misses_; }
  void reset_counters() { hits_ = misses_ = 0; }
  std::size_t size() const { return entries_.size(); }
  std::size_t bytes() const { return bytes_; }
  void set_budget_bytes(std::size_t b) { budget_ = b; }
  void clear();
  // Trims to the budget (the late-update pass calls this).
  void end_frame();

 private:
  struct entry {
    std::string key;
    rendered_text value;
    std::size_t bytes = 0;
  };
  std::list<entry> lru_;  // most recent first
  std::unordered_map<std::string, std::list<entry>::iterator> entries_;
  std::size_t bytes_ = 0;
  std::size_t budget_ = 48u << 20;
  std::uint64_t hits_ = 0, misses_ = 0;
};

}  // namespace engine::ui
