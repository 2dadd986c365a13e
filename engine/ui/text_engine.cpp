/*
 * Lays out styled text in pixels, renders it to a texture, and finds caret positions for the same
 * layout. The content is parsed into runs, runs are cut into words, words fill lines, and lines
 * are stacked into a block; measuring, rendering and caret placement all start from that block, so
 * they agree on breaks and widths. Callers work in font units, which are multiplied by the scale
 * on the way in and divided by it on the way out. Finished textures are kept by text_cache under a
 * key written from the settings, and the least recently used ones are dropped when end_frame()
 * finds the budget exceeded.
 */
#include "engine/ui/text_engine.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/ui/font_library.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/utf8.h"

namespace engine::ui {

namespace {

// Largest text texture side; longer texts are cut off rather than failing.
constexpr int k_max_side = 4096;

// layout() tests this before breaks_alone(), so 0x3000, which lies in both sets, counts as a
// space.
bool is_space(char32_t cp) { return cp == ' ' || cp == '\t' || cp == 0x3000 || cp == 0xA0; }

// Ideographs and kana may break anywhere; Hangul breaks at spaces like Latin.
bool breaks_alone(char32_t cp) {
  return (cp >= 0x3040 && cp <= 0x30FF) || (cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0x4E00 && cp <= 0x9FFF) ||
         (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0x3000 && cp <= 0x303F) || (cp >= 0xFF00 && cp <= 0xFFEF);
}

// Font and metrics of one run in pixels, at the scaled size. Without a font the metrics stay 0,
// and so does the width of its text.
struct styled_font {
  TTF_Font* font = nullptr;
  color col;
  int ascent = 0, descent = 0, skip = 0;
};

// A stretch of text in a single style. `run` indexes both laid_out::runs and laid_out::fonts,
// which have the same length.
struct piece {
  int run = 0;
  std::string text;
  int w = 0;
  bool space = false;
};

// `top` counts down from the top of the block, not of the box; `x` is filled in by render_text()
// once the box width is known.
struct line {
  std::vector<piece> pieces;
  int run_for_height = 0;  // style giving an empty line its height
  int width = 0;
  int ascent = 0, skip = 0;
  int x = 0, top = 0;
  bool wrapped = false;  // pushed by a wrap, not a line break
};

struct measure_cache {
  std::unordered_map<std::string, int> widths;
  int width(TTF_Font* f, const std::string& s) {
    if (!f || s.empty()) return 0;
    // The bytes of the font pointer come first in the key, so the same text in two fonts has two
    // entries. The pointer stands for face, size and style together.
    std::string key(reinterpret_cast<const char*>(&f), sizeof f);
    key += s;
    auto it = widths.find(key);
    if (it != widths.end()) return it->second;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) w = 0;
    // Emptied as a whole to bound the memory; the widths are measured again when next asked for.
    // It comes before the insertion so the new entry stays.
    if (widths.size() > 200000) widths.clear();
    widths.emplace(std::move(key), w);
    return w;
  }
};

measure_cache& widths() {
  static measure_cache c;
  return c;
}

struct laid_out {
  std::vector<styled_font> fonts;  // per run
  std::vector<text_run> runs;
  std::vector<line> lines;
  int width = 0;   // widest line
  int height = 0;  // block height
  bool truncated = false;
  bool overflow_x = false;  // a line is wider than the wrap width
  float font_size = 0.0f;
};

// Works in pixels. A negative wrap_px turns wrapping off, and box_h matters just when `truncate`
// is set. Empty content returns with no runs and no lines, which callers have to expect.
laid_out layout(const text_settings& s, float font_size, int wrap_px, int box_h, bool truncate) {
  laid_out L;
  L.font_size = font_size;
  run_style base;
  base.size = font_size;
  base.bold = s.style == font_style::bold || s.style == font_style::bold_and_italic;
  base.italic = s.style == font_style::italic || s.style == font_style::bold_and_italic;
  base.col = s.col;
  L.runs = parse_rich_text(s.content, base, s.rich);
  if (L.runs.empty()) return L;

  font_library& lib = font_library::instance();
  const font_family& fam = lib.family_for(s.language);
  // Size 14 at scale 1.5 asks for a 21 pixel font. The lower bound of 1 keeps tiny scales from
  // asking for size 0.
  auto px_of_size = [&](float size) { return std::max(1, static_cast<int>(std::lround(size * s.scale))); };

  // No glyph fallback in SDL_ttf: split runs where the main face lacks a
  // character, and draw those parts with the first fallback face that has it.
  std::vector<int> slots;
  if (!fam.fallback.empty()) {
    std::vector<text_run> split;
    for (text_run& r : L.runs) {
      // Line breaks, and runs whose main font is not available, stay whole in slot 0. `slots` gets
      // one entry per run pushed to `split`, since the two are read by the same index later.
      TTF_Font* main_font = r.line_break ? nullptr : lib.font(fam, px_of_size(r.style.size), r.style.bold, r.style.italic);
      if (!main_font) {
        split.push_back(std::move(r));
        slots.push_back(0);
        continue;
      }
      std::string cur;
      int cur_slot = 0;
      for (std::size_t i = 0; i < r.text.size();) {
        std::size_t n = 1;
        const char32_t cp = utf8::decode(r.text, i, &n);
        // A decoder result of 0 bytes would stop the loop from advancing.
        if (n == 0) n = 1;
        int slot = 0;
        // ASCII is taken to be in the main face and is not looked up. If no fallback has the
        // character either, the slot stays 0 and the main face draws it.
        if (cp > 0x7F && !TTF_GlyphIsProvided32(main_font, cp)) {
          for (std::size_t k = 0; k < fam.fallback.size(); ++k) {
            TTF_Font* fb = lib.fallback_font(fam, k, px_of_size(r.style.size), r.style.bold, r.style.italic);
            if (fb && TTF_GlyphIsProvided32(fb, cp)) {
              slot = static_cast<int>(k) + 1;
              break;
            }
          }
        }
        // A run is cut where the face changes: one character from the first fallback in the middle
        // of a run makes three runs with slots 0, 1 and 0. The style is copied to each part.
        if (slot != cur_slot && !cur.empty()) {
          split.push_back({std::move(cur), r.style, false});
          slots.push_back(cur_slot);
          cur.clear();
        }
        cur_slot = slot;
        cur.append(r.text, i, n);
        i += n;
      }
      if (!cur.empty()) {
        split.push_back({std::move(cur), r.style, false});
        slots.push_back(cur_slot);
      }
    }
    L.runs = std::move(split);
  } else {
    slots.assign(L.runs.size(), 0);
  }

  L.fonts.resize(L.runs.size());
  for (std::size_t i = 0; i < L.runs.size(); ++i) {
    const run_style& st = L.runs[i].style;
    styled_font& sf = L.fonts[i];
    const int px = px_of_size(st.size);
    sf.font = slots[i] == 0 ? lib.font(fam, px, st.bold, st.italic)
                            : lib.fallback_font(fam, static_cast<std::size_t>(slots[i] - 1), px, st.bold, st.italic);
    sf.col = st.col;
    if (sf.font) {
      sf.ascent = TTF_FontAscent(sf.font);
      // SDL_ttf gives the descent as a negative offset from the baseline; here it is kept positive
      // so it can be added to the ascent.
      sf.descent = -TTF_FontDescent(sf.font);
      sf.skip = TTF_FontLineSkip(sf.font);
    }
  }

  measure_cache& mc = widths();
  // Words: pieces of consecutive runs with no break chance between them.
  struct word {
    std::vector<piece> pieces;
    int w = 0;
    bool space = false;
    bool is_break = false;
    int run = 0;
  };
  std::vector<word> words;
  word cur;
  auto end_word = [&]() {
    // Nothing is pushed for an empty word, so callers may end a word without checking. The reset
    // afterwards also makes `cur` usable again after the move.
    if (!cur.pieces.empty() || cur.is_break) words.push_back(std::move(cur));
    cur = word{};
  };
  auto add_text = [&](int run, const std::string& t, bool space) {
    // Text of the same run extends the last piece. A change of style inside a word adds a second
    // piece to the same word instead, so "ab" followed by a bold "cd" still wraps as one.
    if (!cur.pieces.empty() && cur.pieces.back().run == run) {
      cur.pieces.back().text += t;
    } else {
      piece p;
      p.run = run;
      p.text = t;
      p.space = space;
      cur.pieces.push_back(std::move(p));
    }
    cur.space = space;
  };
  for (std::size_t r = 0; r < L.runs.size(); ++r) {
    const text_run& tr = L.runs[r];
    const int ri = static_cast<int>(r);
    if (tr.line_break) {
      end_word();
      // The break becomes a word of its own, closed at once, and remembers its run so that an
      // empty line can take its height from that style.
      cur.is_break = true;
      cur.run = ri;
      end_word();
      continue;
    }
    for (std::size_t i = 0; i < tr.text.size();) {
      std::size_t n = 1;
      const char32_t cp = utf8::decode(tr.text, i, &n);
      if (n == 0) n = 1;
      const std::string ch = tr.text.substr(i, n);
      i += n;
      if (is_space(cp)) {
        // Spaces gather in words of their own, apart from the letters, so a word is either all
        // spaces or has none. The line filling below relies on this.
        if (!cur.space) end_word();
        add_text(ri, ch, true);
      } else if (breaks_alone(cp)) {
        end_word();
        add_text(ri, ch, false);
        end_word();
      } else {
        if (cur.space) end_word();
        add_text(ri, ch, false);
      }
    }
  }
  end_word();
  for (word& w : words) {
    w.w = 0;
    for (piece& p : w.pieces) {
      p.w = mc.width(L.fonts[static_cast<std::size_t>(p.run)].font, p.text);
      w.w += p.w;
    }
  }

  const bool wrap = wrap_px >= 0;
  line ln;
  ln.run_for_height = 0;
  bool wrapped_line = false;
  // Closes the current line. Trailing spaces are cut at a wrap but kept before a line break, and
  // wrapped_line tells the next line whether its leading spaces are to be dropped.
  auto push_line = [&](bool by_wrap) {
    if (by_wrap) {
      while (!ln.pieces.empty() && ln.pieces.back().space) ln.pieces.pop_back();
    }
    ln.wrapped = by_wrap;
    L.lines.push_back(std::move(ln));
    ln = line{};
    wrapped_line = by_wrap;
  };
  auto line_w = [&]() {
    int w = 0;
    for (const piece& p : ln.pieces) w += p.w;
    return w;
  };
  // A line holding just spaces does not count as filled, so a long word after an indent is broken
  // on that line instead of leaving it blank.
  auto has_content = [&]() {
    return std::any_of(ln.pieces.begin(), ln.pieces.end(), [](const piece& p) { return !p.space; });
  };
  for (word& w : words) {
    if (w.is_break) {
      if (ln.pieces.empty()) ln.run_for_height = w.run;
      push_line(false);
      // The line after the break starts with the style of the break, so text that ends in a line
      // break still gets a last line with a height.
      ln.run_for_height = w.run;
      continue;
    }
    if (ln.pieces.empty() && !w.pieces.empty()) ln.run_for_height = w.pieces.front().run;
    if (w.space) {
      if (ln.pieces.empty() && wrapped_line) continue;  // no leading space after a wrap
      for (piece& p : w.pieces) ln.pieces.push_back(p);
      continue;
    }
    // With a limit of 100, a line of 70 and a word of 40 would reach 110, so the word starts the
    // next line. A word ending exactly at the limit stays.
    if (wrap && has_content() && line_w() + w.w > wrap_px) push_line(true);
    if (wrap && w.w > wrap_px - line_w()) {
      // Too wide for a line of its own: break between characters.
      for (piece& p : w.pieces) {
        TTF_Font* f = L.fonts[static_cast<std::size_t>(p.run)].font;
        std::size_t start = 0, i = 0;
        // `start` is the first byte not yet placed, `i` the end of what fits and `j` the end of
        // the next character. The whole stretch from `start` is measured, so kerning between its
        // characters counts.
        while (i < p.text.size()) {
          const std::size_t j = utf8::next(p.text, i);
          const int cw = mc.width(f, p.text.substr(start, j - start));
          // Break before this character unless it would be alone on an
          // empty line (then it stays, however wide).
          if (line_w() + cw > wrap_px && (has_content() || i > start)) {
            if (i > start) ln.pieces.push_back({p.run, p.text.substr(start, i - start), mc.width(f, p.text.substr(start, i - start)), false});
            push_line(true);
            ln.run_for_height = p.run;
            // The character that did not fit is tried again on the new line. There the line is
            // empty and i equals start, so it is accepted, which is what ends the loop when a
            // single character is wider than the limit.
            start = i;
            continue;
          }
          i = j;
        }
        if (start < p.text.size())
          ln.pieces.push_back({p.run, p.text.substr(start), mc.width(f, p.text.substr(start)), false});
      }
      continue;
    }
    for (piece& p : w.pieces) ln.pieces.push_back(p);
  }
  // The last line is pushed even when empty, so content ending in a line break has one line more
  // than it has breaks.
  L.lines.push_back(std::move(ln));

  // Merge pieces of one run per line and measure the merged text (shaping
  // and kerning across words), then stack the lines.
  int top = 0;
  int kept = 0;
  for (std::size_t li = 0; li < L.lines.size(); ++li) {
    line& l = L.lines[li];
    std::vector<piece> merged;
    for (piece& p : l.pieces) {
      // After this, neighbouring pieces in a line differ in run. The widths found while wrapping
      // are replaced below, so the final width can differ a little from the sum used to break the
      // line.
      if (!merged.empty() && merged.back().run == p.run) {
        merged.back().text += p.text;
      } else {
        merged.push_back(p);
      }
    }
    l.width = 0;
    l.ascent = 0;
    l.skip = 0;
    int descent = 0;
    for (piece& p : merged) {
      const styled_font& sf = L.fonts[static_cast<std::size_t>(p.run)];
      p.w = mc.width(sf.font, p.text);
      l.width += p.w;
      l.ascent = std::max(l.ascent, sf.ascent);
      descent = std::max(descent, sf.descent);
      l.skip = std::max(l.skip, sf.skip);
    }
    // An empty line takes its metrics from the style noted for it, with the index held inside the
    // font list.
    if (merged.empty()) {
      const styled_font& sf = L.fonts[static_cast<std::size_t>(std::clamp<int>(l.run_for_height, 0,
                                                                                static_cast<int>(L.fonts.size()) - 1))];
      l.ascent = sf.ascent;
      descent = sf.descent;
      l.skip = sf.skip;
    }
    // A font may report a line skip smaller than its glyph height; the larger of the two keeps
    // ascent and descent inside the line.
    l.skip = std::max(l.skip, l.ascent + descent);
    l.pieces = std::move(merged);
    // Spacing changes the distance between line tops but not the height of the last line: two
    // lines of 20 with spacing 1.5 have tops 0 and 30 and a block height of 50.
    const int advance = static_cast<int>(std::lround(l.skip * s.line_spacing));
    const int bottom = top + l.skip;
    // The first line is kept even if it is taller than the box, so a small box still shows
    // something. In the example above, a box of 45 drops the second line and the height stays 20.
    if (truncate && li > 0 && bottom > box_h) {
      L.truncated = true;
      break;
    }
    l.top = top;
    L.height = bottom;
    L.width = std::max(L.width, l.width);
    top += advance;
    ++kept;
  }
  L.lines.resize(static_cast<std::size_t>(kept));
  if (wrap_px >= 0 && L.width > wrap_px) L.overflow_x = true;
  return L;
}

// The anchor's number is read as a 3 by 3 grid: the remainder gives the column and the quotient
// the row. The results 0, 0.5 and 1 are the share of the free space put before the text, so 5
// gives x 1 and y 0.5.
float align_x(text_anchor a) { return (static_cast<int>(a) % 3) * 0.5f; }
float align_y(text_anchor a) { return (static_cast<int>(a) / 3) * 0.5f; }

int px_of(float units, float scale) { return static_cast<int>(std::lround(units * scale)); }

// Also returns the box in pixels, which callers need to align the block. A negative extent becomes
// 0.
laid_out layout_for(const text_settings& s, int& box_w, int& box_h) {
  box_w = std::max(0, px_of(s.extents.x, s.scale));
  box_h = std::max(0, px_of(s.extents.y, s.scale));
  const int wrap_px = s.h_overflow == horizontal_wrap::wrap ? box_w : -1;
  const bool truncate = s.v_overflow == vertical_wrap::truncate;
  if (!s.best_fit) return layout(s, s.font_size, wrap_px, box_h, truncate);
  // Largest size in [min, max] whose text fits the box; the minimum when
  // none does.
  int lo = std::max(1, s.best_fit_min), hi = std::max(lo, s.best_fit_max);
  auto fits = [&](int size) {
    // Laid out without truncation, since a cut text would seem to fit. The width is tested too, as
    // a line can exceed the box when wrapping is off or one character is too wide.
    laid_out t = layout(s, static_cast<float>(size), wrap_px, box_h, false);
    return t.height <= box_h && t.width <= box_w;
  };
  int best = lo;
  if (fits(hi)) {
    best = hi;
  } else {
    int a = lo, b = hi - 1;
    // Binary search below the maximum, which was tried first. It counts on smaller sizes fitting
    // when a larger one does. For 10..40 the first try is (10 + 39) / 2 = 24; if that fits, 25..39
    // is searched next.
    while (a <= b) {
      const int m = (a + b) / 2;
      if (fits(m)) {
        best = m;
        a = m + 1;
      } else {
        b = m - 1;
      }
    }
  }
  return layout(s, static_cast<float>(best), wrap_px, box_h, truncate);
}

std::uint32_t pack(int a, int r, int g, int b) {
  // Alpha is in the top byte, matching SDL_PIXELFORMAT_ARGB8888: pack(255, 16, 32, 48) is
  // 0xFF102030.
  return (static_cast<std::uint32_t>(a) << 24) | (static_cast<std::uint32_t>(r) << 16) |
         (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(b);
}

// Straight-alpha "over" of one pixel.
void over(std::uint32_t& dst, std::uint32_t src) {
  const int sa = static_cast<int>(src >> 24);
  if (sa == 0) return;
  const int da = static_cast<int>(dst >> 24);
  // An opaque source, or an empty destination, needs no mixing. With transparent sources gone
  // already, oa below is at least 1 and can be divided by.
  if (sa == 255 || da == 0) {
    dst = src;
    return;
  }
  // The part of the destination still visible. Source alpha 128 over an opaque pixel gives inv 127
  // and oa 255, and channels 200 over 100 become 38427 / 255 = 150.
  const int inv = (da * (255 - sa) + 127) / 255;
  const int oa = sa + inv;
  auto ch = [&](int shift) {
    const int sc = static_cast<int>((src >> shift) & 0xFF), dc = static_cast<int>((dst >> shift) & 0xFF);
    return (sc * sa + dc * inv + oa / 2) / oa;
  };
  dst = pack(oa, ch(16), ch(8), ch(0));
}

struct canvas_px {
  int w = 0, h = 0;
  std::vector<std::uint32_t> px;
  // Pixels falling outside the target are skipped, so x and y may be negative. `src` must hold sw
  // * sh pixels and `px` must already be sized to w * h.
  void blit(const std::vector<std::uint32_t>& src, int sw, int sh, int x, int y) {
    for (int j = 0; j < sh; ++j) {
      const int dy = y + j;
      if (dy < 0 || dy >= h) continue;
      for (int i = 0; i < sw; ++i) {
        const int dx = x + i;
        if (dx < 0 || dx >= w) continue;
        over(px[static_cast<std::size_t>(dy) * w + dx], src[static_cast<std::size_t>(j) * sw + i]);
      }
    }
  }
};

}  // namespace

namespace {

// The key of the settings written into `out` (its storage kept).
void write_key(const text_settings& s, std::string& out) {
  char buf[512];
  // A setting that changes the picture has to be written here, or two different texts would share
  // a texture. Numbers are rounded to three or four decimals, so smaller differences share an
  // entry. The text colour is written without its alpha, which text::settings() sets to 1.
  std::snprintf(buf, sizeof buf, "|%s|%.3f|%d|%.4f,%.4f,%.4f|%d|%d|%d|%d|%.3f|%d|%d|%d|%d|%.4f,%.4f,%.4f,%.4f|%.3f,%.3f|%d|%.4f,%.4f,%.4f,%.4f|%.3f,%.3f|%.3f|%.3f|%.4f",
                s.language.c_str(), s.font_size, static_cast<int>(s.style), s.col.r, s.col.g, s.col.b,
                static_cast<int>(s.alignment), s.rich ? 1 : 0, static_cast<int>(s.h_overflow), static_cast<int>(s.v_overflow),
                s.line_spacing, s.best_fit ? 1 : 0, s.best_fit_min, s.best_fit_max, s.shadow.enabled ? 1 : 0, s.shadow.col.r,
                s.shadow.col.g, s.shadow.col.b, s.shadow.col.a, s.shadow.distance.x, s.shadow.distance.y, s.outline.enabled ? 1 : 0,
                s.outline.col.r, s.outline.col.g, s.outline.col.b, s.outline.col.a, s.outline.distance.x, s.outline.distance.y,
                s.extents.x, s.extents.y, s.scale);
  out.assign(s.content);
  out.append(buf);
}

}  // namespace

std::string text_settings::key() const {
  std::string k;
  write_key(*this, k);
  return k;
}

void text_settings::key_into(std::string& out) const { write_key(*this, out); }

text_layout_info measure_text(const text_settings& s, float wrap_width) {
  text_layout_info info;
  const float scale = s.scale > 0.0f ? s.scale : 1.0f;
  // A negative width stays -1 instead of being scaled, since a small one could round to 0 and
  // would then mean wrapping at zero width.
  const int wrap_px = wrap_width < 0.0f ? -1 : px_of(wrap_width, scale);
  // Uses the plain font size even when best fit is on, and no truncation, so the result is what
  // the text would like to have, not what a box leaves it.
  laid_out L = layout(s, s.font_size, wrap_px, 0, false);
  info.size = {L.width / scale, L.height / scale};
  info.line_count = static_cast<int>(L.lines.size());
  info.used_font_size = L.font_size;
  if (!L.lines.empty()) {
    info.last_line_width = L.lines.back().width / scale;
    // Rounded in pixels first, as layout() does for its advance: a skip of 30 at scale 1.5 and
    // spacing 1 gives 20 font units.
    info.line_height = std::lround(L.lines.back().skip * s.line_spacing) / scale;
  } else if (!L.fonts.empty()) {
    info.line_height = std::lround(L.fonts.front().skip * s.line_spacing) / scale;
  }
  if (L.runs.empty()) info.line_count = 0;
  return info;
}

rendered_text render_text(const text_settings& s0) {
  text_settings s = s0;
  if (s.scale <= 0.0f) s.scale = 1.0f;
  rendered_text out;
  int box_w = 0, box_h = 0;
  laid_out L = layout_for(s, box_w, box_h);
  out.info.size = {L.width / s.scale, L.height / s.scale};
  out.info.line_count = static_cast<int>(L.lines.size());
  out.info.truncated = L.truncated;
  out.info.used_font_size = L.font_size;
  // Blank text returns without a texture but with its info filled in; text::populate_mesh() then
  // draws nothing.
  if (L.runs.empty() || L.lines.empty() || L.width <= 0) return out;

  // Line and block positions inside the box (y down from the box top).
  const float ax = align_x(s.alignment), ay = align_y(s.alignment);
  // Negative when the block is taller than the box and not aligned to its top: a height of 60 in a
  // box of 40, centred, starts at -10.
  const int block_top = static_cast<int>(std::lround((box_h - L.height) * ay));
  int min_x = 1 << 30, max_x = -(1 << 30);
  for (line& l : L.lines) {
    // Lines are aligned one by one, so the leftmost edge is not known until the loop ends. The
    // texture covers just min_x..max_x, not the whole box.
    l.x = static_cast<int>(std::lround((box_w - l.width) * ax));
    min_x = std::min(min_x, l.x);
    max_x = std::max(max_x, l.x + l.width);
  }
  // Room for effects and slanted glyphs.
  int pad_l = 1, pad_r = 2, pad_t = 0, pad_b = 1;
  int sdx = 0, sdy = 0, odx = 0, ody = 0;
  if (s.shadow.enabled) {
    sdx = px_of(s.shadow.distance.x, s.scale);
    // Effect distances have y up while pixels have y down, hence the sign. A distance of (1, -1)
    // at scale 2 gives sdx 2 and sdy 2, which raises pad_r to 4 and pad_b to 3.
    sdy = -px_of(s.shadow.distance.y, s.scale);
    pad_l = std::max(pad_l, -sdx + 1);
    pad_r = std::max(pad_r, sdx + 2);
    pad_t = std::max(pad_t, -sdy);
    pad_b = std::max(pad_b, sdy + 1);
  }
  if (s.outline.enabled) {
    // Outline copies go to both sides, so the sign of the distance does not matter and the padding
    // grows on all four.
    odx = std::abs(px_of(s.outline.distance.x, s.scale));
    ody = std::abs(px_of(s.outline.distance.y, s.scale));
    pad_l = std::max(pad_l, odx + 1);
    pad_r = std::max(pad_r, odx + 2);
    pad_t = std::max(pad_t, ody);
    pad_b = std::max(pad_b, ody + 1);
  }
  canvas_px text_px;
  text_px.w = std::min(k_max_side, max_x - min_x + pad_l + pad_r);
  text_px.h = std::min(k_max_side, L.height + pad_t + pad_b);
  if (text_px.w <= 0 || text_px.h <= 0) return out;
  text_px.px.assign(static_cast<std::size_t>(text_px.w) * text_px.h, 0u);
  // Moves box x to texture x, so the leftmost line starts pad_l pixels in. Line tops already count
  // from the block, so vertically the padding is enough.
  const int origin_x = pad_l - min_x, origin_y = pad_t;

  std::vector<std::uint32_t> glyphs;
  for (const line& l : L.lines) {
    int x = l.x;
    const int baseline = l.top + l.ascent;
    for (const piece& p : l.pieces) {
      const styled_font& sf = L.fonts[static_cast<std::size_t>(p.run)];
      if (!sf.font || p.text.empty()) {
        x += p.w;
        continue;
      }
      // Spaces and tabs leave no pixels, so they just advance x.
      const bool all_space = std::all_of(p.text.begin(), p.text.end(), [](char c) { return c == ' ' || c == '\t'; });
      if (!all_space) {
        // Rendered with full alpha; the alpha of the run is multiplied in below.
        const SDL_Color c{static_cast<Uint8>(std::lround(clamp01(sf.col.r) * 255.0f)),
                          static_cast<Uint8>(std::lround(clamp01(sf.col.g) * 255.0f)),
                          static_cast<Uint8>(std::lround(clamp01(sf.col.b) * 255.0f)), 255};
        SDL_Surface* surf = TTF_RenderUTF8_Blended(sf.font, p.text.c_str(), c);
        if (surf) {
          // `conv` may be the same surface as `surf`, which is why it is freed separately just
          // when the two differ.
          SDL_Surface* conv = surf->format->format == SDL_PIXELFORMAT_ARGB8888
                                  ? surf
                                  : SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ARGB8888, 0);
          if (conv) {
            // Tag alpha (#RRGGBBAA) scales the glyph coverage.
            const int run_alpha = static_cast<int>(std::lround(clamp01(sf.col.a) * 255.0f));
            glyphs.resize(static_cast<std::size_t>(conv->w) * conv->h);
            SDL_LockSurface(conv);
            for (int j = 0; j < conv->h; ++j) {
              // Rows are found by the pitch in bytes, because a surface row can be longer than its
              // visible pixels.
              const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(conv->pixels) +
                                                                       static_cast<std::ptrdiff_t>(j) * conv->pitch);
              for (int i = 0; i < conv->w; ++i) {
                std::uint32_t v = row[i];
                if (run_alpha < 255) {
                  // Coverage 200 with a run alpha of 128 becomes 25600 / 255 = 100.
                  const int a = static_cast<int>(v >> 24) * run_alpha / 255;
                  v = (v & 0x00FFFFFFu) | (static_cast<std::uint32_t>(a) << 24);
                }
                glyphs[static_cast<std::size_t>(j) * conv->w + i] = v;
              }
            }
            SDL_UnlockSurface(conv);
            // Rendered text has its baseline sf.ascent below its top, so runs of different sizes
            // line up: with a line ascent of 30, a run with ascent 20 starts 10 pixels lower.
            text_px.blit(glyphs, conv->w, conv->h, origin_x + x, origin_y + baseline - sf.ascent);
            if (conv != surf) SDL_FreeSurface(conv);
          }
          SDL_FreeSurface(surf);
        }
      }
      x += p.w;
    }
  }

  canvas_px final_px;
  final_px.w = text_px.w;
  final_px.h = text_px.h;
  if (s.shadow.enabled || s.outline.enabled) {
    final_px.px.assign(text_px.px.size(), 0u);
    // A copy of the text in the colour of the effect, with the alpha of both multiplied: an opaque
    // pixel and effect alpha 0.5 give 128. The colours of the text itself are ignored.
    auto silhouette = [&](const text_effect& e) {
      std::vector<std::uint32_t> sil(text_px.px.size());
      const int r = static_cast<int>(std::lround(clamp01(e.col.r) * 255.0f));
      const int g = static_cast<int>(std::lround(clamp01(e.col.g) * 255.0f));
      const int b = static_cast<int>(std::lround(clamp01(e.col.b) * 255.0f));
      const float ea = clamp01(e.col.a);
      for (std::size_t i = 0; i < sil.size(); ++i) {
        const int a = static_cast<int>(std::lround((text_px.px[i] >> 24) * ea));
        sil[i] = a ? pack(a, r, g, b) : 0u;
      }
      return sil;
    };
    // Painted from back to front: shadow, outline, then the text. Another order would let an
    // effect cover the glyphs.
    if (s.shadow.enabled) final_px.blit(silhouette(s.shadow), text_px.w, text_px.h, sdx, sdy);
    if (s.outline.enabled) {
      const auto sil = silhouette(s.outline);
      const int offs[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
      for (const auto& o : offs) final_px.blit(sil, text_px.w, text_px.h, o[0] * odx, o[1] * ody);
    }
    final_px.blit(text_px.px, text_px.w, text_px.h, 0, 0);
  } else {
    // Without effects the pixels are handed over as they are; text_px.px is empty from here on.
    final_px.px = std::move(text_px.px);
  }

  out.tex = std::make_shared<texture>(final_px.w, final_px.h, std::move(final_px.px));
  // Top-left of the texture in box pixels (y down), then in font units from
  // the box's lower-left corner (y up).
  const int tx = min_x - pad_l;
  // The texture starts above the block by the padding, which has to be taken off again so the
  // glyphs stay in place.
  const int ty = block_top - pad_t;
  // Turns the top edge, y down, into a bottom edge, y up: in a box of 100, a texture 30 high at ty
  // 20 ends 50 above the bottom, or 25 font units at scale 2.
  out.placement = {tx / s.scale, (box_h - (ty + final_px.h)) / s.scale, final_px.w / s.scale, final_px.h / s.scale};
  return out;
}

