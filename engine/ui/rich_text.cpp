/*
 * Cuts tagged text into runs of one style each, in a single pass from left to right. The parser
 * gathers characters in a buffer and empties it into a run just before a tag changes the style, so
 * text keeps the style it was written under. Open colours and sizes are stacks, bold and italic
 * are depth counts, and a refused tag falls through as ordinary characters. Stripping runs the
 * same parser, so both agree on what a tag is; escaping puts in the backslashes that the parser
 * takes out.
 */
#include "engine/ui/rich_text.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace engine::ui {

namespace {

int hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Strips outer spaces, then one matching pair of quotes; spaces inside the quotes stay. The length
// test is there for a lone quote, which is front and back at once.
std::string_view trim_quotes(std::string_view v) {
  while (!v.empty() && (v.front() == ' ')) v.remove_prefix(1);
  while (!v.empty() && (v.back() == ' ')) v.remove_suffix(1);
  if (v.size() >= 2 && ((v.front() == '"' && v.back() == '"') || (v.front() == '\'' && v.back() == '\''))) {
    v.remove_prefix(1);
    v.remove_suffix(1);
  }
  return v;
}

bool iequals(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// The views point into the scanned text and must not outlive it.
struct tag {
  bool closing = false;
  std::string_view name;
  std::string_view value;
  bool has_value = false;
};

// Parses "<...>" starting at s[i] == '<'; returns the length of the tag or 0.
std::size_t read_tag(std::string_view s, std::size_t i, tag& t) {
  const std::size_t end = s.find('>', i + 1);
  if (end == std::string_view::npos) return 0;
  std::string_view body = s.substr(i + 1, end - i - 1);
  // An inner '<' means the first one was plain text: with 1 < 2 ahead of a real tag, the first
  // bracket is refused here and the scan goes on to find the real one.
  if (body.empty() || body.find('<') != std::string_view::npos) return 0;
  t = {};
  if (body.front() == '/') {
    t.closing = true;
    body.remove_prefix(1);
  }
  while (!body.empty() && body.back() == ' ') body.remove_suffix(1);
  if (!body.empty() && body.back() == '/') {  // <br/>
    body.remove_suffix(1);
    while (!body.empty() && body.back() == ' ') body.remove_suffix(1);
  }
  const std::size_t eq = body.find('=');
  if (eq != std::string_view::npos) {
    t.name = body.substr(0, eq);
    t.value = trim_quotes(body.substr(eq + 1));
    t.has_value = true;
  } else {
    t.name = body;
  }
  while (!t.name.empty() && t.name.back() == ' ') t.name.remove_suffix(1);
  if (t.name.empty()) return 0;
  return end - i + 1;
}

}  // namespace

std::optional<color> parse_color(std::string_view v) {
  v = trim_quotes(v);
  if (v.empty()) return std::nullopt;
  if (v.front() == '#') {
    v.remove_prefix(1);
    for (char c : v)
      if (hex(c) < 0) return std::nullopt;
    auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(hex(v[i]) * 16 + hex(v[i + 1])); };
    // Times 17 doubles the digit: 8 gives 136, which is 0x88, and f gives 255.
    auto nib = [&](std::size_t i) { return static_cast<std::uint8_t>(hex(v[i]) * 17); };
    switch (v.size()) {
      case 3: return color::from_rgba8(nib(0), nib(1), nib(2));
      case 4: return color::from_rgba8(nib(0), nib(1), nib(2), nib(3));
      case 6: return color::from_rgba8(byte(0), byte(2), byte(4));
      case 8: return color::from_rgba8(byte(0), byte(2), byte(4), byte(6));
      default: return std::nullopt;
    }
  }
  struct named {
    const char* name;
    std::uint8_t r, g, b;
  };
  static const named names[] = {
      {"black", 0, 0, 0},       {"white", 255, 255, 255}, {"red", 255, 0, 0},      {"green", 0, 128, 0},
      {"lime", 0, 255, 0},      {"blue", 0, 0, 255},      {"yellow", 255, 255, 0}, {"cyan", 0, 255, 255},
      {"aqua", 0, 255, 255},    {"magenta", 255, 0, 255}, {"grey", 128, 128, 128}, {"gray", 128, 128, 128},
      {"orange", 255, 165, 0},  {"purple", 128, 0, 128},  {"brown", 165, 42, 42},  {"navy", 0, 0, 128},
      {"maroon", 128, 0, 0},    {"olive", 128, 128, 0},   {"teal", 0, 128, 128},   {"silver", 192, 192, 192},
  };
  for (const auto& n : names) {
    if (iequals(v, n.name)) return color::from_rgba8(n.r, n.g, n.b);
  }
  return std::nullopt;
}

