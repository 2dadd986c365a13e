/*
 * Turns a JSON scene description into SVG pictures, one for each layout the scene asks for.
 * generate() checks the scene, sets up a frame per picture and passes the layers in list order to
 * draw_layer(), which picks a drawing function by the layer's "kind". Each function reads its
 * settings through a layer object, returns a piece of SVG text, and the pieces are joined, so a
 * later layer is painted over an earlier one. The state shared by the layers of one picture is the
 * id counter in its frame. Random placement starts from a seed in the layer, so the same scene
 * gives the same text again. Input that fails a check ends in an exception.
 */
#include "scripts/bake/scene/scene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <stdexcept>

namespace bake::scene {
namespace {

using json = nlohmann::json;
constexpr double k_pi = 3.14159265358979323846;

// Formats a coordinate with at most one decimal to keep the SVG short and stable: 12.34 becomes
// "12.3" and 12.0 becomes "12". A small negative such as -0.04 prints as "-0.0", loses its ".0"
// and is then turned from "-0" into "0".
std::string n(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", v);
  std::string s = buf;
  // The size test comes first because size() - 2 would wrap around for a shorter string.
  if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
  if (s == "-0") s = "0";
  return s;
}

// A small deterministic random source, one per layer (its "seed").
struct rng {
  // The whole state of the generator. It must not be zero, since shifts and xors of zero give zero
  // again and every later number would be the same.
  uint32_t s;
  // Spreads neighbouring seeds apart, so that seeds 1 and 2 don't start with similar numbers. The
  // arithmetic wraps at 32 bits, and the one seed that would land on zero is moved to 1.
  explicit rng(uint32_t seed) : s(seed * 2654435761u + 0x9E3779B9u) {
    if (!s) s = 1;
  }
  // One xorshift step, then a division by 2^32. The largest state is 4294967295, so the result
  // stays below 1, which lets callers multiply it by a list size to get an index. Each call moves
  // the state on, so an added, removed or reordered call changes everything drawn after it in that
  // layer.
  double next() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s / 4294967296.0;
  }
  // Maps the next number to the span from a up to b, with b itself left out apart from rounding.
  // It uses up one number even when a equals b.
  double range(double a, double b) { return a + (b - a) * next(); }
};

// One layout being drawn: its size, horizon and the layer's values.
struct frame {
  std::string layout;  // "land" or "port"
  // Width and height in pixels, and the horizon as a pixel height measured from the top.
  // generate() overwrites all three for each picture.
  double w = 1280, h = 720, horizon = 396;
  int ids = 0;  // gradient ids made so far
  // Returns an id not yet used in this picture. The counter is shared by all bases, so a glow
  // followed by a gradient gives "g1" and then "lg2". Gradients are looked up by id across the
  // whole document, so a repeated id would make one shape pick up another's colours.
  std::string unique(const std::string& base) { return base + std::to_string(++ids); }
};

// Typed access to the settings of one layer. A getter returns its default when the key is absent
// and throws when the key is there with the wrong type, so a mistake in a scene is reported and
// not silently replaced by the default.
struct layer {
  // The layer keeps references to the JSON and the frame, so both must outlive it. draw_layer()
  // makes one for the length of a single draw call.
  const json& j;
  const frame& f;
  std::string where;  // for messages
  // The layer's own block for the current layout, or null. With "r": 200 and "port": {"r": 120},
  // the portrait picture uses 120 and the landscape one 200.
  const json* over = nullptr;

  layer(const json& jj, const frame& ff, std::string w) : j(jj), f(ff), where(std::move(w)) {
    if (j.contains(f.layout) && j[f.layout].is_object()) over = &j[f.layout];
  }
  // Looks in the layout's block first and then in the layer itself, so a block needs to hold just
  // the keys that differ. The pointer leads into the scene's JSON and is null when neither has the
  // key. All the getters go through here, which is what makes overrides work for each of them.
  const json* find(const char* key) const {
    if (over && over->contains(key)) return &(*over)[key];
    if (j.contains(key)) return &j[key];
    return nullptr;
  }
  // Marked noreturn because callers go on to use the value right after a failed check, and y()
  // ends in this call without a return. The message reads like "cave layer 3 (glow): 'r' must be a
  // number".
  [[noreturn]] void fail(const char* key, const std::string& msg) const {
    throw std::runtime_error(where + ": '" + key + "' " + msg);
  }
  bool has(const char* key) const { return find(key) != nullptr; }
  double num(const char* key, double def) const {
    const json* v = find(key);
    if (!v) return def;
    if (!v->is_number()) fail(key, "must be a number");
    return v->get<double>();
  }
  bool flag(const char* key, bool def = false) const {
    const json* v = find(key);
    if (!v) return def;
    if (!v->is_boolean()) fail(key, "must be true or false");
    return v->get<bool>();
  }
  // An empty default makes the key required. Callers that pass a colour as default make it
  // optional.
  std::string color(const char* key, const std::string& def = "") const {
    const json* v = find(key);
    if (!v) {
      if (def.empty()) fail(key, "is missing");
      return def;
    }
    // Takes the seven-character form alone. The nine-character form with opacity is accepted by
    // colors(), because linear() knows how to split it.
    if (!v->is_string() || v->get<std::string>().size() != 7 || (*v).get<std::string>()[0] != '#')
      fail(key, "must be a colour like \"#A1B2C3\"");
    return v->get<std::string>();
  }
  // The list is required and never empty on return, so callers may use the first entry and take a
  // remainder by its size.
  std::vector<std::string> colors(const char* key) const {
    const json* v = find(key);
    if (!v || !v->is_array() || v->empty()) fail(key, "must be a list of colours");
    std::vector<std::string> out;
    for (const json& c : *v) {
      if (!c.is_string() || (c.get<std::string>().size() != 7 && c.get<std::string>().size() != 9) ||
          c.get<std::string>()[0] != '#')
        fail(key, "must be a list of colours (\"#RRGGBB\" or \"#RRGGBBAA\")");
      out.push_back(c.get<std::string>());
    }
    return out;
  }
  std::pair<double, double> pair(const char* key, double a, double b) const {
    const json* v = find(key);
    if (!v) return {a, b};
    if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number())
      fail(key, "must be two numbers");
    return {(*v)[0].get<double>(), (*v)[1].get<double>()};
  }
  // Takes a fraction of the width and returns pixels. The default is a fraction too: 0.5 gives 640
  // in a picture 1280 wide.
  double x(const char* key, double def) const { return num(key, def) * f.w; }
  // A height position: a fraction, "horizon[+-px]", "top" or "bottom".
  double y(const char* key, const std::string& def) const {
    // The default goes through the same parsing as a value from the scene. It is held in a local
    // JSON value that lives until the end of the method, so v can point at either one.
    const json* v = find(key);
    json d = def;
    if (!v) v = &d;
    if (v->is_number()) return v->get<double>() * f.h;
    if (!v->is_string()) fail(key, "must be a fraction or \"horizon[+-px]\"");
    const std::string s = v->get<std::string>();
    if (s == "top") return 0;
    if (s == "bottom") return f.h;
    // Seven is the length of "horizon". What follows is read as a signed pixel offset: with the
    // horizon at 396, "horizon-180" gives 396 - 180 = 216, which is higher up because y grows
    // downwards.
    if (s.rfind("horizon", 0) == 0) {
      if (s.size() == 7) return f.horizon;
      // std::stod throws when there is no number to read or it is out of range. Catching that here
      // turns it into a message that names the layer and the key.
      try {
        return f.horizon + std::stod(s.substr(7));
      } catch (const std::exception&) {
        fail(key, "has a bad offset '" + s + "'");
      }
    }
    fail(key, "must be a fraction or \"horizon[+-px]\"");
  }
  uint32_t seed() const { return static_cast<uint32_t>(num("seed", 1)); }
  double scale() const { return num("scale", 1.0); }
  // The x positions of a placed thing: "x", mirrored at 1 - x with "pair".
  std::vector<double> xs(double def) const {
    // With "pair" the second position mirrors the first about the middle: 0.2 of 1280 gives 256
    // and 1024. The original always comes first, and crystals() relies on that to tell the two
    // sides apart.
    const double a = x("x", def);
    if (flag("pair")) return {a, f.w - a};
    return {a};
  }
};

// Writes nothing at 1 or above, since shapes are opaque by default. The value is written as a
// percentage because n() keeps one decimal: 0.22 stays "22%", where a fraction would be cut to
// "0.2".
std::string opacity(double o) { return o < 1 ? " opacity=\"" + n(std::clamp(o, 0.0, 1.0) * 100) + "%\"" : ""; }