// --- caret positions ---------------------------------------------------------------

text_caret_layout caret_layout(const text_settings& s0) {
  text_settings s = s0;
  if (s.scale <= 0.0f) s.scale = 1.0f;
  // Taken from the argument, not from `s`, whose content is replaced below when empty. The byte
  // offsets in the result refer to this string.
  const std::string& content = s0.content;
  text_caret_layout out;
  int box_w = 0, box_h = 0;
  const bool empty = content.empty();
  // An empty text still needs a line: measure a space for its height.
  if (empty) s.content.assign(1, ' ');
  const laid_out L = layout_for(s, box_w, box_h);
  const float ax = align_x(s.alignment), ay = align_y(s.alignment);
  const int block_top = static_cast<int>(std::lround((box_h - L.height) * ay));
  const float inv = 1.0f / s.scale;
  if (empty || L.lines.empty()) {
    text_caret_line cl;
    // The substitute space has a width of its own, so the caret is placed from the box alone: at
    // 0, the middle or the right edge.
    cl.x = static_cast<float>(std::lround(box_w * ax)) * inv;
    if (!L.lines.empty()) {
      cl.top = (block_top + L.lines.front().top) * inv;
      cl.height = L.lines.front().skip * inv;
    }
    cl.bytes.push_back(0);
    cl.xs.push_back(cl.x);
    out.lines.push_back(std::move(cl));
    return out;
  }

  measure_cache& mc = widths();
  auto push = [](text_caret_line& cl, std::size_t byte, float x) {
    // Keeps `bytes` strictly rising, as the search in x_of() needs. A byte offered twice keeps its
    // first x.
    if (!cl.bytes.empty() && byte <= cl.bytes.back()) return;
    cl.bytes.push_back(byte);
    cl.xs.push_back(x);
  };
  // Boundaries of bytes the line does not draw (spaces cut at a wrap, the
  // rest of a truncated text): all at one x.
  auto push_gap = [&](text_caret_line& cl, std::size_t from, std::size_t to, float x) {
    for (std::size_t i = from; i < to; i = utf8::next(content, i)) push(cl, i, x);
  };
  std::size_t cursor = 0;
  for (std::size_t li = 0; li < L.lines.size(); ++li) {
    const line& l = L.lines[li];
    text_caret_line cl;
    // The same rounding as in render_text(), so the caret lines up with the drawn glyphs.
    const int line_x = static_cast<int>(std::lround((box_w - l.width) * ax));
    cl.begin = cursor;
    cl.x = line_x * inv;
    cl.width = l.width * inv;
    cl.top = (block_top + l.top) * inv;
    cl.height = l.skip * inv;
    cl.wrapped = l.wrapped;
    // The line's pieces appear in the content in order; only cut spaces
    // and line breaks lie between them.
    std::size_t pos = cursor;
    int off = 0;
    for (const piece& p : l.pieces) {
      std::size_t at = content.find(p.text, pos);
      // If the text of the piece is not found, its boundaries are counted from the current
      // position, and later pieces go on from there.
      if (at == std::string::npos) at = pos;
      push_gap(cl, pos, at, (line_x + off) * inv);
      TTF_Font* f = L.fonts[static_cast<std::size_t>(p.run)].font;
      // A boundary's x comes from the width of everything before it in the piece, not from adding
      // single characters, so kerning is included.
      for (std::size_t k = 0; k < p.text.size(); k = utf8::next(p.text, k))
        push(cl, at + k, (line_x + off + mc.width(f, p.text.substr(0, k))) * inv);
      off += p.w;
      pos = std::min(content.size(), at + p.text.size());
    }
    // The last line takes the rest of the content, which gives the bytes of lines cut by
    // truncation a caret position at its end.
    std::size_t end = content.size();
    if (li + 1 < L.lines.size()) {
      if (l.wrapped) {
        // Spaces swallowed by the wrap belong to the line before it, so the next line begins at
        // its first visible character.
        end = pos;
        while (end < content.size()) {
          std::size_t n = 1;
          const char32_t cp = utf8::decode(content, end, &n);
          if (!is_space(cp)) break;
          end += n ? n : 1;
        }
      } else {
        end = content.find('\n', pos);
        if (end == std::string::npos) end = content.size();
      }
    }
    const float end_x = (line_x + off) * inv;
    push_gap(cl, pos, end, end_x);
    push(cl, end, end_x);
    // x_of() and nearest() index xs with positions found in bytes, so an insertion has to go into
    // both.
    if (cl.bytes.empty() || cl.bytes.front() != cl.begin) {
      // A line with nothing before its first piece still starts at begin.
      cl.bytes.insert(cl.bytes.begin(), cl.begin);
      cl.xs.insert(cl.xs.begin(), cl.x);
    }
    cl.end = end;
    // A line break is one byte and is stepped over; a wrap has none. In "ab\ncd" the first line
    // ends at 2 and the second begins at 3.
    cursor = l.wrapped ? end : std::min(content.size(), end + 1);
    out.lines.push_back(std::move(cl));
  }
  return out;
}