std::vector<text_run> parse_rich_text(std::string_view s, const run_style& base, bool rich) {
  std::vector<text_run> out;
  std::vector<color> colors;
  std::vector<float> sizes;
  // A count is enough here, since closing only has to know whether an outer tag is still open;
  // colours and sizes need the value to go back to.
  int bold = 0, italic = 0;
  std::string cur;

  auto style_now = [&]() {
    run_style st = base;
    if (!colors.empty()) {
      st.col = colors.back();
      st.colored = true;
    }
    if (!sizes.empty()) st.size = sizes.back();
    st.bold = base.bold || bold > 0;
    st.italic = base.italic || italic > 0;
    return st;
  };
  auto flush = [&]() {
    // With a, an empty bold pair, then c, the pair adds no run and c merges into a, giving one run
    // ac.
    if (cur.empty()) return;
    text_run r;
    r.text = std::move(cur);
    r.style = style_now();
    cur.clear();
    // Merge with the previous run when the style did not change.
    if (!out.empty() && !out.back().line_break && out.back().style == r.style) {
      out.back().text += r.text;
    } else {
      out.push_back(std::move(r));
    }
  };
  auto line_break = [&]() {
    flush();
    text_run r;
    r.line_break = true;
    r.style = style_now();
    out.push_back(std::move(r));
  };

  for (std::size_t i = 0; i < s.size();) {
    const char c = s[i];
    if (c == '\n') {
      line_break();
      ++i;
      continue;
    }
    if (c == '\r') {
      ++i;
      continue;
    }
    // Comes before the test for a backslash and n, and takes both characters: two backslashes and
    // an n give a plain backslash and n, not a line break.
    if (rich && c == '\\' && i + 1 < s.size() && (s[i + 1] == '<' || s[i + 1] == '>' || s[i + 1] == '\\')) {
      cur.push_back(s[i + 1]);
      i += 2;
      continue;
    }
    if (rich && c == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
      line_break();
      i += 2;
      continue;
    }
    if (c == '<' && rich) {
      tag t;
      const std::size_t len = read_tag(s, i, t);
      bool handled = false;
      if (len > 0) {
        if (iequals(t.name, "br") && !t.closing) {
          line_break();
          handled = true;
        } else if (iequals(t.name, "color")) {
          if (t.closing && !t.has_value) {
            if (!colors.empty()) {
              flush();
              colors.pop_back();
              handled = true;
            }
          } else if (!t.closing && t.has_value) {
            // The colour is parsed before the flush, so a refused tag leaves the buffer and the
            // stack untouched.
            if (auto col = parse_color(t.value)) {
              flush();
              colors.push_back(*col);
              handled = true;
            }
          }
        } else if (iequals(t.name, "size")) {
          if (t.closing && !t.has_value) {
            if (!sizes.empty()) {
              flush();
              sizes.pop_back();
              handled = true;
            }
          } else if (!t.closing && t.has_value) {
            std::string v(t.value);
            const bool pct = !v.empty() && v.back() == '%';
            if (pct) v.pop_back();
            char* end = nullptr;
            const float n = std::strtof(v.c_str(), &end);
            // The whole value must be a number; the empty test catches a bare percent sign, where
            // strtof stops at the terminator at once. The range test also refuses NaN and
            // infinity, and holds for percentages too.
            if (end && *end == '\0' && !v.empty() && n > 0.0f && n < 1000.0f) {
              flush();
              // From a base of 14, nested tags of 200% give 28, then 56, then 112, which the clamp
              // cuts to 96.
              const float now = sizes.empty() ? base.size : sizes.back();
              float next = pct ? now * n / 100.0f : n;
              // Still pushed at the depth limit, as a copy of the current size, so that each
              // closing tag pops its own entry.
              if (sizes.size() >= static_cast<std::size_t>(MAX_SIZE_DEPTH)) next = now;
              sizes.push_back(std::clamp(next, MIN_RUN_SIZE, std::max(MIN_RUN_SIZE, max_run_size(base.size))));
              handled = true;
            }
          }
        } else if (iequals(t.name, "b") || iequals(t.name, "i")) {
          int& counter = iequals(t.name, "b") ? bold : italic;
          if (t.closing && !t.has_value) {
            if (counter > 0) {
              flush();
              --counter;
              handled = true;
            }
          } else if (!t.closing) {
            flush();
            ++counter;
            handled = true;
          }
        }
      }
      if (handled) {
        i += len;
        continue;
      }
    }
    // A refused tag gives up just its first character here; the rest is scanned again as text.
    cur.push_back(c);
    ++i;
  }
  flush();
  return out;
}

std::string escape_rich_text(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  for (char c : text) {
    if (c == '<' || c == '>' || c == '\\') out.push_back('\\');
    out.push_back(c);
  }
  return out;
}

// Escapes are resolved as well, so the result may hold brackets that would read as tags if parsed
// again. The base style does not matter, as only text is kept.
std::string strip_rich_text(std::string_view text) {
  std::string out;
  for (const text_run& r : parse_rich_text(text, {}, true)) {
    if (r.line_break) {
      out.push_back('\n');
    } else {
      out += r.text;
    }
  }
  return out;
}

}  // namespace engine::ui