// The end points are in gradient units, where 0 to 1 spans the box of the shape that uses it.
// Callers pass (0, 0) to (0, 1), which runs the first colour at the top into the last at the
// bottom, whatever the size of the shape.
std::string linear(const std::string& id, const std::vector<std::string>& colors, double x1, double y1, double x2,
                   double y2) {
  std::string s = "<linearGradient id=\"" + id + "\" x1=\"" + n(x1) + "\" y1=\"" + n(y1) + "\" x2=\"" + n(x2) +
                  "\" y2=\"" + n(y2) + "\">";
  for (size_t i = 0; i < colors.size(); ++i) {
    // "#RRGGBBAA" carries its own opacity.
    std::string c = colors[i], o;
    if (c.size() == 9) {
      // Turns the last two hex digits into a percentage, 80 being 128 / 255 = 50.2%, and cuts them
      // off the colour, so stop-color holds the plain six-digit form.
      const int a = std::stoi(c.substr(7, 2), nullptr, 16);
      o = " stop-opacity=\"" + n(a / 255.0 * 100) + "%\"";
      c = c.substr(0, 7);
    }
    // Spreads the stops evenly, so three colours sit at 0, 0.5 and 1. A single colour takes offset
    // 0, because dividing by size - 1 would divide by zero.
    s += "<stop offset=\"" + n(colors.size() > 1 ? static_cast<double>(i) / (colors.size() - 1) : 0) +
         "\" stop-color=\"" + c + "\"" + o + "/>";
  }
  return s + "</linearGradient>";
}

// Fades one colour from the given opacity in the centre to nothing at the edge. The radius is
// relative to the box of the shape, so on an ellipse the glow stretches with it and ends exactly
// at the outline.
std::string radial(const std::string& id, const std::string& color, double inner) {
  return "<radialGradient id=\"" + id + "\" cx=\"0.5\" cy=\"0.5\" r=\"0.5\"><stop offset=\"0\" stop-color=\"" + color +
         "\" stop-opacity=\"" + n(inner) + "\"/><stop offset=\"1\" stop-color=\"" + color +
         "\" stop-opacity=\"0\"/></radialGradient>";
}

// Draws an ellipse filled with a gradient made just for it. The frame isn't const because an id is
// taken from it, and cx, cy, rx and ry are in pixels.
std::string soft_glow(frame& f, double cx, double cy, double rx, double ry, const std::string& color, double strength) {
  const std::string id = f.unique("g");
  return "<defs>" + radial(id, color, strength) + "</defs><ellipse cx=\"" + n(cx) + "\" cy=\"" + n(cy) + "\" rx=\"" +
         n(rx) + "\" ry=\"" + n(ry) + "\" fill=\"url(#" + id + ")\"/>";
}

// Value of one hex digit in either case. Setting bit 32 turns an ASCII capital into its small
// letter, and the digits sort before the letters, so the first test separates the two.
int hexv(char c) { return c <= '9' ? c - '0' : (c | 32) - 'a' + 10; }
// Blends two "#RRGGBB" colours channel by channel, giving a at t = 0 and b at t = 1. Both need
// valid hex digits, and t must stay within 0 to 1 so that each channel stays within 0 to 255 and
// indexes the digit table correctly. Digits after the sixth are ignored.
std::string mix(const std::string& a, const std::string& b, double t) {
  static const char* d = "0123456789ABCDEF";
  std::string out = "#";
  for (int i = 0; i < 3; ++i) {
    const int x = hexv(a[1 + 2 * i]) * 16 + hexv(a[2 + 2 * i]);
    const int y = hexv(b[1 + 2 * i]) * 16 + hexv(b[2 + 2 * i]);
    // For example, red FF mixed with 2B at 0.35 is 255 + (43 - 255) * 0.35 = 180.8, rounded to
    // 181, which is written as B (181 / 16 = 11) and 5 (the remainder).
    const int v = static_cast<int>(std::lround(x + (y - x) * t));
    out += d[v / 16];
    out += d[v % 16];
  }
  return out;
}

// --- layers ------------------------------------------------------------------------

// fill: color.
std::string fill(const layer& l, frame& f) {
  return "<rect width=\"" + n(f.w) + "\" height=\"" + n(f.h) + "\" fill=\"" + l.color("color") + "\"" +
         opacity(l.num("opacity", 1)) + "/>";
}

// gradient: colors (top to bottom), from, to (heights).
std::string gradient(const layer& l, frame& f) {
  // "to" has to lie below "from", since their difference becomes the height of the rectangle.
  const double y0 = l.y("from", "top"), y1 = l.y("to", "bottom");
  const std::string id = f.unique("lg");
  return "<defs>" + linear(id, l.colors("colors"), 0, 0, 0, 1) + "</defs><rect x=\"0\" y=\"" + n(y0) + "\" width=\"" +
         n(f.w) + "\" height=\"" + n(y1 - y0) + "\" fill=\"url(#" + id + ")\"" + opacity(l.num("opacity", 1)) + "/>";
}

// glow: x, y, r (or rx, ry), color, strength (0..1).
std::string glow(const layer& l, frame& f) {
  // "r" gives a round glow, and "rx" or "ry" replaces it on one axis only.
  const double r = l.num("r", 200);
  std::string s;
  for (double x : l.xs(0.5))
    s += soft_glow(f, x, l.y("y", "0.4"), l.num("rx", r), l.num("ry", r), l.color("color"), l.num("strength", 0.5));
  return s;
}

// vignette: color, strength: darker corners.
std::string vignette(const layer& l, frame& f) {
  const std::string id = f.unique("vg");
  const std::string c = l.color("color", "#14101F");
  // The radius of 0.75 reaches past the corners, which lie about 0.707 from the centre. Up to 0.55
  // of the radius nothing is tinted. The middle of an edge is at 0.5 / 0.75 = 0.67 of the radius
  // and gets about a quarter of the strength, and a corner is at 0.94 and gets almost nine tenths.
  return "<defs><radialGradient id=\"" + id + "\" cx=\"0.5\" cy=\"0.5\" r=\"0.75\"><stop offset=\"0.55\" stop-color=\"" + c +
         "\" stop-opacity=\"0\"/><stop offset=\"1\" stop-color=\"" + c + "\" stop-opacity=\"" + n(l.num("strength", 0.5)) +
         "\"/></radialGradient></defs><rect width=\"" + n(f.w) + "\" height=\"" + n(f.h) + "\" fill=\"url(#" + id + ")\"/>";
}

// bricks: from, to, size [w, h], gap, colors, radius, seed.
std::string bricks(const layer& l, frame& f) {
  const double y0 = l.y("from", "top"), y1 = l.y("to", "horizon");
  const auto [bw, bh] = l.pair("size", 76, 40);
  const double gap = l.num("gap", 4), rad = l.num("radius", 6);
  const auto cs = l.colors("colors");
  rng r(l.seed());
  std::string s = "<g>";
  int row = 0;
  // The row height plus the gap must be above zero, or the loop wouldn't end. With the default
  // size and gap, rows start every 44 px.
  for (double y = y0; y < y1; y += bh + gap, ++row) {
    // Shifts every second row left by half a brick and half a gap, -(76 + 4) / 2 = -40 px by
    // default, so the vertical joints don't line up.
    const double off = (row % 2) ? -(bw + gap) / 2 : 0;
    // Cuts the last row off at the lower edge, so the bricks don't run into what lies below the
    // wall.
    const double hh = std::min(bh, y1 - y);
    // Starts one brick outside the left edge and ends past the right one, so shifted rows leave no
    // hole at the sides. Each brick draws one random number for its colour: 0.7 with three colours
    // gives 2.1, index 2. A change of brick size or gap therefore also deals the colours out
    // differently.
    for (double x = off - bw; x < f.w + bw; x += bw + gap)
      s += "<rect x=\"" + n(x) + "\" y=\"" + n(y) + "\" width=\"" + n(bw) + "\" height=\"" + n(hh) + "\" rx=\"" + n(rad) +
           "\" fill=\"" + cs[static_cast<size_t>(r.next() * cs.size()) % cs.size()] + "\"/>";
  }
  return s + "</g>";
}

// band: y (top edge), h, color, opacity: a strip across the picture.
std::string band(const layer& l, frame& f) {
  return "<rect x=\"0\" y=\"" + n(l.y("y", "horizon")) + "\" width=\"" + n(f.w) + "\" height=\"" + n(l.num("h", 12)) +
         "\" fill=\"" + l.color("color") + "\"" + opacity(l.num("opacity", 1)) + "/>";
}

// floor: color, shade (the far colour), line, style tiles|plain|planks,
// rows, spread (how far the radial lines fan out).
std::string floor(const layer& l, frame& f) {
  const double top = l.y("from", "horizon");
  // Without "shade" both ends of the gradient are the same colour and the floor is flat. The far
  // colour is the first stop, so it lies at the horizon.
  const std::string color = l.color("color"), far = l.color("shade", color);
  const std::string id = f.unique("fl");
  std::string s = "<defs>" + linear(id, {far, color}, 0, 0, 0, 1) + "</defs><rect x=\"0\" y=\"" + n(top) + "\" width=\"" +
                  n(f.w) + "\" height=\"" + n(f.h - top) + "\" fill=\"url(#" + id + ")\"/>";
  const std::string style = l.has("style") ? l.find("style")->get<std::string>() : "tiles";
  // Returns before "line" is read, so that colour is required just for the styles that draw lines.
  if (style == "plain") return s;
  const std::string line = l.color("line");
  const double lo = l.num("line_opacity", 0.7);
  const int rows = static_cast<int>(l.num("rows", 10));
  // Rows close together near the horizon, wider towards the viewer.
  for (int i = 0; i <= rows; ++i) {
    // "rows" must be at least 1, as it is the divisor here.
    const double t = static_cast<double>(i) / rows;
    const double y = top + (f.h - top) * t * t;
    s += "<path d=\"M0 " + n(y) + " L" + n(f.w) + " " + n(y) + "\" stroke=\"" + line + "\" stroke-width=\"" +
         n(1.5 + 3.5 * t) + "\"" + opacity(lo) + "/>";
  }
  if (style == "tiles") {
    const double spread = l.num("spread", 5), step = l.num("step", 80);
    // The lines meet the bottom edge from two widths left of the picture to two widths right of
    // it, so the outer ones enter from the sides and fill the lower corners. "step" is their
    // distance there and must be above zero for the loop to end.
    for (double x = -f.w * 2; x <= f.w * 3; x += step) {
      // Pulls the upper end towards the middle by "spread". At width 1280 and spread 5, x = -2560
      // becomes 640 - 3200 / 5 = 0 and x = 3840 becomes 1280, so the fan exactly fills the width
      // at the horizon. A larger spread makes it narrower there.
      const double cx = f.w / 2 + (x - f.w / 2) / spread;
      s += "<path d=\"M" + n(cx) + " " + n(top) + " L" + n(x) + " " + n(f.h) + "\" stroke=\"" + line +
           "\" stroke-width=\"2\"" + opacity(lo) + "/>";
    }
  }
  return s;
}