// Takes the last line that begins at or before the byte, so the offset at a wrap belongs to the
// line after it. With no lines the result is 0, which is not a usable index.
std::size_t text_caret_layout::line_of(std::size_t byte) const {
  std::size_t li = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].begin <= byte) li = i;
  }
  return li;
}

float text_caret_layout::x_of(std::size_t byte) const {
  if (lines.empty()) return 0.0f;
  const text_caret_line& l = lines[line_of(byte)];
  // The last boundary at or before the byte.
  auto it = std::upper_bound(l.bytes.begin(), l.bytes.end(), byte);
  if (it == l.bytes.begin()) return l.x;
  // A byte inside a character gets the x of its start: with boundaries 0, 1 and 4, byte 2 uses the
  // x of 1.
  return l.xs[static_cast<std::size_t>(it - l.bytes.begin()) - 1];
}

std::size_t text_caret_layout::nearest(float x, float y_down) const {
  if (lines.empty()) return 0;
  // The line under the point, else the closest one.
  std::size_t li = 0;
  float best_dy = 1e30f;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const text_caret_line& l = lines[i];
    // Distance to the line's vertical span, 0 inside it. At equal distance the upper line wins, as
    // the comparison below is strict.
    const float dy = y_down < l.top ? l.top - y_down : (y_down > l.top + l.height ? y_down - l.top - l.height : 0.0f);
    if (dy < best_dy) {
      best_dy = dy;
      li = i;
    }
  }
  const text_caret_line& l = lines[li];
  // A wrapped line's last boundary is where the next line starts: the
  // caret goes there by clicking the next line.
  std::size_t n = l.bytes.size();
  if (l.wrapped && n > 1) --n;
  std::size_t best = l.begin;
  float best_dx = 1e30f;
  for (std::size_t k = 0; k < n; ++k) {
    const float dx = std::fabs(l.xs[k] - x);
    // Of boundaries sharing one x, such as undrawn bytes, the first wins, so a click past a
    // truncated text lands where the drawing stops.
    if (dx < best_dx) {
      best_dx = dx;
      best = l.bytes[k];
    }
  }
  return best;
}

