// Rich text: a small tag language inside interface texts.
//
//   <color=#RRGGBB>..</color>  <color=#RRGGBBAA>  (also #RGB, #RGBA, a few
//                               colour names, optional quotes)
//   <size=N>..</size>          size in font units (N% of the current size)
//   <b>..</b>  <b=...>         bold (any value counts as bold)
//   <i>..</i>                  italic
//   <br>  a newline character  the two characters backslash and n
//
// Tags nest; a closing tag ends the latest open tag of its kind. A tag that
// is not understood, or a closing tag with nothing open, stays in the text
// as written. With rich text off only newline characters break lines.
//
// A backslash before '<', '>' or another backslash stands for that character
// itself: escape_rich_text makes any text (a name from a server) show
// exactly as written. Sizes stay between MIN_RUN_SIZE and max_run_size of
// the base size, however the size tags nest; deeper than MAX_SIZE_DEPTH they
// change nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine::ui {

struct run_style {
  engine::color col = engine::color::white();
  float size = 14.0f;
  bool bold = false;
  bool italic = false;
  bool colored = false;  // a colour tag set the colour
  bool operator==(const run_style&) const = default;
};

struct text_run {
  std::string text;         // no line breaks inside
  run_style style;
  bool line_break = false;  // this run stands for one line break
  bool operator==(const text_run&) const = default;
};

inline constexpr float MIN_RUN_SIZE = 1.0f;
inline constexpr int MAX_SIZE_DEPTH = 8;
// The largest size a run may reach over a base size.
inline float max_run_size(float base_size) { return base_size * 4.0f > 96.0f ? base_size * 4.0f : 96.0f; }

// The text with every character that could start a tag or an escape made
// plain, so that it shows as written (line breaks still break).
std::string escape_rich_text(std::string_view text);

// Splits a text into styled runs; each line break is a run of its own with
// line_break set and empty text.
std::vector<text_run> parse_rich_text(std::string_view text, const run_style& base, bool rich);

// Text with every recognised tag removed (line breaks kept as '\n').
std::string strip_rich_text(std::string_view text);

// "#RRGGBB", "#RRGGBBAA", "#RGB", "#RGBA" or a colour name.
std::optional<engine::color> parse_color(std::string_view value);

}  // namespace engine::ui