// spots: color, opacity: where the two sides stand in the battle. The
// battle stands the player's creature at (-6, -2.5) and the enemy at (6, -1)
// in landscape, the picture 9.4 units tall around the view's middle, and at
// (-3, -3.5) and (3, -1) in portrait, the picture 18.6 units tall with its
// middle 0.3 below the field's (see battle_scene_template.cpp); these are
// those points in the picture.
std::string spots(const layer& l, frame& f) {
  const bool port = f.layout == "port";
  // Each row holds x, y and a size factor, the farther side being drawn at 0.8. The points are
  // pixels of the 1280x720 and 720x1280 pictures and don't scale with the frame. In landscape a
  // unit is 720 / 9.4 = 76.6 px, so (6, -1) lies at about 640 + 460 = 1100 and 360 + 77 = 437.
  // When the battle's positions or view change, these numbers have to be worked out again.
  const double pts[2][3] = {{port ? 153.0 : 181.0, port ? 860.0 : 551.0, 1.0},
                            {port ? 567.0 : 1099.0, port ? 688.0 : 437.0, 0.8}};
  const double rx = l.num("rx", port ? 130 : 170), ry = l.num("ry", port ? 30 : 38);
  std::string s;
  for (const auto& p : pts)
    s += "<ellipse cx=\"" + n(p[0]) + "\" cy=\"" + n(p[1] + 8 * p[2]) + "\" rx=\"" + n(rx * p[2]) + "\" ry=\"" + n(ry * p[2]) +
         "\" fill=\"" + l.color("color", "#2B2440") + "\"" + opacity(l.num("opacity", 0.22)) + "/>";
  return s;
}

// torch: x (pair), y, scale, flame, glow, metal: a wall sconce with a flame.
std::string torch(const layer& l, frame& f) {
  // y is the rim of the bowl. The flame rises 46 px above it and the bracket reaches 42 px below
  // it, all times the scale.
  const double k = l.scale(), y = l.y("y", "horizon-180");
  const std::string flame = l.color("flame", "#FF9A4C"), core = l.color("core", "#FFE08A");
  const std::string metal = l.color("metal", "#3A3050"), light = l.color("glow", "#FFC46B");
  std::string s;
  for (double x : l.xs(0.2)) {
    // The glow comes first so that it lies behind the metal and the flame, and the small core
    // comes last so that it shows on top of the flame.
    s += soft_glow(f, x, y - 20 * k, 170 * k, 170 * k, light, l.num("strength", 0.45));
    s += "<rect x=\"" + n(x - 6 * k) + "\" y=\"" + n(y + 4 * k) + "\" width=\"" + n(12 * k) + "\" height=\"" + n(38 * k) +
         "\" rx=\"" + n(4 * k) + "\" fill=\"" + metal + "\"/>";
    s += "<path d=\"M" + n(x - 18 * k) + " " + n(y) + " L" + n(x + 18 * k) + " " + n(y) + " L" + n(x + 10 * k) + " " +
         n(y + 12 * k) + " L" + n(x - 10 * k) + " " + n(y + 12 * k) + " Z\" fill=\"" + metal + "\"/>";
    s += "<path d=\"M" + n(x) + " " + n(y - 46 * k) + " C" + n(x + 14 * k) + " " + n(y - 30 * k) + " " + n(x + 16 * k) + " " +
         n(y - 16 * k) + " " + n(x + 10 * k) + " " + n(y - 4 * k) + " C" + n(x + 4 * k) + " " + n(y + 2 * k) + " " +
         n(x - 4 * k) + " " + n(y + 2 * k) + " " + n(x - 10 * k) + " " + n(y - 4 * k) + " C" + n(x - 16 * k) + " " +
         n(y - 16 * k) + " " + n(x - 10 * k) + " " + n(y - 30 * k) + " " + n(x) + " " + n(y - 46 * k) + " Z\" fill=\"" +
         flame + "\"/>";
    s += "<path d=\"M" + n(x) + " " + n(y - 28 * k) + " C" + n(x + 7 * k) + " " + n(y - 20 * k) + " " + n(x + 7 * k) + " " +
         n(y - 10 * k) + " " + n(x) + " " + n(y - 4 * k) + " C" + n(x - 7 * k) + " " + n(y - 10 * k) + " " + n(x - 7 * k) +
         " " + n(y - 20 * k) + " " + n(x) + " " + n(y - 28 * k) + " Z\" fill=\"" + core + "\"/>";
  }
  return s;
}

// crystals: x (pair), base, count, height, spread, colors [light, dark],
// seed, glow.
std::string crystals(const layer& l, frame& f) {
  const double base = l.y("base", "horizon"), hmax = l.num("height", 160), spread = l.num("spread", 120);
  const int count = static_cast<int>(l.num("count", 4));
  const auto cs = l.colors("colors");
  // With one colour given, the dark facet is derived from it by mixing in some dark violet.
  const std::string light = cs[0], dark = cs.size() > 1 ? cs[1] : mix(cs[0], "#2B2440", 0.35);
  std::string s;
  int side = 0;
  for (double x0 : l.xs(0.1)) {
    // The second cluster of a pair gets another seed, so it isn't an exact mirror image of the
    // first.
    rng r(l.seed() + 17u * side);
    // The first cluster spreads to the right and the second to the left. For a pair near the two
    // edges that means both grow towards the middle of the picture.
    const double dir = (side++ == 0) ? 1.0 : -1.0;
    if (l.has("glow")) s += soft_glow(f, x0, base - hmax * 0.5, spread * 1.3, hmax * 0.9, l.color("glow"), 0.35);
    for (int i = 0; i < count; ++i) {
      // Position within the cluster from 0 to 1. A lone crystal takes 0.5, which also avoids
      // dividing by zero.
      const double t = count > 1 ? static_cast<double>(i) / (count - 1) : 0.5;
      // Places more of the cluster on its inner side. With four crystals, a spread of 120 and dir
      // 1, the centres lie at -42, -2, 38 and 78 px from x0, each then moved by up to 10 px.
      const double cx = x0 + dir * (t - 0.35) * spread + r.range(-10, 10);
      // The tallest crystals stand near t = 0.3 and the height falls off to both sides. At t = 1
      // the factor is 1 - 0.6 * 0.7 = 0.58, so 160 px becomes about 93 before the random part.
      const double hh = hmax * (1.0 - 0.6 * std::fabs(t - 0.3)) * r.range(0.7, 1.05);
      const double ww = hh * r.range(0.2, 0.28);
      // Leans the crystal away from the cluster's thick part, in proportion to its height, so
      // outer crystals tilt outwards like a fan.
      const double lean = dir * (t - 0.35) * 0.35 * hh + r.range(-8, 8);
      const double tipx = cx + lean, tipy = base - hh;
      // The whole outline in the light colour: two feet, two shoulders at three quarters of the
      // height, and the tip. The feet reach 4 px below the base, so no gap shows where the crystal
      // meets the ground.
      s += "<path d=\"M" + n(cx - ww / 2) + " " + n(base + 4) + " L" + n(cx - ww / 2 + lean * 0.8) + " " +
           n(base - hh * 0.75) + " L" + n(tipx) + " " + n(tipy) + " L" + n(cx + ww / 2 + lean * 0.8) + " " +
           n(base - hh * 0.75) + " L" + n(cx + ww / 2) + " " + n(base + 4) + " Z\" fill=\"" + light + "\"/>";
      // The dark facet is laid over the right half. It shares the tip, right shoulder and right
      // foot with the outline above, so those points must be changed in both places.
      s += "<path d=\"M" + n(cx + ww * 0.05) + " " + n(base + 4) + " L" + n(cx + ww * 0.05 + lean * 0.85) + " " +
           n(base - hh * 0.78) + " L" + n(tipx) + " " + n(tipy) + " L" + n(cx + ww / 2 + lean * 0.8) + " " +
           n(base - hh * 0.75) + " L" + n(cx + ww / 2) + " " + n(base + 4) + " Z\" fill=\"" + dark + "\"/>";
    }
  }
  return s;
}