// --- cache ----------------------------------------------------------------------

text_cache& text_cache::instance() {
  static text_cache c;
  return c;
}

// The reference is good until end_frame() or clear() drops the entry; get() itself evicts nothing.
// A caller that needs the result longer copies it, as text::refresh() does.
const rendered_text& text_cache::get(const text_settings& s) {
  // The key of the settings asked for, in storage kept from one call to the next.
  static thread_local std::string lookup;
  write_key(s, lookup);
  auto it = entries_.find(lookup);
  if (it != entries_.end()) {
    ++hits_;
    // Moves the entry to the front, the most recently used end. Splicing relinks the node without
    // copying, so the iterator kept in entries_ stays valid.
    lru_.splice(lru_.begin(), lru_, it->second);
    return it->second->value;
  }
  ++misses_;
  const std::string k = lookup;
  entry e;
  e.key = k;
  e.value = render_text(s);
  // Four bytes per pixel. A blank text has no texture and counts as 0, but it is still cached, so
  // it is not laid out again.
  e.bytes = e.value.tex ? static_cast<std::size_t>(e.value.tex->width()) * e.value.tex->height() * 4u : 0u;
  bytes_ += e.bytes;
  lru_.push_front(std::move(e));
  // The iterator has to be taken after the push, when the new entry is at the front.
  entries_[k] = lru_.begin();
  return lru_.front().value;
}

void text_cache::end_frame() {
  // Drops from the least recently used end, and leaves the newest entry even if it exceeds the
  // budget alone. With a budget of 10 and sizes 6, 5 and 4 from the front, 4 and then 5 go,
  // leaving 6.
  while (bytes_ > budget_ && lru_.size() > 1) {
    entry& e = lru_.back();
    bytes_ -= e.bytes;
    // Needs e.key, so it comes before the pop that destroys the entry.
    entries_.erase(e.key);
    lru_.pop_back();
  }
}

void text_cache::clear() {
  // Texts that copied a result keep their texture alive through shared ownership. The hit and miss
  // counts are left as they are.
  lru_.clear();
  entries_.clear();
  bytes_ = 0;
}

}  // namespace engine::ui