// stalactites: color, count, length [min, max], width, seed: spikes from the top.
std::string stalactites(const layer& l, frame& f) {
  const int count = static_cast<int>(l.num("count", 16));
  const auto [lo, hi] = l.pair("length", 40, 110);
  const double w = l.num("width", 60), top = l.y("from", "top");
  const std::string c = l.color("color");
  rng r(l.seed());
  std::string s;
  for (int i = 0; i < count; ++i) {
    // Gives each spike its own slot, so they spread over the width without bunching up. With 16 in
    // 1280 px a slot is 80 px wide, and spike 2 lands between 168 and 232.
    const double x = (i + r.range(0.1, 0.9)) * f.w / count;
    const double len = r.range(lo, hi), ww = w * r.range(0.6, 1.1);
    s += "<path d=\"M" + n(x - ww / 2) + " " + n(top) + " L" + n(x + r.range(-6, 6)) + " " + n(top + len) + " L" +
         n(x + ww / 2) + " " + n(top) + " Z\" fill=\"" + c + "\"/>";
  }
  return s;
}

// pillars: xs [fractions], width, from, to, color, shade, cap.
std::string pillars(const layer& l, frame& f) {
  // Read with find() so that a layout's block can give its own list of pillars.
  const json* xs = l.find("xs");
  if (!xs || !xs->is_array()) l.fail("xs", "must be a list of fractions");
  const double w = l.num("width", 90), y0 = l.y("from", "0.06"), y1 = l.y("to", "horizon");
  const std::string c = l.color("color"), shade = l.color("shade", mix(c, "#14101F", 0.25)), cap = l.color("cap", shade);
  std::string s;
  for (const json& xv : *xs) {
    const double x = xv.get<double>() * f.w;
    s += "<rect x=\"" + n(x - w / 2) + "\" y=\"" + n(y0) + "\" width=\"" + n(w) + "\" height=\"" + n(y1 - y0) + "\" fill=\"" +
         c + "\"/>";
    // A faint light strip on the left third and a shaded one on the right make the flat rectangle
    // look round. The shade starts at 0.2 of the width right of the centre and is 0.3 wide, so it
    // ends exactly at the pillar's edge.
    s += "<rect x=\"" + n(x - w / 2) + "\" y=\"" + n(y0) + "\" width=\"" + n(w * 0.34) + "\" height=\"" + n(y1 - y0) +
         "\" fill=\"#FFFFFF\" opacity=\"8%\"/>";
    s += "<rect x=\"" + n(x + w * 0.2) + "\" y=\"" + n(y0) + "\" width=\"" + n(w * 0.3) + "\" height=\"" + n(y1 - y0) +
         "\" fill=\"" + shade + "\" opacity=\"60%\"/>";
    // The same slab serves as head and foot. It is 30 px high, starts 20 px above the end of the
    // shaft and sticks out 12 px on each side. It is drawn last to cover the ends of the strips.
    for (double cy : {y0 - 20, y1 - 20})
      s += "<rect x=\"" + n(x - w / 2 - 12) + "\" y=\"" + n(cy) + "\" width=\"" + n(w + 24) + "\" height=\"30\" rx=\"6\" fill=\"" +
           cap + "\"/>";
  }
  return s;
}

// door: x, base, w, h, frame, inner, glow (optional), keystone (colour).
std::string door(const layer& l, frame& f) {
  const double x = l.x("x", 0.5), base = l.y("base", "horizon"), w = l.num("w", 400), h = l.num("h", 330);
  const std::string fr = l.color("frame"), in = l.color("inner");
  std::string s;
  // Rise of the curved top. A quadratic curve passes halfway between its control point and its
  // ends, so the ends at h - arch and the control point at h + arch put the highest point exactly
  // at h. For w 400 and h 330 that is 242 and 418 px above the base, with the top at 330.
  const double arch = w * 0.22;
  s += "<path d=\"M" + n(x - w / 2) + " " + n(base) + " L" + n(x - w / 2) + " " + n(base - h + arch) + " Q" + n(x) + " " +
       n(base - h - arch) + " " + n(x + w / 2) + " " + n(base - h + arch) + " L" + n(x + w / 2) + " " + n(base) +
       " Z\" fill=\"" + fr + "\"/>";
  const double iw = w * 0.7, ih = h * 0.8;
  // Painted between the frame and the opening, so the light falls on the frame, while the inside
  // shows it only where "inner_opacity" lets it through.
  if (l.has("glow")) s += soft_glow(f, x, base - ih * 0.45, iw * 0.8, ih * 0.7, l.color("glow"), 0.55);
  s += "<path d=\"M" + n(x - iw / 2) + " " + n(base) + " L" + n(x - iw / 2) + " " + n(base - ih + arch * 0.8) + " Q" + n(x) +
       " " + n(base - ih - arch * 0.6) + " " + n(x + iw / 2) + " " + n(base - ih + arch * 0.8) + " L" + n(x + iw / 2) +
       " " + n(base) + " Z\" fill=\"" + in + "\"" + opacity(l.num("inner_opacity", 1)) + "/>";
  if (l.has("keystone"))
    s += "<path d=\"M" + n(x - 22) + " " + n(base - h - 12) + " L" + n(x + 22) + " " + n(base - h - 12) + " L" + n(x + 14) +
         " " + n(base - h + 26) + " L" + n(x - 14) + " " + n(base - h + 26) + " Z\" fill=\"" + l.color("keystone") + "\"/>";
  return s;
}

// particles: count, color, r [min, max], from, to, opacity [min, max], seed,
// shape dot|star.
std::string particles(const layer& l, frame& f) {
  const int count = static_cast<int>(l.num("count", 40));
  const auto [r0, r1] = l.pair("r", 1.5, 3.5);
  const auto [o0, o1] = l.pair("opacity", 0.4, 0.9);
  const double y0 = l.y("from", "top"), y1 = l.y("to", "horizon");
  const std::string c = l.color("color");
  const bool star = l.has("shape") && l.find("shape")->get<std::string>() == "star";
  rng r(l.seed());
  std::string s;
  for (int i = 0; i < count; ++i) {
    // Four random numbers per particle in this fixed order. The shape doesn't use any, so
    // switching between dot and star keeps the places, sizes and opacities.
    const double x = r.range(0, f.w), y = r.range(y0, y1), rr = r.range(r0, r1), o = r.range(o0, o1);
    // A star's points reach 2.2 times the radius and its waist half of it, so a star spans more
    // than a dot of the same "r" but stays thin.
    if (star)
      s += "<path d=\"M" + n(x) + " " + n(y - rr * 2.2) + " L" + n(x + rr * 0.5) + " " + n(y - rr * 0.5) + " L" +
           n(x + rr * 2.2) + " " + n(y) + " L" + n(x + rr * 0.5) + " " + n(y + rr * 0.5) + " L" + n(x) + " " +
           n(y + rr * 2.2) + " L" + n(x - rr * 0.5) + " " + n(y + rr * 0.5) + " L" + n(x - rr * 2.2) + " " + n(y) + " L" +
           n(x - rr * 0.5) + " " + n(y - rr * 0.5) + " Z\" fill=\"" + c + "\"" + opacity(o) + "/>";
    else
      s += "<circle cx=\"" + n(x) + "\" cy=\"" + n(y) + "\" r=\"" + n(rr) + "\" fill=\"" + c + "\"" + opacity(o) + "/>";
  }
  return s;
}

// vines: count, color, leaf, length [min, max], seed: hanging from the top.
std::string vines(const layer& l, frame& f) {
  const int count = static_cast<int>(l.num("count", 8));
  const auto [lo, hi] = l.pair("length", 80, 240);
  const std::string c = l.color("color"), leaf = l.color("leaf", c);
  rng r(l.seed());
  std::string s;
  for (int i = 0; i < count; ++i) {
    const double x = (i + r.range(0.1, 0.9)) * f.w / count, len = r.range(lo, hi), sway = r.range(-24, 24);
    // The stem begins 4 px above the picture so that its rounded end is out of sight. It bends out
    // by the sway at half its length and comes back to 0.4 of the sway at the tip.
    s += "<path d=\"M" + n(x) + " -4 Q" + n(x + sway) + " " + n(len * 0.5) + " " + n(x + sway * 0.4) + " " + n(len) +
         "\" fill=\"none\" stroke=\"" + c + "\" stroke-width=\"5\" stroke-linecap=\"round\"/>";
    for (double t = 0.2; t < 1.0; t += 0.18) {
      // Evaluates the stem's curve at t, so the leaves sit on the bent stem: 2t(1 - t) weighs the
      // control point and t * t the tip. The factors repeat those of the path above and must
      // change with it. The height leaves out the 4 px start, which shifts a leaf by less than 3
      // px.
      const double lx = x + sway * 2 * t * (1 - t) + sway * 0.4 * t * t, ly = len * t;
      const double side = (static_cast<int>(t * 10) % 2) ? 1 : -1;
      s += "<ellipse cx=\"" + n(lx + side * 9) + "\" cy=\"" + n(ly) + "\" rx=\"10\" ry=\"5\" fill=\"" + leaf +
           "\" transform=\"rotate(" + n(side * 30) + " " + n(lx + side * 9) + " " + n(ly) + ")\"/>";
    }
  }
  return s;
}

// hills: base, amp, waves, color, seed: a rolling band filled down to the bottom.
std::string hills(const layer& l, frame& f) {
  const double base = l.y("base", "horizon"), amp = l.num("amp", 40);
  const int waves = static_cast<int>(l.num("waves", 3));
  rng r(l.seed());
  std::string d = "M0 " + n(f.h) + " L0 " + n(base);
  // Each wave is made of two curves, one ending on a crest and one in a dip.
  const int steps = waves * 2;
  double px = 0, py = base;
  for (int i = 1; i <= steps; ++i) {
    const double x = f.w * i / steps;
    // Odd steps are crests, 0.6 to 1 of "amp" above the base. Even steps are dips, from a tenth of
    // it below the base to a quarter above. With 40 px that is 24 to 40 px up for a crest, and 4
    // px down to 10 px up for a dip.
    const double y = base - (i % 2 ? amp * r.range(0.6, 1.0) : amp * r.range(-0.1, 0.25));
    d += " Q" + n((px + x) / 2) + " " + n(i % 2 ? y - amp * 0.3 : y + amp * 0.1) + " " + n(x) + " " + n(y);
    px = x;
    py = y;
  }
  (void)py;
  d += " L" + n(f.w) + " " + n(f.h) + " Z";
  return "<path d=\"" + d + "\" fill=\"" + l.color("color") + "\"" + opacity(l.num("opacity", 1)) + "/>";
}

// clouds: items [[x, y, scale], ...], color, shade.
std::string clouds(const layer& l, frame& f) {
  const json* items = l.find("items");
  if (!items || !items->is_array()) l.fail("items", "must be a list of [x, y, scale]");
  const std::string c = l.color("color", "#FFFFFF"), sh = l.color("shade", "#E4F1FB");
  std::string s;
  // Each item must hold three numbers. The height here is a plain fraction of the picture, so the
  // "horizon" form that y() understands doesn't apply.
  for (const json& it : *items) {
    const double x = it[0].get<double>() * f.w, y = it[1].get<double>() * f.h, k = it[2].get<double>();
    // The shade is the same kind of ellipse as the white one after it, but 6 px lower and slightly
    // wider at scale 1. Painted first, it shows just as a rim along the cloud's underside.
    s += "<ellipse cx=\"" + n(x) + "\" cy=\"" + n(y + 14 * k) + "\" rx=\"" + n(96 * k) + "\" ry=\"" + n(26 * k) +
         "\" fill=\"" + sh + "\"/>";
    s += "<ellipse cx=\"" + n(x) + "\" cy=\"" + n(y + 8 * k) + "\" rx=\"" + n(90 * k) + "\" ry=\"" + n(26 * k) + "\" fill=\"" +
         c + "\"/>";
    s += "<circle cx=\"" + n(x - 34 * k) + "\" cy=\"" + n(y - 4 * k) + "\" r=\"" + n(30 * k) + "\" fill=\"" + c + "\"/>";
    s += "<circle cx=\"" + n(x + 12 * k) + "\" cy=\"" + n(y - 18 * k) + "\" r=\"" + n(40 * k) + "\" fill=\"" + c + "\"/>";
    s += "<circle cx=\"" + n(x + 52 * k) + "\" cy=\"" + n(y - 2 * k) + "\" r=\"" + n(26 * k) + "\" fill=\"" + c + "\"/>";
  }
  return s;
}

// sun: x, y, r, color, glow.
std::string sun(const layer& l, frame& f) {
  const double x = l.x("x", 0.8), y = l.y("y", "0.16"), r = l.num("r", 46);
  // "crescent" paints a second disc over the first, so giving it the colour of the sky leaves a
  // moon. With r = 46 that disc has a radius of 39.1 and sits 20.7 px to the right and 9.2 px up.
  return soft_glow(f, x, y, r * 3.4, r * 3.4, l.color("glow", "#FFF6C8"), 0.8) + "<circle cx=\"" + n(x) + "\" cy=\"" + n(y) +
         "\" r=\"" + n(r) + "\" fill=\"" + l.color("color", "#FFF4B0") + "\"/>" +
         (l.has("crescent") ? "<circle cx=\"" + n(x + r * 0.45) + "\" cy=\"" + n(y - r * 0.2) + "\" r=\"" + n(r * 0.85) +
                                  "\" fill=\"" + l.color("crescent") + "\"/>"
                            : "");
}

// trees: items [[x, base-offset px from the horizon, scale], ...], leaf, leaf_dark, trunk.
std::string trees(const layer& l, frame& f) {
  const json* items = l.find("items");
  if (!items || !items->is_array()) l.fail("items", "must be a list of [x, dy, scale]");
  const std::string leaf = l.color("leaf", "#7BC96F"), dark = l.color("leaf_dark", "#5FAF5A"),
                    trunk = l.color("trunk", "#9A6C38");
  std::string s;
  for (const json& it : *items) {
    // Unlike the height of a cloud, the second number is in pixels below the horizon, so a tree
    // keeps its distance to the horizon in both layouts. The base is the foot of the trunk.
    const double x = it[0].get<double>() * f.w, base = f.horizon + it[1].get<double>(), k = it[2].get<double>();
    s += "<rect x=\"" + n(x - 7 * k) + "\" y=\"" + n(base - 44 * k) + "\" width=\"" + n(14 * k) + "\" height=\"" + n(44 * k) +
         "\" rx=\"" + n(4 * k) + "\" fill=\"" + trunk + "\"/>";
    // The dark crowns at the sides come before the light one in the middle, which overlaps them
    // and covers the top of the trunk.
    s += "<circle cx=\"" + n(x - 30 * k) + "\" cy=\"" + n(base - 56 * k) + "\" r=\"" + n(34 * k) + "\" fill=\"" + dark + "\"/>";
    s += "<circle cx=\"" + n(x + 30 * k) + "\" cy=\"" + n(base - 56 * k) + "\" r=\"" + n(34 * k) + "\" fill=\"" + dark + "\"/>";
    s += "<circle cx=\"" + n(x) + "\" cy=\"" + n(base - 80 * k) + "\" r=\"" + n(44 * k) + "\" fill=\"" + leaf + "\"/>";
    s += "<circle cx=\"" + n(x - 14 * k) + "\" cy=\"" + n(base - 96 * k) + "\" r=\"" + n(14 * k) +
         "\" fill=\"#FFFFFF\" opacity=\"18%\"/>";
  }
  return s;
}

// grass: count, color, from, to, seed: little tufts, bigger near the viewer.
std::string grass(const layer& l, frame& f) {
  const int count = static_cast<int>(l.num("count", 60));
  const double y0 = l.y("from", "horizon+20"), y1 = l.y("to", "bottom");
  const std::string c = l.color("color");
  rng r(l.seed());
  std::string s;
  for (int i = 0; i < count; ++i) {
    const double x = r.range(0, f.w), y = r.range(y0, y1);
    // Grows from 0.5 at the upper edge to 1.5 at the lower one, so near tufts look bigger. Between
    // 416 and 720, a tuft at 568 gets 0.5 + 152 / 304 = 1. The max() keeps the division valid when
    // both edges are the same.
    const double k = 0.5 + (y - y0) / std::max(1.0, y1 - y0);
    s += "<path d=\"M" + n(x - 8 * k) + " " + n(y) + " L" + n(x - 5 * k) + " " + n(y - 14 * k) + " L" + n(x - 1 * k) + " " +
         n(y) + " L" + n(x + 1 * k) + " " + n(y - 18 * k) + " L" + n(x + 4 * k) + " " + n(y) + " L" + n(x + 8 * k) + " " +
         n(y - 12 * k) + " L" + n(x + 9 * k) + " " + n(y) + " Z\" fill=\"" + c + "\"" + opacity(l.num("opacity", 0.9)) + "/>";
  }
  return s;
}

// flowers: count, colors, from, to, seed.
std::string flowers(const layer& l, frame& f) {
  const int count = static_cast<int>(l.num("count", 40));
  const double y0 = l.y("from", "horizon+20"), y1 = l.y("to", "bottom");
  const auto cs = l.colors("colors");
  rng r(l.seed());
  std::string s;
  for (int i = 0; i < count; ++i) {
    const double x = r.range(0, f.w), y = r.range(y0, y1);
    // Scales from 0.6 at the far edge to 1.4 at the near one, which makes the radius 2.1 to 4.9
    // px.
    const double k = 0.6 + 0.8 * (y - y0) / std::max(1.0, y1 - y0);
    s += "<circle cx=\"" + n(x) + "\" cy=\"" + n(y) + "\" r=\"" + n(3.5 * k) + "\" fill=\"" +
         cs[static_cast<size_t>(r.next() * cs.size()) % cs.size()] + "\"/>";
  }
  return s;
}

// path: color, top_w, bottom_w, x: a path narrowing to the horizon.
std::string path(const layer& l, frame& f) {
  const double x = l.x("x", 0.5), top = l.y("from", "horizon"), tw = l.num("top_w", 20), bw = l.num("bottom_w", 240);
  // Both sides bow outwards a little. With widths 20 and 240 the control points lie 72 px from the
  // middle, so halfway down the path reaches (10 + 2 * 72 + 120) / 4 = 68.5 px to each side,
  // against 65 for straight edges.
  return "<path d=\"M" + n(x - tw / 2) + " " + n(top) + " L" + n(x + tw / 2) + " " + n(top) + " Q" + n(x + bw * 0.3) + " " +
         n((top + f.h) / 2) + " " + n(x + bw / 2) + " " + n(f.h) + " L" + n(x - bw / 2) + " " + n(f.h) + " Q" +
         n(x - bw * 0.3) + " " + n((top + f.h) / 2) + " " + n(x - tw / 2) + " " + n(top) + " Z\" fill=\"" + l.color("color") +
         "\"" + opacity(l.num("opacity", 1)) + "/>";
}

// lava: count, color, glow, from, to, seed: glowing cracks in the floor.
std::string lava(const layer& l, frame& f) {
  const int count = static_cast<int>(l.num("count", 7));
  const double y0 = l.y("from", "horizon+30"), y1 = l.y("to", "bottom");
  const std::string c = l.color("color", "#FF8A4C"), g = l.color("glow", "#FF5A2A");
  rng r(l.seed());
  std::string s;
  for (int i = 0; i < count; ++i) {
    const double x = r.range(0.05, 0.95) * f.w, y = r.range(y0, y1);
    const double k = 0.5 + (y - y0) / std::max(1.0, y1 - y0);
    s += soft_glow(f, x, y, 90 * k, 26 * k, g, 0.45);
    std::string d = "M" + n(x - 70 * k) + " " + n(y);
    double cx = x - 70 * k;
    // Builds the crack from left to right in uneven steps. A length of 140 at steps of 14 to 30
    // takes 5 to 10 segments, and the last may pass the right end by less than one step. The scale
    // cancels out of the count, so near and far cracks are equally jagged.
    while (cx < x + 70 * k) {
      cx += r.range(14, 30) * k;
      d += " L" + n(cx) + " " + n(y + r.range(-6, 6) * k);
    }
    s += "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + c + "\" stroke-width=\"" + n(4 * k) +
         "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
  }
  return s;
}

// runes: count, color, from, to, r [min, max], seed: floating glyph rings,
// each with one of five marks.
std::string runes(const layer& l, frame& f) {
  const int count = static_cast<int>(l.num("count", 6));
  const double y0 = l.y("from", "0.08"), y1 = l.y("to", "horizon-40");
  const auto [r0, r1] = l.pair("r", 18, 34);
  const std::string c = l.color("color");
  rng r(l.seed());
  std::string s;
  // Centre and radius of each ring drawn so far, used only to keep new ones apart.
  std::vector<std::array<double, 3>> placed;
  for (int i = 0; i < count; ++i) {
    // Apart from the ones already placed, when there is room.
    double x = 0, y = 0, rr = 0;
    // Tries up to 24 places. When none is free, the last one is kept, so the number of rings asked
    // for is always drawn, even if some end up crowded.
    for (int tries = 0; tries < 24; ++tries) {
      x = r.range(0.06, 0.94) * f.w;
      y = r.range(y0, y1);
      rr = r.range(r0, r1);
      bool clear = true;
      // Asks for 2.2 times the sum of both radii between the centres: two rings of radius 20 need
      // more than 88 px.
      for (const auto& p : placed) clear = clear && std::hypot(p[0] - x, p[1] - y) > (p[2] + rr) * 2.2;
      if (clear) break;
    }
    placed.push_back({x, y, rr});
    s += soft_glow(f, x, y, rr * 2.4, rr * 2.4, c, 0.35);
    s += "<circle cx=\"" + n(x) + "\" cy=\"" + n(y) + "\" r=\"" + n(rr) + "\" fill=\"none\" stroke=\"" + c +
         "\" stroke-width=\"3\" opacity=\"80%\"/>";
    // Half the ring's radius, so that the mark stays clear of the ring around it.
    const double a = rr * 0.5;
    std::string d;
    // The mark follows the ring's number and not the random source, so the first five rings all
    // differ and the sixth starts over.
    switch (i % 5) {
      case 0: d = "M" + n(x - a) + " " + n(y + a * 0.6) + " L" + n(x) + " " + n(y - a) + " L" + n(x + a) + " " + n(y + a * 0.6) + " Z"; break;
      case 1: d = "M" + n(x) + " " + n(y - a) + " L" + n(x + a * 0.7) + " " + n(y) + " L" + n(x) + " " + n(y + a) + " L" + n(x - a * 0.7) + " " + n(y) + " Z M" + n(x) + " " + n(y - a * 0.3) + " L" + n(x) + " " + n(y + a * 0.3); break;
      case 2: d = "M" + n(x - a) + " " + n(y - a * 0.4) + " Q" + n(x - a * 0.5) + " " + n(y - a) + " " + n(x) + " " + n(y - a * 0.4) + " T" + n(x + a) + " " + n(y - a * 0.4) + " M" + n(x - a) + " " + n(y + a * 0.4) + " Q" + n(x - a * 0.5) + " " + n(y - a * 0.2) + " " + n(x) + " " + n(y + a * 0.4) + " T" + n(x + a) + " " + n(y + a * 0.4); break;
      case 3: d = "M" + n(x) + " " + n(y - a) + " L" + n(x) + " " + n(y + a) + " M" + n(x - a * 0.8) + " " + n(y - a * 0.3) + " L" + n(x + a * 0.8) + " " + n(y - a * 0.3) + " M" + n(x - a * 0.5) + " " + n(y + a * 0.45) + " L" + n(x + a * 0.5) + " " + n(y + a * 0.45); break;
      default: d = "M" + n(x + a * 0.3) + " " + n(y - a) + " A" + n(a) + " " + n(a) + " 0 1 0 " + n(x + a * 0.3) + " " + n(y + a) + " A" + n(a * 0.75) + " " + n(a * 0.75) + " 0 1 1 " + n(x + a * 0.3) + " " + n(y - a); break;
    }
    s += "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + c + "\" stroke-width=\"3\" stroke-linecap=\"round\" stroke-linejoin=\"round\" opacity=\"80%\"/>";
  }
  return s;
}

// ring: x, y, rx, ry, color, width, rings (count), gap, opacity: an inlaid
// seal of rings on the floor.
std::string ring(const layer& l, frame& f) {
  const double x = l.x("x", 0.5), y = l.y("y", "horizon+120"), rx = l.num("rx", 300), ry = l.num("ry", 60);
  const int rings = static_cast<int>(l.num("rings", 2));
  const double gap = l.num("gap", 0.8), w = l.num("width", 4);
  std::string s;
  for (int i = 0; i < rings; ++i) {
    // Shrinks each ring by the same factor, so "gap" is a ratio and not a distance in pixels. At
    // 0.8 the radii go 300, 240, 192.
    const double k = std::pow(gap, i);
    s += "<ellipse cx=\"" + n(x) + "\" cy=\"" + n(y) + "\" rx=\"" + n(rx * k) + "\" ry=\"" + n(ry * k) +
         "\" fill=\"none\" stroke=\"" + l.color("color") + "\" stroke-width=\"" + n(w) + "\"" + opacity(l.num("opacity", 0.5)) + "/>";
  }
  (void)f;
  return s;
}

// maze_wall: x, base, w, h, color, top (crest colour), gate, glow, towers:
// the maze seen from outside, a long crenellated wall with a gate.
std::string maze_wall(const layer& l, frame& f) {
  const double x = l.x("x", 0.5), base = l.y("base", "horizon"), w = l.num("w", 900), h = l.num("h", 150);
  const std::string c = l.color("color"), crest = l.color("top", mix(c, "#FFFFFF", 0.12)), gate = l.color("gate");
  std::string s;
  const double x0 = x - w / 2, x1 = x + w / 2, top = base - h;
  s += "<rect x=\"" + n(x0) + "\" y=\"" + n(top) + "\" width=\"" + n(w) + "\" height=\"" + n(h + 2) + "\" fill=\"" + c + "\"/>";
  // Width of a battlement tooth, at least 18 px so that it stays visible on a low wall. A wall of
  // 150 px gives 24.
  const double m = std::max(18.0, h * 0.16);
  // Teeth and gaps are equally wide. Stopping half a tooth before the end keeps the last one from
  // sticking out by more than that. Each tooth reaches 1 px down into the wall, which hides the
  // seam.
  for (double mx = x0; mx < x1 - m * 0.5; mx += m * 2)
    s += "<rect x=\"" + n(mx) + "\" y=\"" + n(top - m * 0.8) + "\" width=\"" + n(m) + "\" height=\"" + n(m * 0.8 + 1) +
         "\" fill=\"" + c + "\"/>";
  s += "<rect x=\"" + n(x0) + "\" y=\"" + n(top) + "\" width=\"" + n(w) + "\" height=\"" + n(h * 0.12) + "\" fill=\"" + crest +
       "\"/>";
  const int towers = static_cast<int>(l.num("towers", 2));
  for (int i = 0; i < towers; ++i) {
    // Several towers spread from 0.12 to 0.88 of the wall's width. One tower stands in the middle
    // and is handled apart, since towers - 1 would be zero.
    const double tx = towers == 1 ? x : x0 + w * (0.12 + 0.76 * i / (towers - 1));
    const double tw = h * 0.55, th = h * 1.55;
    s += "<rect x=\"" + n(tx - tw / 2) + "\" y=\"" + n(base - th) + "\" width=\"" + n(tw) + "\" height=\"" + n(th) +
         "\" fill=\"" + c + "\"/>";
    // Three teeth of 0.2 of the tower's width start at 0, 0.4 and 0.8, so the last ends flush with
    // its right edge.
    for (int k = 0; k < 3; ++k)
      s += "<rect x=\"" + n(tx - tw / 2 + k * tw * 0.4) + "\" y=\"" + n(base - th - m * 0.8) + "\" width=\"" + n(tw * 0.2) +
           "\" height=\"" + n(m * 0.8 + 1) + "\" fill=\"" + c + "\"/>";
    s += "<rect x=\"" + n(tx - tw * 0.12) + "\" y=\"" + n(base - th * 0.72) + "\" width=\"" + n(tw * 0.24) + "\" height=\"" +
         n(th * 0.14) + "\" rx=\"" + n(tw * 0.12) + "\" fill=\"" + gate + "\"/>";
  }
  const double gw = h * 0.8, gh = h * 0.78;
  if (l.has("glow")) s += soft_glow(f, x, base - gh * 0.4, gw * 1.2, gh, l.color("glow"), 0.6);
  // The gate is closed by a half circle whose radius is half its width. The sides stop that much
  // below the top, so the arch peaks exactly at gh: for h = 150 it is 120 px wide, the sides are
  // 57 px high and the top is at 117.
  s += "<path d=\"M" + n(x - gw / 2) + " " + n(base + 1) + " L" + n(x - gw / 2) + " " + n(base - gh + gw / 2) + " A" +
       n(gw / 2) + " " + n(gw / 2) + " 0 0 1 " + n(x + gw / 2) + " " + n(base - gh + gw / 2) + " L" + n(x + gw / 2) + " " +
       n(base + 1) + " Z\" fill=\"" + gate + "\"/>";
  return s;
}

// banner: x (pair), y, w, h, color, trim: a hanging pennant.
std::string banner(const layer& l, frame&) {
  const double y = l.y("y", "0.1"), w = l.num("w", 70), h = l.num("h", 160);
  const std::string c = l.color("color"), trim = l.color("trim", "#FFD45C");
  std::string s;
  for (double x : l.xs(0.25)) {
    s += "<rect x=\"" + n(x - w / 2 - 8) + "\" y=\"" + n(y - 6) + "\" width=\"" + n(w + 16) + "\" height=\"10\" rx=\"5\" fill=\"" +
         trim + "\"/>";
    // The middle of the lower edge is pulled up by 0.45 of the width, which leaves two points
    // hanging at the full height.
    s += "<path d=\"M" + n(x - w / 2) + " " + n(y) + " L" + n(x + w / 2) + " " + n(y) + " L" + n(x + w / 2) + " " + n(y + h) +
         " L" + n(x) + " " + n(y + h - w * 0.45) + " L" + n(x - w / 2) + " " + n(y + h) + " Z\" fill=\"" + c + "\"/>";
    s += "<circle cx=\"" + n(x) + "\" cy=\"" + n(y + h * 0.38) + "\" r=\"" + n(w * 0.22) + "\" fill=\"none\" stroke=\"" + trim +
         "\" stroke-width=\"4\"/>";
  }
  return s;
}

// Prefixes every id of a document (and its references), so that several
// figures can live in one picture.
std::string prefix_ids(std::string svg, const std::string& p) {
  for (const char* pat : {"id=\"", "url(#"}) {
    const std::string from = pat;
    size_t at = 0;
    while ((at = svg.find(from, at)) != std::string::npos) {
      svg.insert(at + from.size(), p);
      // Jumps over the inserted prefix as well as the pattern. Searching again from the old place
      // would find the same id once more and never finish.
      at += from.size() + p.size();
    }
  }
  return svg;
}

// figure: name, x, base, height (px, the figure's drawn height), flip.
std::string figure(const layer& l, frame& f, const figure_set& figures) {
  // The name is looked up in the set passed to generate(), so the figure must already be there as
  // a full SVG document.
  const json* nv = l.find("name");
  if (!nv || !nv->is_string()) l.fail("name", "must name a trainer or creature");
  auto it = figures.find(nv->get<std::string>());
  if (it == figures.end()) l.fail("name", "names no figure: '" + nv->get<std::string>() + "'");
  const std::string& doc = it->second;
  // The figure's own viewBox tells its size.
  const size_t vb = doc.find("viewBox=\"");
  if (vb == std::string::npos) l.fail("name", "has a figure without a viewBox");
  double bx = 0, by = 0, bw = 0, bh = 0;
  // Adding 9 skips past viewBox=" to the first number. All four numbers must be there, separated
  // by spaces, and the height must be above zero because it is the divisor on the next line.
  if (std::sscanf(doc.c_str() + vb + 9, "%lf %lf %lf %lf", &bx, &by, &bw, &bh) != 4 || bh <= 0)
    l.fail("name", "has a figure with a bad viewBox");
  const double height = l.num("height", 200), k = height / bh;
  const double x = l.x("x", 0.5), base = l.y("base", "horizon+200");
  // Takes what lies between the end of the opening svg tag and the last closing one. The search
  // for the bracket starts at the tag itself, so a header before it does no harm.
  const size_t open_end = doc.find('>', doc.find("<svg")) + 1;
  const size_t close = doc.rfind("</svg>");
  // Each placed figure gets its own prefix, such as "f3_", so the same figure can appear twice in
  // one picture.
  const std::string inner = prefix_ids(doc.substr(open_end, close - open_end), f.unique("f") + "_");
  const bool flip = l.flag("flip");
  // The steps apply from right to left: the bottom centre of the figure's viewBox moves to the
  // origin, then it is scaled, then it moves to (x, base). Since the origin is on the centre line,
  // a negative x scale mirrors the figure in place.
  std::string t = "translate(" + n(x) + " " + n(base) + ") scale(" + n(flip ? -k : k) + " " + n(k) + ") translate(" +
                  n(-(bx + bw / 2)) + " " + n(-(by + bh)) + ")";
  return "<g transform=\"" + t + "\">" + inner + "</g>";
}

// capsule: x, base, size, open, tilt (degrees): the capture capsule, its
// lid marked with a star.
std::string capsule(const layer& l, frame& f) {
  // The shape is designed at size 60, so k is 1 there and all offsets below are in those units.
  const double x = l.x("x", 0.5), base = l.y("base", "horizon+200"), k = l.num("size", 60) / 60.0;
  const bool open = l.flag("open");
  const double tilt = l.num("tilt", 0);
  std::string s = "<ellipse cx=\"" + n(x) + "\" cy=\"" + n(base) + "\" rx=\"" + n(34 * k) + "\" ry=\"" + n(8 * k) +
                  "\" fill=\"#35294A\" opacity=\"22%\"/>";
  if (open) s += soft_glow(f, x, base - 40 * k, 90 * k, 70 * k, "#FFF3B0", 0.9);
  s += "<path d=\"M" + n(x - 26 * k) + " " + n(base - 26 * k) + " L" + n(x + 26 * k) + " " + n(base - 26 * k) + " L" +
       n(x + 26 * k) + " " + n(base - 14 * k) + " C" + n(x + 26 * k) + " " + n(base - 3 * k) + " " + n(x + 16 * k) + " " +
       n(base) + " " + n(x) + " " + n(base) + " C" + n(x - 16 * k) + " " + n(base) + " " + n(x - 26 * k) + " " +
       n(base - 3 * k) + " " + n(x - 26 * k) + " " + n(base - 14 * k) + " Z\" fill=\"#FFF7E8\" stroke=\"#35294A\" "
       "stroke-width=\"" + n(3 * k) + "\" stroke-linejoin=\"round\"/>";
  // The lid is built as a separate piece, so that it and the star can be turned together when the
  // capsule is open.
  const std::string lid = "<path d=\"M" + n(x - 26 * k) + " " + n(base - 27 * k) + " L" + n(x + 26 * k) + " " +
                          n(base - 27 * k) + " L" + n(x + 26 * k) + " " + n(base - 38 * k) + " C" + n(x + 26 * k) + " " +
                          n(base - 50 * k) + " " + n(x + 16 * k) + " " + n(base - 56 * k) + " " + n(x) + " " +
                          n(base - 56 * k) + " C" + n(x - 16 * k) + " " + n(base - 56 * k) + " " + n(x - 26 * k) + " " +
                          n(base - 50 * k) + " " + n(x - 26 * k) + " " + n(base - 38 * k) + " Z\" fill=\"#B79BEA\" "
                          "stroke=\"#35294A\" stroke-width=\"" + n(3 * k) + "\" stroke-linejoin=\"round\"/>";
  const double sx = x + 2 * k, sy = base - 42 * k, sr = 9 * k;
  std::string star = "<path d=\"";
  for (int i = 0; i < 10; ++i) {
    // Ten points, 36 degrees apart, starting straight up at -90. Even ones lie on the outer radius
    // and odd ones at 0.45 of it, which makes a five-pointed star.
    const double a = (i * 36.0 - 90.0) * k_pi / 180.0, rr = i % 2 ? sr * 0.45 : sr;
    star += (i ? " L" : "M") + n(sx + std::cos(a) * rr) + " " + n(sy + std::sin(a) * rr);
  }
  star += " Z\" fill=\"#FFFFFF\" stroke=\"#35294A\" stroke-width=\"" + n(2 * k) + "\" stroke-linejoin=\"round\"/>";
  // Turns around the lid's lower left corner, which acts as the hinge. A negative angle is
  // counter-clockwise on screen, so the right side swings up.
  if (open)
    s += "<g transform=\"rotate(-70 " + n(x - 26 * k) + " " + n(base - 27 * k) + ")\">" + lid + star + "</g>";
  else
    s += lid + star;
  // Drawn after the lid so that it covers the seam between lid and bowl.
  s += "<rect x=\"" + n(x - 28 * k) + "\" y=\"" + n(base - 30 * k) + "\" width=\"" + n(56 * k) + "\" height=\"" + n(7 * k) +
       "\" rx=\"" + n(3.5 * k) + "\" fill=\"#FFD45C\" stroke=\"#35294A\" stroke-width=\"" + n(2.5 * k) + "\"/>";
  s += "<ellipse cx=\"" + n(x - 12 * k) + "\" cy=\"" + n(base - 46 * k) + "\" rx=\"" + n(7 * k) + "\" ry=\"" + n(3.5 * k) +
       "\" fill=\"#FFFFFF\" opacity=\"55%\" transform=\"rotate(-30 " + n(x - 12 * k) + " " + n(base - 46 * k) + ")\"/>";
  // Wraps everything drawn so far, shadow and glow included, and turns it around the middle of the
  // base. It has to stay the last step.
  if (tilt != 0) s = "<g transform=\"rotate(" + n(tilt) + " " + n(x) + " " + n(base) + ")\">" + s + "</g>";
  return s;
}

// logo_text: text, x, y, size (px), fill (top colour), fill2 (bottom),
// outline, shadow: big rounded display letters with a thick ink outline.
std::string logo_text(const layer& l, frame& f) {
  const json* tv = l.find("text");
  if (!tv || !tv->is_string()) l.fail("text", "must be a text");
  const double x = l.x("x", 0.5), y = l.y("y", "0.5"), size = l.num("size", 120);
  const std::string id = f.unique("lt");
  // Shared by the three copies of the text below, which must have the same size and spacing to lie
  // exactly on top of each other.
  const std::string font = "font-family=\"Noto Sans\" font-weight=\"bold\" font-size=\"" + n(size) +
                           "\" text-anchor=\"middle\" letter-spacing=\"" + n(l.num("spacing", 2)) + "\"";
  std::string s = "<defs>" + linear(id, {l.color("fill"), l.color("fill2", l.color("fill"))}, 0, 0, 0, 1) + "</defs>";
  const std::string text = tv->get<std::string>();
  const std::string ink = l.color("outline", "#35294A");
  // The copies go from back to front: a faint shadow lowered by a tenth of the size, the thick ink
  // outline, and the coloured letters with a thin rim. A stroke is centred on the letter's edge,
  // so at size 120 the 24 px stroke shows 12 px outside, and the last copy covers the inner part.
  s += "<text x=\"" + n(x) + "\" y=\"" + n(y + size * 0.1) + "\" " + font + " fill=\"" + ink + "\" opacity=\"35%\" stroke=\"" +
       ink + "\" stroke-width=\"" + n(size * 0.2) + "\" stroke-linejoin=\"round\">" + text + "</text>";
  s += "<text x=\"" + n(x) + "\" y=\"" + n(y) + "\" " + font + " fill=\"" + ink + "\" stroke=\"" + ink + "\" stroke-width=\"" +
       n(size * 0.2) + "\" stroke-linejoin=\"round\">" + text + "</text>";
  s += "<text x=\"" + n(x) + "\" y=\"" + n(y) + "\" " + font + " fill=\"url(#" + id + ")\" stroke=\"" +
       l.color("rim", "#FFFFFF") + "\" stroke-width=\"" + n(size * 0.035) + "\" stroke-linejoin=\"round\">" + text + "</text>";
  return s;
}

std::string draw_layer(const json& j, frame& f, const figure_set& figures, const std::string& where) {
  if (!j.is_object() || !j.contains("kind") || !j["kind"].is_string())
    throw std::runtime_error(where + ": a layer needs a \"kind\"");
  // Checked before anything else is read, so a layer meant for the other layout isn't examined
  // further and adds nothing to the picture. The key is taken from the layer itself and not from a
  // layout's block.
  if (j.contains("only")) {
    if (!j["only"].is_string()) throw std::runtime_error(where + ": 'only' must be \"land\" or \"port\"");
    if (j["only"].get<std::string>() != f.layout) return "";
  }
  const std::string kind = j["kind"].get<std::string>();
  const layer l(j, f, where + " (" + kind + ")");
  // Built once on first use. A new kind needs a function with this signature and an entry here.
  static const std::map<std::string, std::function<std::string(const layer&, frame&)>> kinds = {
      {"fill", fill},         {"gradient", gradient},   {"glow", glow},       {"vignette", vignette},
      {"bricks", bricks},     {"band", band},           {"floor", floor},     {"spots", spots},
      {"torch", torch},       {"crystals", crystals},   {"stalactites", stalactites}, {"pillars", pillars},
      {"door", door},         {"particles", particles}, {"vines", vines},     {"hills", hills},
      {"clouds", clouds},     {"sun", sun},             {"trees", trees},     {"grass", grass},
      {"flowers", flowers},   {"path", path},           {"lava", lava},       {"runes", runes},
      {"maze_wall", maze_wall}, {"banner", banner},     {"capsule", capsule}, {"logo_text", logo_text},
      {"ring", ring}};
  // Handled outside the table because it also needs the set of figures.
  if (kind == "figure") return figure(l, f, figures);
  auto it = kinds.find(kind);
  if (it == kinds.end()) throw std::runtime_error(where + ": unknown layer kind '" + kind + "'");
  return it->second(l, f);
}

}  // namespace

// Checks the scene, works out which pictures to draw, then draws the same list of layers once for
// each of them. The pictures come back in the order of the layouts.
std::vector<picture> generate(const json& d, const figure_set& figures) {
  if (!d.is_object() || !d.contains("name") || !d["name"].is_string() || d["name"].get<std::string>().empty())
    throw std::runtime_error("a scene needs a \"name\"");
  const std::string name = d["name"].get<std::string>();
  // The name becomes part of the file name, so it is held to a small set of characters. The cast
  // is needed because isdigit and islower are undefined for negative values, which a plain char
  // may hold.
  for (char c : name)
    if (!(std::islower(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '_'))
      throw std::runtime_error(name + ": 'name' may hold only a-z, 0-9 and '_'");
  if (!d.contains("layers") || !d["layers"].is_array()) throw std::runtime_error(name + ": \"layers\" is missing");

  struct target {
    std::string layout, file;
    double w, h;
  };
  std::vector<target> targets;
  // A fixed size gives a single picture and "layouts" is then ignored. It counts as "land", so it
  // uses the landscape overrides and horizon, and layers marked "port" are left out.
  if (d.contains("size")) {
    const json& s = d["size"];
    if (!s.is_array() || s.size() != 2 || !s[0].is_number() || !s[1].is_number() || s[0].get<double>() < 16 ||
        s[1].get<double>() < 16)
      throw std::runtime_error(name + ": 'size' must be [width, height]");
    targets.push_back({"land", name + ".svg", s[0].get<double>(), s[1].get<double>()});
  } else {
    std::vector<std::string> layouts = {"land", "port"};
    if (d.contains("layouts")) {
      layouts.clear();
      for (const json& v : d["layouts"]) {
        if (!v.is_string() || (v != "land" && v != "port"))
          throw std::runtime_error(name + ": 'layouts' holds \"land\" and \"port\"");
        layouts.push_back(v.get<std::string>());
      }
    }
    // A scene named "cave" gives cave.svg at 1280x720 and cave_p.svg at 720x1280. An empty
    // "layouts" list gives no pictures.
    for (const std::string& lay : layouts)
      targets.push_back(lay == "land" ? target{"land", name + ".svg", 1280, 720} : target{"port", name + "_p.svg", 720, 1280});
  }

  std::vector<picture> out;
  for (const target& t : targets) {
    // A new frame for each picture, so the ids start again at 1 and one picture's text doesn't
    // depend on which others are drawn.
    frame f;
    f.layout = t.layout;
    f.w = t.w;
    f.h = t.h;
    double hz = t.layout == "land" ? 0.55 : 0.48;
    // "horizon" is an object with a fraction per layout, and a layout it doesn't mention keeps its
    // default.
    if (d.contains("horizon") && d["horizon"].contains(t.layout)) hz = d["horizon"][t.layout].get<double>();
    // Rounded to a whole pixel so that the edges placed on the horizon are sharp: 0.55 * 720 =
    // 396, and 0.48 * 1280 = 614.4 becomes 614.
    f.horizon = std::round(hz * f.h);
    std::string body;
    // Layers are numbered from 1 in messages, in the order of the list, which is also the order
    // from back to front.
    for (size_t i = 0; i < d["layers"].size(); ++i)
      body += draw_layer(d["layers"][i], f, figures, name + " layer " + std::to_string(i + 1)) + "\n";
    out.push_back({t.file, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + n(f.w) + "\" height=\"" + n(f.h) +
                               "\" viewBox=\"0 0 " + n(f.w) + " " + n(f.h) + "\">\n" + body + "</svg>\n"});
  }
  return out;
}

}  // namespace bake::scene
