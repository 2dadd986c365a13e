/*
 * Builds cut-out puppets from code: SVG sprites for the body parts, a bone rig with animations,
 * and an icon. parse_definition checks the JSON and settles the colours; generate then calls
 * build, which lays out bones and parts in a plan, and hands that one plan to build_rig,
 * build_icon and figure_svg. The order of plan.parts is the draw order, back to front. Parts,
 * slots, bones and animation keys find each other by plain strings, so a renamed key must change
 * everywhere. The props at the end skip build and list their parts by hand.
 */
#include "scripts/bake/creature/creature.h"
#include "scripts/bake/creature/rig_common.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <stdexcept>
#include <tuple>

namespace bake::creature {
namespace {

using namespace rig;

// A creature type as it is spelled in definitions, with the colours its creatures get unless they
// override them.
struct type_info {
  const char* name;
  palette pal;
};

// The position in this list is the type number stored in definition::type, so reordering it
// renumbers the types. parse_definition keeps its own list of accepted names: a type has to be in
// both, since that list decides what is let through and this one supplies the number and the
// colours. The list is built once, on the first call.
const std::vector<type_info>& types() {
  static const std::vector<type_info> t = {
      {"normal", {"#CDBBA0", "#A08D72", "#FFF3DC", "#FF8A7A"}},
      {"fire", {"#FF8A4C", "#D9552B", "#FFE0B8", "#FFD45C"}},
      {"water", {"#56ADF2", "#2F7CC4", "#D6F0FF", "#FFFFFF"}},
      {"electric", {"#FFD23F", "#E0A21C", "#FFF6C8", "#6A5A8C"}},
      {"grass", {"#6FCC63", "#3F9A3C", "#E4F8C8", "#FF9FB0"}},
      {"ice", {"#8FDDEB", "#4FAFC6", "#FFFFFF", "#D6F0FF"}},
      {"fighting", {"#E0685A", "#A83A36", "#FFE0D0", "#FFD45C"}},
      {"poison", {"#B574D8", "#7D48A8", "#EBD6F7", "#A9C441"}},
      {"ground", {"#CF9F61", "#9A6C38", "#F2DDBB", "#8C86A0"}},
      {"bug", {"#A9C441", "#76922A", "#F0F6C8", "#E0685A"}},
      {"light", {"#FFE58A", "#E7B93E", "#FFFFFF", "#FF9FB0"}},
      {"dark", {"#6A5A8C", "#43365F", "#B9B3C8", "#FFD45C"}},
  };
  return t;
}

// ---------------------------------------------------------------------------
// Parts

// A filled, outlined ellipse with a shaded lower part and a highlight: the
// basic "soft toy" shape every body part is made of.
std::string blob_ellipse(const std::string& id, double cx, double cy, double rx, double ry, const palette& p,
                         const std::string& extra = "") {
  std::string s;
  // The clip path keeps the shade and the caller's extra drawing inside the ellipse. Its id is
  // referred to by url(#id), so it must be unique within one SVG document; build_icon renames the
  // ids when it joins parts.
  s += "<defs><clipPath id=\"" + id + "\"><ellipse cx=\"" + n(cx) + "\" cy=\"" + n(cy) + "\" rx=\"" + n(rx) +
       "\" ry=\"" + n(ry) + "\"/></clipPath></defs>\n";
  s += "<ellipse cx=\"" + n(cx) + "\" cy=\"" + n(cy) + "\" rx=\"" + n(rx) + "\" ry=\"" + n(ry) + "\" fill=\"" +
       p.main + "\"/>\n";
  s += "<g clip-path=\"url(#" + id + ")\">";
  // The shade is a larger ellipse pushed down, of which the clip leaves only the overlap. Its top
  // edge lies at 1.15 - 0.75 = 0.4 of ry below the centre, so on a body with ry 46 it starts about
  // 18 px below the middle.
  s += "<ellipse cx=\"" + n(cx + rx * 0.1) + "\" cy=\"" + n(cy + ry * 1.15) + "\" rx=\"" + n(rx * 1.2) +
       "\" ry=\"" + n(ry * 0.75) + "\" fill=\"" + p.dark + "\" opacity=\"0.45\"/>";
  s += extra;
  s += "</g>\n";
  // The highlight lies at the upper left, tilted about its own centre. It is drawn after the
  // clipped group, so patterns in extra never cover it.
  s += "<ellipse cx=\"" + n(cx - rx * 0.35) + "\" cy=\"" + n(cy - ry * 0.5) + "\" rx=\"" + n(rx * 0.3) +
       "\" ry=\"" + n(ry * 0.16) + "\" fill=\"#FFFFFF\" opacity=\"0.4\" transform=\"rotate(-25 " +
       n(cx - rx * 0.35) + " " + n(cy - ry * 0.5) + ")\"/>\n";
  // The outline comes last, over fill, shade and pattern, and hides the hard edge of the clip.
  s += "<ellipse cx=\"" + n(cx) + "\" cy=\"" + n(cy) + "\" rx=\"" + n(rx) + "\" ry=\"" + n(ry) +
       "\" fill=\"none\"" + stroke() + "/>\n";
  return s;
}

// Draws the markings for an ellipse centred at (cx, cy). Positions are fractions of the radii, so
// the same pattern fits a body and a head of any size. Some shapes reach beyond the ellipse on
// purpose; the callers place the result inside a clipped group.
std::string pattern_layer(const definition& d, double cx, double cy, double rx, double ry, bool face_on_body) {
  const palette& p = d.colors;
  std::string s;
  // A body that carries the face gets the belly patch whatever its pattern, and the pattern is
  // then drawn over it. With the pattern "none" and a separate head the result is empty.
  if (d.pattern == "belly" || face_on_body) {
    // A lighter belly patch low on the front.
    s += "<ellipse cx=\"" + n(cx + rx * 0.12) + "\" cy=\"" + n(cy + ry * 0.45) + "\" rx=\"" + n(rx * 0.58) +
         "\" ry=\"" + n(ry * 0.5) + "\" fill=\"" + p.belly + "\"/>";
  }
  if (d.pattern == "spots") {
    // Each row holds the x offset, the y offset and the radius. The radius scales with rx alone so
    // the spots stay round: with rx 50 and ry 40 the first lies 27.5 px left of and 10 px above
    // the centre, with radius 8.
    const double pts[4][3] = {{-0.55, -0.25, 0.16}, {-0.25, -0.6, 0.11}, {0.5, -0.45, 0.12}, {-0.7, 0.25, 0.09}};
    for (const auto& q : pts)
      s += "<circle cx=\"" + n(cx + q[0] * rx) + "\" cy=\"" + n(cy + q[1] * ry) + "\" r=\"" + n(q[2] * rx) +
           "\" fill=\"" + p.dark + "\" opacity=\"0.6\"/>";
  } else if (d.pattern == "stripes") {
    for (int k = -1; k <= 1; ++k) {
      // The three stripes stand 0.38 rx apart and are shifted a little to the left: for rx 50 they
      // are at -24, -5 and +14 from the centre. They start above the top edge, and the clip trims
      // them to the outline.
      const double x = cx + k * rx * 0.38 - rx * 0.1;
      s += "<path d=\"M" + n(x - rx * 0.12) + " " + n(cy - ry * 1.05) + " Q" + n(x + rx * 0.1) + " " +
           n(cy - ry * 0.55) + " " + n(x - rx * 0.02) + " " + n(cy - ry * 0.15) + "\" fill=\"none\" stroke=\"" +
           p.dark + "\" stroke-width=\"" + n(rx * 0.13) + "\" stroke-linecap=\"round\" opacity=\"0.65\"/>";
    }
  } else if (d.pattern == "bands") {
    for (int k = 0; k < 3; ++k) {
      // Bands lie at -0.62, -0.20 and +0.22 of ry from the centre and run to 1.1 rx on both sides,
      // so that the clip, not the line end, finishes them at the edge.
      const double y = cy - ry * 0.62 + k * ry * 0.42;
      s += "<path d=\"M" + n(cx - rx * 1.1) + " " + n(y + ry * 0.1) + " Q" + n(cx) + " " + n(y - ry * 0.12) + " " +
           n(cx + rx * 1.1) + " " + n(y + ry * 0.1) + "\" fill=\"none\" stroke=\"" + p.dark + "\" stroke-width=\"" +
           n(ry * 0.16) + "\" opacity=\"0.6\"/>";
    }
  } else if (d.pattern == "star") {
    const double sx = cx - rx * 0.42, sy = cy - ry * 0.3, r = std::min(rx, ry) * 0.26;
    std::string path;
    for (int k = 0; k < 10; ++k) {
      // Ten points, 36 degrees apart, alternate between the full radius and 0.45 of it, which
      // makes five tips. Starting at -90 degrees puts the first tip straight up, as y points down
      // in SVG.
      const double a = (k * 36.0 - 90.0) * 3.14159265358979 / 180.0;
      const double rr = k % 2 ? r * 0.45 : r;
      path += (k ? " L" : "M") + n(sx + std::cos(a) * rr) + " " + n(sy + std::sin(a) * rr);
    }
    s += "<path d=\"" + path + " Z\" fill=\"" + p.accent + "\" stroke=\"" + p.dark +
         "\" stroke-width=\"2\" stroke-linejoin=\"round\" opacity=\"0.9\"/>";
  }
  return s;
}

// Ear shapes, drawn as the right ear (mirrored for the left), base at the
// bottom centre of a w x h canvas.
std::string ear_shape(const std::string& kind, double w, double h, const palette& p) {
  // The root line stays 4 px above the canvas bottom, which leaves room for the outline. Like the
  // other shape functions this returns a bare fragment in canvas pixels; the svg element around it
  // is added elsewhere.
  const double cx = w / 2, base = h - 4;
  // Two nested triangles: the outlined outer ear, then the inner ear in the belly colour without
  // an outline.
  if (kind == "pointy")
    return "<path d=\"M" + n(cx - w * 0.34) + " " + n(base) + " L" + n(cx + w * 0.08) + " " + n(4) + " L" +
           n(cx + w * 0.38) + " " + n(base) + " Z\" fill=\"" + p.main + "\"" + stroke() + "/>" + "<path d=\"M" +
           n(cx - w * 0.16) + " " + n(base - 2) + " L" + n(cx + w * 0.06) + " " + n(h * 0.32) + " L" +
           n(cx + w * 0.22) + " " + n(base - 2) + " Z\" fill=\"" + p.belly + "\"/>";
  if (kind == "round")
    return "<circle cx=\"" + n(cx) + "\" cy=\"" + n(h * 0.55) + "\" r=\"" + n(w * 0.4) + "\" fill=\"" + p.main +
           "\"" + stroke() + "/><circle cx=\"" + n(cx) + "\" cy=\"" + n(h * 0.57) + "\" r=\"" + n(w * 0.22) +
           "\" fill=\"" + p.belly + "\"/>";
  if (kind == "long")
    return "<ellipse cx=\"" + n(cx) + "\" cy=\"" + n(h * 0.5) + "\" rx=\"" + n(w * 0.3) + "\" ry=\"" +
           n(h * 0.46) + "\" fill=\"" + p.main + "\"" + stroke() + "/><ellipse cx=\"" + n(cx) + "\" cy=\"" +
           n(h * 0.52) + "\" rx=\"" + n(w * 0.14) + "\" ry=\"" + n(h * 0.34) + "\" fill=\"" + p.belly + "\"/>";
  // The horn takes the belly colour and not the main one, so it stands out from the head; the dark
  // curve across it suggests a ridge.
  if (kind == "horns")
    return "<path d=\"M" + n(cx - w * 0.3) + " " + n(base) + " C" + n(cx - w * 0.3) + " " + n(h * 0.4) + " " +
           n(cx + w * 0.1) + " " + n(h * 0.15) + " " + n(cx + w * 0.38) + " " + n(4) + " C" + n(cx + w * 0.28) +
           " " + n(h * 0.35) + " " + n(cx + w * 0.3) + " " + n(h * 0.6) + " " + n(cx + w * 0.26) + " " + n(base) +
           " Z\" fill=\"" + p.belly + "\"" + stroke() + "/>" + "<path d=\"M" + n(cx - w * 0.22) + " " +
           n(h * 0.62) + " Q" + n(cx) + " " + n(h * 0.55) + " " + n(cx + w * 0.26) + " " + n(h * 0.6) +
           "\" fill=\"none\" stroke=\"" + p.dark + "\" stroke-width=\"2.5\" stroke-linecap=\"round\"/>";
  // The stalk ends inside the bulb, which is drawn after it and covers the line end.
  if (kind == "antenna")
    return "<path d=\"M" + n(cx - 2) + " " + n(base) + " Q" + n(cx - 4) + " " + n(h * 0.45) + " " +
           n(cx + w * 0.18) + " " + n(h * 0.28) + "\" fill=\"none\"" + stroke(3.5) + "/>" + "<circle cx=\"" +
           n(cx + w * 0.2) + "\" cy=\"" + n(h * 0.24) + "\" r=\"" + n(w * 0.22) + "\" fill=\"" + p.accent +
           "\"" + stroke(2.5) + "/><circle cx=\"" + n(cx + w * 0.14) + "\" cy=\"" + n(h * 0.19) + "\" r=\"" +
           n(w * 0.07) + "\" fill=\"#FFFFFF\" opacity=\"0.7\"/>";
  // The root lies left of the canvas centre while the tip leans right, so build shifts fins
  // sideways by 0.3 of their width to bring them out from the head.
  if (kind == "fins")
    return "<path d=\"M" + n(w * 0.15) + " " + n(base) + " C" + n(w * 0.2) + " " + n(h * 0.4) + " " +
           n(w * 0.6) + " " + n(h * 0.12) + " " + n(w * 0.9) + " " + n(6) + " C" + n(w * 0.82) + " " +
           n(h * 0.45) + " " + n(w * 0.72) + " " + n(h * 0.75) + " " + n(w * 0.6) + " " + n(base) +
           " Z\" fill=\"" + p.belly + "\"" + stroke() + "/>" + "<path d=\"M" + n(w * 0.34) + " " +
           n(base - 3) + " L" + n(w * 0.62) + " " + n(h * 0.3) + " M" + n(w * 0.48) + " " + n(base - 3) + " L" +
           n(w * 0.74) + " " + n(h * 0.36) + "\" stroke=\"" + p.main + "\" stroke-width=\"2.2\" stroke-linecap=\"round\"/>";
  // One stem with a leaf to each side, the right one set slightly higher. This is a single piece
  // for the middle of the head, so it is never mirrored.
  if (kind == "sprout")
    return "<path d=\"M" + n(cx) + " " + n(base) + " L" + n(cx) + " " + n(h * 0.45) + "\" fill=\"none\"" +
           stroke(3.5) + "/>" + "<path d=\"M" + n(cx) + " " + n(h * 0.5) + " C" + n(cx - w * 0.1) + " " +
           n(h * 0.2) + " " + n(cx - w * 0.35) + " " + n(h * 0.12) + " " + n(cx - w * 0.46) + " " + n(h * 0.14) +
           " C" + n(cx - w * 0.44) + " " + n(h * 0.38) + " " + n(cx - w * 0.22) + " " + n(h * 0.52) + " " + n(cx) +
           " " + n(h * 0.5) + " Z\" fill=\"" + p.main + "\"" + stroke(2.5) + "/>" + "<path d=\"M" + n(cx) + " " +
           n(h * 0.44) + " C" + n(cx + w * 0.1) + " " + n(h * 0.12) + " " + n(cx + w * 0.35) + " " + n(h * 0.04) +
           " " + n(cx + w * 0.46) + " " + n(h * 0.06) + " C" + n(cx + w * 0.44) + " " + n(h * 0.32) + " " +
           n(cx + w * 0.22) + " " + n(h * 0.46) + " " + n(cx) + " " + n(h * 0.44) + " Z\" fill=\"" + p.main +
           "\"" + stroke(2.5) + "/>";
  // Serves both as a head piece and as a tail, through tail_shape. The outer flame uses the accent
  // colour; the inner tongue has a fixed pale yellow and does not follow the palette.
  if (kind == "flame")
    return "<path d=\"M" + n(cx) + " " + n(4) + " C" + n(cx + w * 0.2) + " " + n(h * 0.25) + " " + n(cx + w * 0.42) +
           " " + n(h * 0.45) + " " + n(cx + w * 0.36) + " " + n(h * 0.7) + " C" + n(cx + w * 0.3) + " " +
           n(h * 0.88) + " " + n(cx + w * 0.12) + " " + n(base) + " " + n(cx) + " " + n(base) + " C" +
           n(cx - w * 0.2) + " " + n(base) + " " + n(cx - w * 0.38) + " " + n(h * 0.85) + " " + n(cx - w * 0.36) +
           " " + n(h * 0.62) + " C" + n(cx - w * 0.34) + " " + n(h * 0.45) + " " + n(cx - w * 0.2) + " " +
           n(h * 0.4) + " " + n(cx - w * 0.12) + " " + n(h * 0.3) + " C" + n(cx - w * 0.08) + " " + n(h * 0.42) +
           " " + n(cx - w * 0.02) + " " + n(h * 0.5) + " " + n(cx + w * 0.04) + " " + n(h * 0.5) + " C" +
           n(cx - w * 0.04) + " " + n(h * 0.3) + " " + n(cx - w * 0.04) + " " + n(h * 0.15) + " " + n(cx) + " " +
           n(4) + " Z\" fill=\"" + p.accent + "\"" + stroke(2.5) + "/>" + "<path d=\"M" + n(cx) + " " +
           n(h * 0.55) + " C" + n(cx + w * 0.12) + " " + n(h * 0.65) + " " + n(cx + w * 0.16) + " " + n(h * 0.75) +
           " " + n(cx + w * 0.1) + " " + n(h * 0.86) + " C" + n(cx + w * 0.04) + " " + n(h * 0.92) + " " +
           n(cx - w * 0.1) + " " + n(h * 0.92) + " " + n(cx - w * 0.14) + " " + n(h * 0.84) + " C" +
           n(cx - w * 0.18) + " " + n(h * 0.74) + " " + n(cx - w * 0.08) + " " + n(h * 0.66) + " " + n(cx) + " " +
           n(h * 0.55) + " Z\" fill=\"#FFF3C4\"/>";
  if (kind == "leaf")
    return "<path d=\"M" + n(cx - w * 0.12) + " " + n(base) + " C" + n(cx - w * 0.46) + " " + n(h * 0.55) + " " +
           n(cx - w * 0.12) + " " + n(h * 0.12) + " " + n(cx + w * 0.36) + " " + n(4) + " C" + n(cx + w * 0.42) +
           " " + n(h * 0.42) + " " + n(cx + w * 0.24) + " " + n(h * 0.8) + " " + n(cx - w * 0.12) + " " + n(base) +
           " Z\" fill=\"" + p.main + "\"" + stroke() + "/>" + "<path d=\"M" + n(cx - w * 0.08) + " " +
           n(base - 4) + " Q" + n(cx + w * 0.02) + " " + n(h * 0.4) + " " + n(cx + w * 0.3) + " " + n(h * 0.14) +
           "\" fill=\"none\" stroke=\"" + p.dark + "\" stroke-width=\"2.5\" stroke-linecap=\"round\"/>";
  if (kind == "crystal")
    return "<path d=\"M" + n(cx - w * 0.26) + " " + n(base) + " L" + n(cx - w * 0.34) + " " + n(h * 0.42) + " L" +
           n(cx + w * 0.02) + " " + n(4) + " L" + n(cx + w * 0.34) + " " + n(h * 0.38) + " L" + n(cx + w * 0.24) +
           " " + n(base) + " Z\" fill=\"" + p.belly + "\"" + stroke() + "/>" + "<path d=\"M" + n(cx + w * 0.02) +
           " " + n(h * 0.16) + " L" + n(cx - w * 0.06) + " " + n(base - 4) + " M" + n(cx - w * 0.3) + " " +
           n(h * 0.44) + " L" + n(cx - w * 0.06) + " " + n(h * 0.56) + " L" + n(cx + w * 0.3) + " " + n(h * 0.42) +
           "\" fill=\"none\" stroke=\"" + p.dark + "\" stroke-width=\"2\" stroke-linecap=\"round\" "
           "stroke-linejoin=\"round\" opacity=\"0.7\"/>";
  if (kind == "crest") {
    std::string out;
    // Three feathers are the same ellipse turned about the root point, so they fan out from one
    // spot. The upright one comes last to lie on top, and it alone takes the accent colour.
    const double rots[3] = {-32, 28, 0};
    for (int k = 0; k < 3; ++k)
      out += "<ellipse cx=\"" + n(cx) + "\" cy=\"" + n(h * 0.48) + "\" rx=\"" + n(w * 0.13) + "\" ry=\"" +
             n(h * 0.42) + "\" fill=\"" + (k == 2 ? p.accent : p.main) + "\"" + stroke(2.5) +
             " transform=\"rotate(" + n(rots[k]) + " " + n(cx) + " " + n(base) + ")\"/>";
    return out;
  }
  // The ring is stroked twice along the same ellipse: 8 px of ink, then 3.5 px of colour, which
  // leaves 2.25 px of ink on either side. It fills only the upper part of the canvas; the empty
  // space below is the gap above the head.
  if (kind == "halo")
    return "<ellipse cx=\"" + n(cx) + "\" cy=\"" + n(h * 0.28) + "\" rx=\"" + n(w * 0.4) + "\" ry=\"" +
           n(h * 0.13) + "\" fill=\"none\" stroke=\"" + k_ink + "\" stroke-width=\"8\"/>" + "<ellipse cx=\"" +
           n(cx) + "\" cy=\"" + n(h * 0.28) + "\" rx=\"" + n(w * 0.4) + "\" ry=\"" + n(h * 0.13) +
           "\" fill=\"none\" stroke=\"" + p.accent + "\" stroke-width=\"3.5\"/>" + "<ellipse cx=\"" +
           n(cx - w * 0.18) + "\" cy=\"" + n(h * 0.2) + "\" rx=\"" + n(w * 0.08) + "\" ry=\"" + n(h * 0.03) +
           "\" fill=\"#FFFFFF\" opacity=\"0.8\"/>";
  if (kind == "petal") {
    std::string out = "<path d=\"M" + n(cx) + " " + n(base) + " L" + n(cx) + " " + n(h * 0.5) + "\" fill=\"none\"" +
                      stroke(3.5) + "/>";
    // The petals sit on a circle of 0.2 w with a radius of 0.15 w. Neighbours are about 0.235 w
    // apart, less than two radii, so they overlap without gaps, and the flower's centre is drawn
    // last over the place where they meet.
    const double fy = h * 0.36, r = w * 0.15, ring = w * 0.2;
    for (int k = 0; k < 5; ++k) {
      const double a = (k * 72.0 - 90.0) * 3.14159265358979 / 180.0;
      out += "<circle cx=\"" + n(cx + std::cos(a) * ring) + "\" cy=\"" + n(fy + std::sin(a) * ring) + "\" r=\"" +
             n(r) + "\" fill=\"" + p.accent + "\"" + stroke(2.5) + "/>";
    }
    out += "<circle cx=\"" + n(cx) + "\" cy=\"" + n(fy) + "\" r=\"" + n(r * 0.8) + "\" fill=\"#FFD45C\"" +
           stroke(2.5) + "/>";
    return out;
  }
  // A kind without a drawing, "none" included, gives an empty fragment.
  return "";
}

std::string tail_shape(const std::string& kind, double w, double h, const palette& p) {
  // Drawn pointing left and up from an anchor near the bottom right.
  if (kind == "flame") return ear_shape("flame", w, h, p);
  // The tail shapes begin near 0.85 to 0.92 of the width and 0.6 to 0.85 of the height, close to
  // the point build pins to the tail bone. Moving that end of a shape would loosen the tail from
  // the body when it swings.
  if (kind == "leaf")
    return "<path d=\"M" + n(w * 0.85) + " " + n(h * 0.85) + " C" + n(w * 0.5) + " " + n(h * 0.9) + " " + n(w * 0.1) +
           " " + n(h * 0.6) + " " + n(w * 0.08) + " " + n(h * 0.1) + " C" + n(w * 0.5) + " " + n(h * 0.15) + " " +
           n(w * 0.85) + " " + n(h * 0.45) + " " + n(w * 0.85) + " " + n(h * 0.85) + " Z\" fill=\"" + p.main +
           "\"" + stroke() + "/>" + "<path d=\"M" + n(w * 0.8) + " " + n(h * 0.8) + " C" + n(w * 0.55) + " " +
           n(h * 0.6) + " " + n(w * 0.3) + " " + n(h * 0.35) + " " + n(w * 0.16) + " " + n(h * 0.18) +
           "\" fill=\"none\" stroke=\"" + p.dark + "\" stroke-width=\"2.5\" stroke-linecap=\"round\"/>";
  // A closed zigzag: the path runs out to the tip along one side of the bolt and comes back along
  // the other.
  if (kind == "bolt")
    return "<path d=\"M" + n(w * 0.9) + " " + n(h * 0.82) + " L" + n(w * 0.45) + " " + n(h * 0.72) + " L" +
           n(w * 0.58) + " " + n(h * 0.5) + " L" + n(w * 0.12) + " " + n(h * 0.38) + " L" + n(w * 0.3) + " " +
           n(h * 0.08) + " L" + n(w * 0.82) + " " + n(h * 0.3) + " L" + n(w * 0.66) + " " + n(h * 0.5) + " L" +
           n(w * 0.95) + " " + n(h * 0.6) + " Z\" fill=\"" + p.main + "\"" + stroke() + "/>";
  if (kind == "fin")
    return "<path d=\"M" + n(w * 0.92) + " " + n(h * 0.6) + " C" + n(w * 0.6) + " " + n(h * 0.55) + " " +
           n(w * 0.3) + " " + n(h * 0.4) + " " + n(w * 0.08) + " " + n(h * 0.12) + " C" + n(w * 0.2) + " " +
           n(h * 0.5) + " " + n(w * 0.2) + " " + n(h * 0.75) + " " + n(w * 0.06) + " " + n(h * 0.94) + " C" +
           n(w * 0.4) + " " + n(h * 0.8) + " " + n(w * 0.7) + " " + n(h * 0.76) + " " + n(w * 0.92) + " " +
           n(h * 0.78) + " Z\" fill=\"" + p.belly + "\"" + stroke() + "/>";
  // The curl is an open line, so its outline is made by stroking it twice: w * 0.2 in ink, then 6
  // px less in colour, which leaves 3 px of ink on each side. For a 56 px canvas that is 11.2 and
  // 5.2; at the smallest size, 34 px, the inner line is still 0.8 wide.
  if (kind == "curl")
    return "<path d=\"M" + n(w * 0.9) + " " + n(h * 0.8) + " C" + n(w * 0.5) + " " + n(h * 0.85) + " " + n(w * 0.15) +
           " " + n(h * 0.65) + " " + n(w * 0.2) + " " + n(h * 0.35) + " C" + n(w * 0.25) + " " + n(h * 0.1) + " " +
           n(w * 0.6) + " " + n(h * 0.1) + " " + n(w * 0.6) + " " + n(h * 0.35) + " C" + n(w * 0.6) + " " +
           n(h * 0.5) + " " + n(w * 0.42) + " " + n(h * 0.52) + " " + n(w * 0.4) + " " + n(h * 0.42) +
           "\" fill=\"none\" stroke=\"" + k_ink + "\" stroke-width=\"" + n(w * 0.2) +
           "\" stroke-linecap=\"round\"/>" + "<path d=\"M" + n(w * 0.9) + " " + n(h * 0.8) + " C" + n(w * 0.5) +
           " " + n(h * 0.85) + " " + n(w * 0.15) + " " + n(h * 0.65) + " " + n(w * 0.2) + " " + n(h * 0.35) + " C" +
           n(w * 0.25) + " " + n(h * 0.1) + " " + n(w * 0.6) + " " + n(h * 0.1) + " " + n(w * 0.6) + " " +
           n(h * 0.35) + " C" + n(w * 0.6) + " " + n(h * 0.5) + " " + n(w * 0.42) + " " + n(h * 0.52) + " " +
           n(w * 0.4) + " " + n(h * 0.42) + "\" fill=\"none\" stroke=\"" + p.main + "\" stroke-width=\"" +
           n(w * 0.2 - 6) + "\" stroke-linecap=\"round\"/>";
  // A single ball with no stem; part of it ends up hidden behind the body, which is drawn later.
  if (kind == "fluffy")
    return "<circle cx=\"" + n(w * 0.45) + "\" cy=\"" + n(h * 0.5) + "\" r=\"" + n(w * 0.3) + "\" fill=\"" +
           p.belly + "\"" + stroke() + "/>" + "<circle cx=\"" + n(w * 0.36) + "\" cy=\"" + n(h * 0.42) +
           "\" r=\"" + n(w * 0.1) + "\" fill=\"#FFFFFF\" opacity=\"0.6\"/>";
  // Uses the double stroke again, 13 px under 7 px. The sting is a separate triangle drawn last,
  // so it covers the round end of the line.
  if (kind == "stinger")
    return "<path d=\"M" + n(w * 0.9) + " " + n(h * 0.75) + " C" + n(w * 0.6) + " " + n(h * 0.75) + " " +
           n(w * 0.35) + " " + n(h * 0.55) + " " + n(w * 0.3) + " " + n(h * 0.3) + "\" fill=\"none\" stroke=\"" +
           k_ink + "\" stroke-width=\"13\" stroke-linecap=\"round\"/>" + "<path d=\"M" + n(w * 0.9) + " " +
           n(h * 0.75) + " C" + n(w * 0.6) + " " + n(h * 0.75) + " " + n(w * 0.35) + " " + n(h * 0.55) + " " +
           n(w * 0.3) + " " + n(h * 0.3) + "\" fill=\"none\" stroke=\"" + p.main +
           "\" stroke-width=\"7\" stroke-linecap=\"round\"/>" + "<path d=\"M" + n(w * 0.3) + " " + n(h * 0.06) +
           " L" + n(w * 0.44) + " " + n(h * 0.34) + " L" + n(w * 0.16) + " " + n(h * 0.34) + " Z\" fill=\"" +
           p.accent + "\"" + stroke(2.5) + "/>";
  // The spikes are painted first, and the tail drawn over them hides their lower edges.
  if (kind == "spike")
    return "<path d=\"M" + n(w * 0.28) + " " + n(h * 0.3) + " L" + n(w * 0.36) + " " + n(h * 0.1) + " L" +
           n(w * 0.48) + " " + n(h * 0.36) + " Z M" + n(w * 0.5) + " " + n(h * 0.46) + " L" + n(w * 0.6) + " " +
           n(h * 0.24) + " L" + n(w * 0.7) + " " + n(h * 0.52) + " Z\" fill=\"" + p.accent + "\"" + stroke(2.5) +
           "/>" + "<path d=\"M" + n(w * 0.92) + " " + n(h * 0.82) + " C" + n(w * 0.6) + " " + n(h * 0.82) + " " +
           n(w * 0.2) + " " + n(h * 0.6) + " " + n(w * 0.1) + " " + n(h * 0.22) + " C" + n(w * 0.34) + " " +
           n(h * 0.42) + " " + n(w * 0.6) + " " + n(h * 0.56) + " " + n(w * 0.9) + " " + n(h * 0.6) +
           " Z\" fill=\"" + p.main + "\"" + stroke() + "/>";
  if (kind == "ribbon") {
    // The path is kept in a string because the ink and the colour stroke must follow exactly the
    // same curve. It ends at (0.14 w, 0.12 h), where the ball is placed.
    const std::string path = "M" + n(w * 0.9) + " " + n(h * 0.78) + " C" + n(w * 0.62) + " " + n(h * 0.98) + " " +
                             n(w * 0.52) + " " + n(h * 0.3) + " " + n(w * 0.32) + " " + n(h * 0.5) + " C" +
                             n(w * 0.16) + " " + n(h * 0.66) + " " + n(w * 0.06) + " " + n(h * 0.3) + " " +
                             n(w * 0.14) + " " + n(h * 0.12);
    return "<path d=\"" + path + "\" fill=\"none\" stroke=\"" + k_ink + "\" stroke-width=\"12\" stroke-linecap=\"round\"/>" +
           "<path d=\"" + path + "\" fill=\"none\" stroke=\"" + p.accent + "\" stroke-width=\"6\" stroke-linecap=\"round\"/>" +
           "<circle cx=\"" + n(w * 0.14) + "\" cy=\"" + n(h * 0.12) + "\" r=\"" + n(w * 0.09) + "\" fill=\"" +
           p.belly + "\"" + stroke(2.5) + "/>";
  }
  // Two shards: the long one in the belly colour, then a short one in the main colour laid over
  // its root, with a faint dark line along the long one as a facet.
  if (kind == "crystal")
    return "<path d=\"M" + n(w * 0.9) + " " + n(h * 0.82) + " L" + n(w * 0.36) + " " + n(h * 0.62) + " L" +
           n(w * 0.12) + " " + n(h * 0.14) + " L" + n(w * 0.52) + " " + n(h * 0.42) + " L" + n(w * 0.86) + " " +
           n(h * 0.58) + " Z\" fill=\"" + p.belly + "\"" + stroke() + "/>" + "<path d=\"M" + n(w * 0.88) + " " +
           n(h * 0.72) + " L" + n(w * 0.58) + " " + n(h * 0.8) + " L" + n(w * 0.44) + " " + n(h * 0.94) + " Z\" fill=\"" +
           p.main + "\"" + stroke(2.5) + "/>" + "<path d=\"M" + n(w * 0.18) + " " + n(h * 0.2) + " L" + n(w * 0.7) +
           " " + n(h * 0.68) + "\" stroke=\"" + p.dark + "\" stroke-width=\"2\" stroke-linecap=\"round\" opacity=\"0.6\"/>";
  // A thick closed curl with a thin accent line inside it. Unlike "curl" it is a filled shape, so
  // its outline needs only one stroke.
  if (kind == "wisp")
    return "<path d=\"M" + n(w * 0.9) + " " + n(h * 0.82) + " C" + n(w * 0.5) + " " + n(h * 0.98) + " " + n(w * 0.04) +
           " " + n(h * 0.72) + " " + n(w * 0.14) + " " + n(h * 0.32) + " C" + n(w * 0.22) + " " + n(h * 0.04) + " " +
           n(w * 0.54) + " " + n(h * 0.1) + " " + n(w * 0.46) + " " + n(h * 0.34) + " C" + n(w * 0.4) + " " +
           n(h * 0.5) + " " + n(w * 0.62) + " " + n(h * 0.62) + " " + n(w * 0.9) + " " + n(h * 0.6) + " Z\" fill=\"" +
           p.main + "\"" + stroke() + "/>" + "<path d=\"M" + n(w * 0.3) + " " + n(h * 0.3) + " C" + n(w * 0.3) +
           " " + n(h * 0.6) + " " + n(w * 0.56) + " " + n(h * 0.76) + " " + n(w * 0.8) + " " + n(h * 0.74) +
           "\" fill=\"none\" stroke=\"" + p.accent + "\" stroke-width=\"2.5\" stroke-linecap=\"round\" opacity=\"0.8\"/>";
  return "";
}

// Wing shapes, drawn as a wing rising up and back from its root at the
// canvas's bottom-right (0.85 w, 0.85 h).
std::string wing_shape(const std::string& kind, double w, double h, const palette& p) {
  // The root point. wing_part in build offsets the canvas by 0.35 of its size so that this point
  // falls on the wing bone; both must change together, or the wing will turn about a point in
  // mid-air.
  const double rx = w * 0.85, ry = h * 0.85;
  // The lower edge steps back towards the root in short curves, which read as feather tips; the
  // two dark lines continue them across the wing.
  if (kind == "feather")
    return "<path d=\"M" + n(rx) + " " + n(ry) + " C" + n(w * 0.7) + " " + n(h * 0.3) + " " + n(w * 0.4) + " " +
           n(h * 0.06) + " " + n(w * 0.06) + " " + n(h * 0.1) + " C" + n(w * 0.2) + " " + n(h * 0.24) + " " +
           n(w * 0.1) + " " + n(h * 0.32) + " " + n(w * 0.12) + " " + n(h * 0.4) + " C" + n(w * 0.28) + " " +
           n(h * 0.44) + " " + n(w * 0.2) + " " + n(h * 0.54) + " " + n(w * 0.26) + " " + n(h * 0.62) + " C" +
           n(w * 0.44) + " " + n(h * 0.64) + " " + n(w * 0.4) + " " + n(h * 0.76) + " " + n(w * 0.5) + " " +
           n(h * 0.82) + " C" + n(w * 0.62) + " " + n(h * 0.86) + " " + n(w * 0.74) + " " + n(h * 0.9) + " " +
           n(rx) + " " + n(ry) + " Z\" fill=\"" + p.main + "\"" + stroke() + "/>" + "<path d=\"M" + n(w * 0.72) +
           " " + n(h * 0.7) + " Q" + n(w * 0.5) + " " + n(h * 0.5) + " " + n(w * 0.24) + " " + n(h * 0.44) + " M" +
           n(w * 0.74) + " " + n(h * 0.78) + " Q" + n(w * 0.56) + " " + n(h * 0.66) + " " + n(w * 0.36) + " " +
           n(h * 0.64) + "\" fill=\"none\" stroke=\"" + p.dark + "\" stroke-width=\"2.5\" stroke-linecap=\"round\"/>";
  // The three struts start 4 px inside the root and run close to the corners of the membrane. The
  // fill uses the dark colour, so the struts take the main colour to stay visible.
  if (kind == "bat")
    return "<path d=\"M" + n(rx) + " " + n(ry) + " L" + n(w * 0.44) + " " + n(h * 0.06) + " Q" + n(w * 0.24) + " " +
           n(h * 0.1) + " " + n(w * 0.06) + " " + n(h * 0.3) + " Q" + n(w * 0.22) + " " + n(h * 0.36) + " " +
           n(w * 0.2) + " " + n(h * 0.5) + " Q" + n(w * 0.36) + " " + n(h * 0.5) + " " + n(w * 0.4) + " " +
           n(h * 0.66) + " Q" + n(w * 0.58) + " " + n(h * 0.64) + " " + n(w * 0.62) + " " + n(h * 0.82) +
           " Z\" fill=\"" + p.dark + "\"" + stroke() + "/>" + "<path d=\"M" + n(rx - 4) + " " + n(ry - 4) + " L" +
           n(w * 0.1) + " " + n(h * 0.32) + " M" + n(rx - 4) + " " + n(ry - 4) + " L" + n(w * 0.24) + " " +
           n(h * 0.5) + " M" + n(rx - 4) + " " + n(ry - 4) + " L" + n(w * 0.42) + " " + n(h * 0.64) +
           "\" fill=\"none\" stroke=\"" + p.main + "\" stroke-width=\"2.2\" stroke-linecap=\"round\" opacity=\"0.8\"/>";
  // fill-opacity lets the background through the wing but leaves the outline solid; opacity would
  // fade both.
  if (kind == "bug")
    return "<ellipse cx=\"" + n(w * 0.48) + "\" cy=\"" + n(h * 0.4) + "\" rx=\"" + n(w * 0.4) + "\" ry=\"" +
           n(h * 0.2) + "\" fill=\"#FFFFFF\" fill-opacity=\"0.7\"" + stroke(2.5) + " transform=\"rotate(35 " +
           n(w * 0.48) + " " + n(h * 0.4) + ")\"/>" + "<ellipse cx=\"" + n(w * 0.5) + "\" cy=\"" + n(h * 0.66) +
           "\" rx=\"" + n(w * 0.3) + "\" ry=\"" + n(h * 0.13) + "\" fill=\"" + p.belly +
           "\" fill-opacity=\"0.8\"" + stroke(2.5) + " transform=\"rotate(15 " + n(w * 0.5) + " " + n(h * 0.66) +
           ")\"/>" + "<path d=\"M" + n(rx) + " " + n(ry) + " L" + n(w * 0.22) + " " + n(h * 0.2) +
           "\" stroke=\"" + p.dark + "\" stroke-width=\"2\" stroke-linecap=\"round\" opacity=\"0.6\"/>";
  // Two closed loops, an upper and a lower one, which both start and end at the root, so they stay
  // joined there at any angle.
  if (kind == "fairy")
    return "<path d=\"M" + n(rx) + " " + n(ry) + " C" + n(w * 0.6) + " " + n(h * 0.5) + " " + n(w * 0.02) + " " +
           n(h * 0.02) + " " + n(w * 0.12) + " " + n(h * 0.3) + " C" + n(w * 0.2) + " " + n(h * 0.56) + " " +
           n(w * 0.5) + " " + n(h * 0.72) + " " + n(rx) + " " + n(ry) + " Z\" fill=\"" + p.belly +
           "\" fill-opacity=\"0.9\"" + stroke(2.5) + "/>" + "<path d=\"M" + n(rx) + " " + n(ry) + " C" +
           n(w * 0.6) + " " + n(h * 0.84) + " " + n(w * 0.2) + " " + n(h * 0.98) + " " + n(w * 0.28) + " " +
           n(h * 0.74) + " C" + n(w * 0.34) + " " + n(h * 0.62) + " " + n(w * 0.6) + " " + n(h * 0.7) + " " +
           n(rx) + " " + n(ry) + " Z\" fill=\"" + p.accent + "\" fill-opacity=\"0.85\"" + stroke(2.5) + "/>" +
           "<ellipse cx=\"" + n(w * 0.3) + "\" cy=\"" + n(h * 0.3) + "\" rx=\"" + n(w * 0.08) + "\" ry=\"" +
           n(h * 0.05) + "\" fill=\"#FFFFFF\" opacity=\"0.7\"/>";
  return "";
}

// Forehead pieces, base at the bottom centre of a w x h canvas.
std::string horn_shape(const std::string& kind, double w, double h, const palette& p) {
  // Keeps the root 3 px off the canvas bottom, room enough for the 2.5 px outline.
  const double cx = w / 2, base = h - 3;
  if (kind == "single")
    return "<path d=\"M" + n(cx - w * 0.3) + " " + n(base) + " Q" + n(cx - w * 0.1) + " " + n(h * 0.4) + " " +
           n(cx + w * 0.14) + " " + n(3) + " Q" + n(cx + w * 0.2) + " " + n(h * 0.5) + " " + n(cx + w * 0.3) + " " +
           n(base) + " Z\" fill=\"" + p.belly + "\"" + stroke(2.5) + "/>" + "<path d=\"M" + n(cx - w * 0.16) + " " +
           n(h * 0.7) + " L" + n(cx + w * 0.2) + " " + n(h * 0.62) + " M" + n(cx - w * 0.04) + " " + n(h * 0.42) +
           " L" + n(cx + w * 0.16) + " " + n(h * 0.38) + "\" stroke=\"" + p.dark +
           "\" stroke-width=\"2\" stroke-linecap=\"round\"/>";
  // The gem is symmetrical about the middle of its canvas and has no root; build therefore centres
  // it on its bone and does not raise it as it does the horn.
  if (kind == "gem")
    return "<path d=\"M" + n(cx) + " " + n(3) + " L" + n(cx + w * 0.34) + " " + n(h * 0.5) + " L" + n(cx) + " " +
           n(base) + " L" + n(cx - w * 0.34) + " " + n(h * 0.5) + " Z\" fill=\"" + p.accent + "\"" + stroke(2.5) +
           "/>" + "<path d=\"M" + n(cx - w * 0.12) + " " + n(h * 0.4) + " L" + n(cx) + " " + n(h * 0.2) +
           "\" stroke=\"#FFFFFF\" stroke-width=\"2.5\" stroke-linecap=\"round\" opacity=\"0.8\"/>";
  return "";
}

// Eye sprite variants on one w x h canvas (two eyes and cheeks).
std::string eyes_svg(const std::string& variant, const std::string& style, double w, double h, double gap,
                     const palette& p) {
  std::string s;
  // Eye sizes below are fixed pixel values. Only the distance between the eyes follows the face,
  // through gap, so a small and a large creature have eyes of the same size.
  const double cy = h * 0.45;
  // The mask is drawn before the eyes so they lie on it. It reaches 13 px beyond both eye centres,
  // which is why its width is gap * 2 + 26.
  if (style == "mask")
    s += "<rect x=\"" + n(w / 2 - gap - 13) + "\" y=\"" + n(cy - 10) + "\" width=\"" + n(gap * 2 + 26) +
         "\" height=\"20\" rx=\"10\" fill=\"" + p.dark + "\"" + stroke(2.5) + "/>";
  for (int side = -1; side <= 1; side += 2) {
    // gap is the distance from the middle of the canvas to one eye, so side = -1 gives the left
    // eye and +1 the right; multiplying an offset by side mirrors it.
    const double ex = w / 2 + side * gap;
    // The cheeks are part of each variant, so they stay in place when an animation swaps the eyes.
    s += "<ellipse cx=\"" + n(ex + side * 6) + "\" cy=\"" + n(h * 0.8) + "\" rx=\"6\" ry=\"3.5\" fill=\"#FF8A7A\" opacity=\"0.55\"/>";
    // The style changes only the open eye, apart from the mask. Closed, happy and hurt eyes look
    // alike for the remaining styles.
    if (variant == "open" && style == "sparkle") {
      s += "<ellipse cx=\"" + n(ex) + "\" cy=\"" + n(cy) + "\" rx=\"7.5\" ry=\"9.5\" fill=\"" + k_ink + "\"/>";
      // A four-pointed glint centred on (ex + 2, cy - 3). It is not mirrored: light falls from the
      // same side on both eyes.
      s += "<path d=\"M" + n(ex + 2) + " " + n(cy - 8) + " L" + n(ex + 3.2) + " " + n(cy - 4.2) + " L" + n(ex + 7) +
           " " + n(cy - 3) + " L" + n(ex + 3.2) + " " + n(cy - 1.8) + " L" + n(ex + 2) + " " + n(cy + 2) + " L" +
           n(ex + 0.8) + " " + n(cy - 1.8) + " L" + n(ex - 3) + " " + n(cy - 3) + " L" + n(ex + 0.8) + " " +
           n(cy - 4.2) + " Z\" fill=\"#FFFFFF\"/>";
      s += "<circle cx=\"" + n(ex - 2.6) + "\" cy=\"" + n(cy + 4) + "\" r=\"1.5\" fill=\"#FFFFFF\"/>";
    } else if (variant == "open") {
      s += "<ellipse cx=\"" + n(ex) + "\" cy=\"" + n(cy) + "\" rx=\"6.5\" ry=\"8\" fill=\"" + k_ink + "\"/>";
      s += "<circle cx=\"" + n(ex + 2) + "\" cy=\"" + n(cy - 3) + "\" r=\"2.6\" fill=\"#FFFFFF\"/>";
      s += "<circle cx=\"" + n(ex - 2.2) + "\" cy=\"" + n(cy + 3.2) + "\" r=\"1.2\" fill=\"#FFFFFF\"/>";
      // The lid is a patch in the main colour over the upper half of the eye, so it has to be
      // painted after the eye and its glints. The curve drawn last is the lid's edge.
      if (style == "sleepy")
        s += "<path d=\"M" + n(ex - 8) + " " + n(cy - 1) + " L" + n(ex - 8) + " " + n(cy - 10) + " L" + n(ex + 8) +
             " " + n(cy - 10) + " L" + n(ex + 8) + " " + n(cy - 1) + " Q" + n(ex) + " " + n(cy - 3) + " " +
             n(ex - 8) + " " + n(cy - 1) + " Z\" fill=\"" + p.main + "\"/><path d=\"M" + n(ex - 7.5) + " " +
             n(cy - 1) + " Q" + n(ex) + " " + n(cy - 3) + " " + n(ex + 7.5) + " " + n(cy - 1) +
             "\" fill=\"none\"" + stroke(2.2) + "/>";
      // The brow slopes down towards the nose: for the right eye it runs from 8 px outside and 14
      // px above the centre to 6 px inside and 8 px above. Multiplying by side mirrors it for the
      // left eye.
      if (style == "fierce")
        s += "<path d=\"M" + n(ex + side * 8) + " " + n(cy - 14) + " L" + n(ex - side * 6) + " " + n(cy - 8) +
             "\"" + stroke(3) + "/>";
    } else if (variant == "closed") {
      // The control point lies below the ends, so the line sags like a lowered lid; the happy eye
      // puts it above the ends and gets an arch.
      s += "<path d=\"M" + n(ex - 7) + " " + n(cy) + " Q" + n(ex) + " " + n(cy + 5) + " " + n(ex + 7) + " " + n(cy) +
           "\" fill=\"none\"" + stroke(3) + "/>";
    } else if (variant == "happy") {
      s += "<path d=\"M" + n(ex - 7) + " " + n(cy + 3) + " Q" + n(ex) + " " + n(cy - 7) + " " + n(ex + 7) + " " +
           n(cy + 3) + "\" fill=\"none\"" + stroke(3) + "/>";
    } else {  // hurt: > <
      s += "<path d=\"M" + n(ex - side * 6) + " " + n(cy - 6) + " L" + n(ex + side * 5) + " " + n(cy) + " L" +
           n(ex - side * 6) + " " + n(cy + 6) + "\" fill=\"none\"" + stroke(3) + "/>";
    }
  }
  return s;
}

// Draws one mouth around the canvas centre with fixed pixel offsets. The beak replaces all
// variants with its own shapes, the fangs are added to a plain mouth, and any variant other than
// "open" and "frown" is drawn as the smile.
std::string mouth_svg(const std::string& variant, const std::string& style, double w, double h) {
  const double cx = w / 2, cy = h / 2;
  if (style == "beak") {
    const std::string beak = "#FFB347";
    // An open beak is two separate triangles in one path. Both point right, the way the creature
    // faces.
    if (variant == "open")
      return "<path d=\"M" + n(cx - 7) + " " + n(cy - 6) + " L" + n(cx + 9) + " " + n(cy - 3) + " L" + n(cx - 7) +
             " " + n(cy - 1) + " Z M" + n(cx - 7) + " " + n(cy + 2) + " L" + n(cx + 6) + " " + n(cy + 6) + " L" +
             n(cx - 7) + " " + n(cy + 7) + " Z\" fill=\"" + beak + "\"" + stroke(2.2) + "/>";
    return "<path d=\"M" + n(cx - 7) + " " + n(cy - 5) + " L" + n(cx + 9) + " " + n(cy + (variant == "frown" ? 3 : 0)) +
           " L" + n(cx - 7) + " " + n(cy + 5) + " Z\" fill=\"" + beak + "\"" + stroke(2.2) + "/>";
  }
  // Draws the teeth, then calls itself with the style "w" for the mouth line, so the line covers
  // the top of the teeth. The call cannot repeat because "w" skips this branch. The open mouth has
  // no fangs and takes the common drawing below.
  if (style == "fang" && variant != "open") {
    const std::string fangs = "<path d=\"M" + n(cx - 5) + " " + n(cy + 0.5) + " L" + n(cx - 3.5) + " " + n(cy + 6) +
                              " L" + n(cx - 2) + " " + n(cy + 1) + " Z M" + n(cx + 2) + " " + n(cy + 1) + " L" +
                              n(cx + 3.5) + " " + n(cy + 6) + " L" + n(cx + 5) + " " + n(cy + 0.5) +
                              " Z\" fill=\"#FFFFFF\"" + stroke(1.6) + "/>";
    return fangs + mouth_svg(variant, "w", w, h);
  }
  if (variant == "open")
    return "<path d=\"M" + n(cx - 7) + " " + n(cy - 4) + " Q" + n(cx) + " " + n(cy - 2) + " " + n(cx + 7) + " " +
           n(cy - 4) + " Q" + n(cx + 6) + " " + n(cy + 7) + " " + n(cx) + " " + n(cy + 7) + " Q" + n(cx - 6) + " " +
           n(cy + 7) + " " + n(cx - 7) + " " + n(cy - 4) + " Z\" fill=\"#7A2E3E\"" + stroke(2.2) + "/>" +
           "<ellipse cx=\"" + n(cx) + "\" cy=\"" + n(cy + 3.5) + "\" rx=\"3.5\" ry=\"2\" fill=\"#FF8A9A\"/>";
  // Control point above the ends: the corners of the mouth turn down.
  if (variant == "frown")
    return "<path d=\"M" + n(cx - 5) + " " + n(cy + 2) + " Q" + n(cx) + " " + n(cy - 3) + " " + n(cx + 5) + " " +
           n(cy + 2) + "\" fill=\"none\"" + stroke(2.4) + "/>";
  // smile: a small "w"
  return "<path d=\"M" + n(cx - 7) + " " + n(cy - 2) + " Q" + n(cx - 3.5) + " " + n(cy + 4) + " " + n(cx) + " " +
         n(cy - 1) + " Q" + n(cx + 3.5) + " " + n(cy + 4) + " " + n(cx + 7) + " " + n(cy - 2) + "\" fill=\"none\"" +
         stroke(2.4) + "/>";
}

// Lays out the whole creature in pixels, with y up and the ground at 0. Bones are added with
// offsets from their parent; parts are appended back to front, so the order of the blocks below is
// the draw order. build_rig later drives the bones, slots and the ears, arms, wings and feet lists
// by the names given here.
plan build(const definition& d) {
  plan pl;
  const double s = d.size;
  const palette& p = d.colors;
  const bool biped = d.body == "biped", quad = d.body == "quad", blob = d.body == "blob";
  const bool floater = d.body == "floater", serpent = d.body == "serpent", insect = d.body == "insect";
  // These bodies have no head sprite: the eyes, mouth and ears are attached to a head bone that
  // sits within the body. "round" is also the shape left when none of the flags above is set.
  const bool face_on_body = d.body == "round" || blob || floater;
  pl.floats = floater;

  // Body geometry (px).
  double brx = 52, bry = 46, leg = 8;
  // Each kind replaces the radii and the leg length of the round body. The lengths are for size 1
  // and are scaled together afterwards.
  if (biped) { brx = 34; bry = 36; leg = 14; }
  if (quad) { brx = 54; bry = 32; leg = 24; }
  if (blob) { brx = 56; bry = 44; leg = 0; }
  if (floater) { brx = 44; bry = 46; leg = 20; }  // leg: the hover height
  if (serpent) { brx = 50; bry = 28; leg = 0; }
  if (insect) { brx = 44; bry = 27; leg = 20; }
  brx *= s; bry *= s; leg *= s;
  // Places the body centre so that its lower edge is leg above the ground: a quad of size 1 has
  // its centre at 24 + 32 = 56 and its underside at 24.
  const double body_y = leg + bry;
  // Quads and insects carry the head in front, so the body moves back to keep the whole figure
  // nearer the origin.
  const double body_x = quad ? -8 * s : insect ? -12 * s : 0;

  add_bone(pl, "root", "", 0, 0);
  // "main" carries body and feet, while the shadow hangs on "root". Animations that hop or lean
  // move "main", so the shadow stays on the ground. The feet are not children of "body", so
  // breathing does not stretch them.
  add_bone(pl, "main", "root", 0, 0);
  add_bone(pl, "body", "main", body_x, body_y);

  // Head: its own sprite for bipeds and quadrupeds; on the body otherwise.
  double hrx = 0, hry = 0, head_x = 6 * s, head_y = 8 * s;
  // hrx stays 0 when the face is on the body, and later code tests hrx > 0 to learn whether there
  // is a head sprite. For a biped of size 1 head_y is 36 + 38 * 0.72 = 63.4, so the chin is at
  // 25.4 and overlaps the body by about 10 px.
  if (biped) { hrx = 42 * s; hry = 38 * s; head_x = 4 * s; head_y = bry + hry * 0.72; }
  if (quad) { hrx = 38 * s; hry = 35 * s; head_x = brx * 0.72; head_y = bry * 0.9; }
  if (blob) { head_y = 2 * s; }
  if (floater) { head_y = 6 * s; }
  // The factor 1.05 lifts the head clear of the coil; the neck part added later bridges the gap.
  if (serpent) { hrx = 36 * s; hry = 32 * s; head_x = brx * 0.42; head_y = bry + hry * 1.05; }
  if (insect) { hrx = 34 * s; hry = 31 * s; head_x = brx * 0.86; head_y = bry * 0.85; }
  add_bone(pl, "head", "body", head_x, head_y);
  // Radii of the area the face is fitted to: the head, or 80 percent of the body where there is
  // none. A round body of size 1 gives 41.6 by 36.8.
  const double face_rx = hrx > 0 ? hrx : brx * 0.8;
  const double face_ry = hrx > 0 ? hry : bry * 0.8;

  // Shadow first (furthest back).
  {
    part sh;
    sh.key = "shadow";
    // Follows the body width but not below 70 px: a slim biped, 68 px wide, still gets 70 + 12 =
    // 82.
    sh.w = std::round(std::max(brx * 2.0, 70.0 * s) + 12);
    sh.h = std::round(22 * s);
    sh.body = "<ellipse cx=\"" + n(sh.w / 2) + "\" cy=\"" + n(sh.h / 2) + "\" rx=\"" + n(sh.w / 2 - 2) + "\" ry=\"" +
              n(sh.h / 2 - 2) + "\" fill=\"" + k_ink + "\" opacity=\"0.22\"/>";
    sh.bone = "root";
    sh.x = body_x;
    pl.parts.push_back(sh);
  }

  // Tail (behind the body).
  if (d.tail != "none") {
    // build_rig adds tail timelines only when this is set, as otherwise there is no tail bone for
    // them to move.
    pl.has_tail = true;
    const double tw = std::round(56 * s), th = std::round(60 * s);
    add_bone(pl, "tail", "body", -brx * 0.82, -bry * 0.2);
    part t;
    t.key = "tail";
    t.w = tw;
    t.h = th;
    t.body = tail_shape(d.tail, tw, th, p);
    t.bone = "tail";
    // These offsets put the bone at 0.5 + 0.32 = 0.82 of the width and 0.5 + 0.3 = 0.8 of the
    // height of the canvas, measured from the top left. The tail shapes have their thick end near
    // there, so the tail swings from its root.
    t.x = -tw * 0.32;
    t.y = th * 0.3;
    pl.parts.push_back(t);
  }

  // Legs: far ones behind the body, near ones in front.
  struct leg_def {
    // A leg before it becomes a part: its name serves as part key and bone name, x is measured
    // from "main", and front_layer decides whether it is drawn before the body or after the face.
    std::string name;
    double x;
    bool front_layer;
  };
  std::vector<leg_def> legs;
  // Leg bones hang on "main", not on "body", so body_x is added by hand. The two legs drawn behind
  // are set a little further back than their partners, which keeps all four visible.
  if (quad) legs = {{"leg_bf", -brx * 0.55 + body_x, false}, {"leg_ff", brx * 0.5 + body_x, false},
                    {"leg_bn", -brx * 0.4 + body_x, true}, {"leg_fn", brx * 0.65 + body_x, true}};
  else if (!blob) legs = {{"foot_r", 18 * s, false}, {"foot_l", -18 * s, true}};
  // Replaces the pair chosen above: a biped has both feet in front and closer together.
  if (biped) legs = {{"foot_r", 15 * s, true}, {"foot_l", -15 * s, true}};
  // Floaters and serpents have no feet, so their feet list stays empty and the walk animation only
  // moves the body.
  if (floater || serpent) legs.clear();
  // Order matters for the gait. The walk animation alternates by position in the feet list, and
  // three legs behind followed by three in front make leg_bf, leg_ff and leg_mn step against the
  // other three, so three feet share each phase.
  if (insect)
    legs = {{"leg_bf", -brx * 0.45 + body_x, false}, {"leg_mf", brx * 0.1 + body_x, false},
            {"leg_ff", brx * 0.6 + body_x, false},  {"leg_bn", -brx * 0.25 + body_x, true},
            {"leg_mn", brx * 0.3 + body_x, true},   {"leg_fn", brx * 0.8 + body_x, true}};
  // Builds the part, and also adds its bone and records it in pl.feet. It must run once per leg,
  // and the calls fix the order of the feet. Legs behind the body take the dark colour to look
  // further away.
  auto leg_part = [&](const leg_def& l, bool behind) {
    part lp;
    lp.key = l.name;
    lp.bone = l.name;
    if (insect) {
      // A thin leg bent at the knee, hanging from the hip.
      lp.w = std::round(26 * s);
      // The canvas is longer than the leg so that its top disappears into the body: at size 1 it
      // is 20 + 14 = 34 px for an insect.
      lp.h = std::round(leg + 14 * s);
      const double top = 4, bottom = lp.h - 5, knee_x = lp.w * 0.25, foot_x = lp.w * 0.62;
      const std::string path = "M" + n(lp.w * 0.5) + " " + n(top) + " L" + n(knee_x) + " " + n(lp.h * 0.45) + " L" +
                               n(foot_x) + " " + n(bottom);
      lp.body = "<path d=\"" + path + "\" fill=\"none\" stroke=\"" + std::string(k_ink) +
                "\" stroke-width=\"" + n(8 * s) + "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>" +
                "<path d=\"" + path + "\" fill=\"none\" stroke=\"" + (behind ? p.dark : p.main) +
                "\" stroke-width=\"" + n(8 * s - 5) + "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
      add_bone(pl, l.name, "main", l.x, leg + 6 * s);
      // The bone is at the hip, and this offset puts the canvas centre half its height above the
      // ground, so the canvas bottom is at 0 whatever the rounding. At size 1: 26 - 26 + 17 = 17,
      // half of 34.
      lp.y = -(leg + 6 * s) + lp.h / 2;
    } else if (quad) {
      lp.w = std::round(24 * s);
      lp.h = std::round(leg + 14 * s);
      // The canvas has a 3 px margin for the outline. A corner radius of half the width makes both
      // ends of the leg round.
      const double lw = lp.w - 6, lh = lp.h - 6;
      lp.body = "<rect x=\"3\" y=\"3\" width=\"" + n(lw) + "\" height=\"" + n(lh) + "\" rx=\"" + n(lw / 2) +
                "\" fill=\"" + (behind ? p.dark : p.main) + "\"" + stroke() + "/>" + "<path d=\"M" + n(6) + " " +
                n(lh - 2) + " L" + n(lw) + " " + n(lh - 2) + "\" stroke=\"" + p.belly +
                "\" stroke-width=\"3\" stroke-linecap=\"round\" opacity=\"0.8\"/>";
      lp.y = -lh / 2 + 4;  // hangs from the hip
      add_bone(pl, l.name, "main", l.x, leg + 6 * s);
      // The same placement as for the insect: hip at the bone, canvas bottom on the ground.
      lp.y = -(leg + 6 * s) + lp.h / 2;
    } else {
      lp.w = std::round(32 * s);
      lp.h = std::round(20 * s);
      lp.body = "<ellipse cx=\"" + n(lp.w / 2) + "\" cy=\"" + n(lp.h / 2) + "\" rx=\"" + n(lp.w / 2 - 2.5) +
                "\" ry=\"" + n(lp.h / 2 - 2.5) + "\" fill=\"" + (behind ? p.dark : p.main) + "\"" + stroke() +
                "/>" + "<ellipse cx=\"" + n(lp.w / 2 + 3) + "\" cy=\"" + n(lp.h / 2 + 2) + "\" rx=\"" +
                n(lp.w * 0.2) + "\" ry=\"" + n(lp.h * 0.16) + "\" fill=\"" + p.belly + "\" opacity=\"0.8\"/>";
      // The foot turns about its own centre. Its canvas reaches 2 px below the ground, but the
      // ellipse starts 2.5 px inside the canvas, so the sole lies about on the ground line.
      add_bone(pl, l.name, "main", l.x, lp.h / 2 - 2);
    }
    // The walk animation gives even and odd entries opposite steps, so this order decides which
    // legs move together.
    pl.feet.push_back(l.name);
    return lp;
  };
  // Only the legs behind are added now; the others wait until after the face so that they cover
  // the body.
  for (const leg_def& l : legs)
    if (!l.front_layer) pl.parts.push_back(leg_part(l, true));

  // Ears, far one behind the head.
  const bool single_ear = d.ears == "sprout" || d.ears == "flame" || d.ears == "crest" || d.ears == "halo" ||
                          d.ears == "petal";
  double ew = 30 * s, eh = 38 * s;
  // Later lines win: halo is also a single piece, so its size has to be set after the common size
  // for single pieces.
  if (d.ears == "long") { ew = 28 * s; eh = 56 * s; }
  if (d.ears == "horns" || d.ears == "antenna") { ew = 30 * s; eh = 40 * s; }
  if (d.ears == "fins") { ew = 36 * s; eh = 34 * s; }
  if (d.ears == "leaf") { ew = 32 * s; eh = 44 * s; }
  if (d.ears == "crystal") { ew = 30 * s; eh = 44 * s; }
  if (single_ear) { ew = 40 * s; eh = 46 * s; }
  if (d.ears == "halo") { ew = 56 * s; eh = 54 * s; }
  // Sprites are baked in whole pixels, so the canvas size is rounded before any shape is drawn on
  // it.
  ew = std::round(ew);
  eh = std::round(eh);
  // Height of the ear roots above the head bone. Without a head sprite the top of the body counts:
  // for a round body of size 1 it is 46 - 8 = 38 above the head bone, and the ears start at 0.78
  // of that, about 30.
  const double ear_y = (hrx > 0 ? hry : bry - head_y) * 0.78;
  const double ear_dx = face_rx * 0.55;
  // Adds the bone, records the ear for the animations and returns the part; the caller decides
  // when to push it, and with that how deep it lies.
  auto ear_part = [&](const std::string& name, double x, bool left) {
    add_bone(pl, name, "head", x, ear_y);
    part e;
    e.key = name;
    e.w = ew;
    e.h = eh;
    const std::string shape = ear_shape(d.ears, ew, eh, p);
    // The shapes are drawn as a right ear, so the left one is mirrored within its canvas width.
    e.body = left ? mirrored(ew, shape) : shape;
    e.bone = name;
    // Raises the canvas so that its bottom is 6 px, times the size, below the bone. The root of
    // the ear is then sunk into the head and no gap opens when the ear turns.
    e.y = eh / 2 - 6 * s;
    if (d.ears == "fins") e.x = left ? -ew * 0.3 : ew * 0.3;
    pl.ears.push_back(name);
    return e;
  };
  if (d.ears != "none") {
    if (single_ear) {
      // Added after the head/body below.
    } else {
      // Pushed before the body and the head, so this ear shows only where it sticks out behind
      // them. Its partner follows after the head.
      pl.parts.push_back(ear_part("ear_r", ear_dx + 4 * s, false));
    }
  }

  // Wings: the far one behind the body, the near one over it.
  // Butterfly-like wings are big; wings on an upright body sit high on its back.
  const double wing_k = d.wings == "fairy" ? 1.3 : d.wings == "bat" ? 1.1 : 1.0;
  // At size 1 a fairy wing is 64 * 1.3 = 83.2, rounded to 83, by 78 px; a bug wing is 58 by 58.
  const double wing_w = std::round((d.wings == "bug" ? 58 : 64) * s * wing_k);
  const double wing_h = std::round((d.wings == "bug" ? 58 : 60) * s * wing_k);
  // Like ear_part this adds a bone and returns the part for the caller to push. The far wing goes
  // first into pl.wings, and the idle animation gives that first entry the smaller swing.
  auto wing_part = [&](const std::string& name, double x, double y, bool far) {
    add_bone(pl, name, "body", x, y);
    part w;
    w.key = name;
    w.w = wing_w;
    w.h = wing_h;
    w.body = wing_shape(d.wings, wing_w, wing_h, p);
    if (far)
      w.body = "<g opacity=\"0.92\">" + w.body + "</g>";
    w.bone = name;
    // The wing's root (0.85 w, 0.85 h of its canvas) sits on the bone.
    w.x = -0.35 * wing_w;
    w.y = 0.35 * wing_h;
    pl.wings.push_back(name);
    return w;
  };
  const double wing_y = serpent ? bry * 0.3 : bry * 0.5;
  const double wing_x = biped ? -brx * 0.6 : -brx * 0.3;  // the near wing's root
  // The far wing is shifted forward and up from the near one, otherwise the two would cover each
  // other exactly. It is drawn before the body and slightly faded.
  if (d.wings != "none") pl.parts.push_back(wing_part("wing_f", wing_x + brx * 0.28, wing_y + 6 * s, true));

  // Body.
  {
    part b;
    b.key = "body";
    // Four pixels are left on each side for the outline.
    b.w = std::round(brx * 2 + 8);
    b.h = std::round(bry * 2 + 8);
    const double cx = b.w / 2, cy = b.h / 2;
    if (blob) {
      // A dome with a flat-ish bottom.
      const std::string d_path = "M" + n(cx - brx) + " " + n(cy + bry * 0.7) + " C" + n(cx - brx) + " " +
                                 n(cy - bry * 0.6) + " " + n(cx - brx * 0.55) + " " + n(cy - bry) + " " + n(cx) +
                                 " " + n(cy - bry) + " C" + n(cx + brx * 0.55) + " " + n(cy - bry) + " " +
                                 n(cx + brx) + " " + n(cy - bry * 0.6) + " " + n(cx + brx) + " " +
                                 n(cy + bry * 0.7) + " C" + n(cx + brx) + " " + n(cy + bry * 1.02) + " " +
                                 n(cx - brx) + " " + n(cy + bry * 1.02) + " " + n(cx - brx) + " " +
                                 n(cy + bry * 0.7) + " Z";
      // One path is used three times: as clip, as fill and as outline. The shade and the highlight
      // copy the layout of blob_ellipse, which cannot be called here because the shape is not an
      // ellipse.
      b.body = "<defs><clipPath id=\"body_c\"><path d=\"" + d_path + "\"/></clipPath></defs>" + "<path d=\"" +
               d_path + "\" fill=\"" + p.main + "\"/>" + "<g clip-path=\"url(#body_c)\"><ellipse cx=\"" +
               n(cx + brx * 0.1) + "\" cy=\"" + n(cy + bry * 1.1) + "\" rx=\"" + n(brx * 1.2) + "\" ry=\"" +
               n(bry * 0.6) + "\" fill=\"" + p.dark + "\" opacity=\"0.45\"/>" +
               pattern_layer(d, cx, cy, brx, bry, true) + "</g>" + "<ellipse cx=\"" + n(cx - brx * 0.4) +
               "\" cy=\"" + n(cy - bry * 0.55) + "\" rx=\"" + n(brx * 0.26) + "\" ry=\"" + n(bry * 0.14) +
               "\" fill=\"#FFFFFF\" opacity=\"0.45\" transform=\"rotate(-25 " + n(cx - brx * 0.4) + " " +
               n(cy - bry * 0.55) + ")\"/>" + "<path d=\"" + d_path + "\" fill=\"none\"" + stroke() + "/>";
    } else if (floater) {
      // A rounded dome whose hem ends in three soft scallops.
      const double hem = cy + bry * 0.78, dip = bry * 0.22;
      std::string d_path = "M" + n(cx - brx) + " " + n(hem) + " C" + n(cx - brx) + " " + n(cy - bry * 0.5) + " " +
                           n(cx - brx * 0.6) + " " + n(cy - bry) + " " + n(cx) + " " + n(cy - bry) + " C" +
                           n(cx + brx * 0.6) + " " + n(cy - bry) + " " + n(cx + brx) + " " + n(cy - bry * 0.5) + " " +
                           n(cx + brx) + " " + n(hem);
      for (int k = 0; k < 3; ++k) {
        // The hem runs from right to left in three equal arcs. With brx 44 and cx 48 the joints
        // are at 62.7, 33.3 and 4. The last is the start point of the path, so it is not raised
        // like the inner two, and the outline closes without a step.
        const double x1 = cx + brx - (k + 1) * brx * 2.0 / 3.0;
        const double xm = x1 + brx / 3.0;
        d_path += " Q" + n(xm) + " " + n(hem + dip * 1.3) + " " + n(x1) + " " + n(hem - (k < 2 ? dip * 0.35 : 0));
      }
      d_path += " Z";
      b.body = "<defs><clipPath id=\"body_c\"><path d=\"" + d_path + "\"/></clipPath></defs>" + "<path d=\"" +
               d_path + "\" fill=\"" + p.main + "\"/>" + "<g clip-path=\"url(#body_c)\"><ellipse cx=\"" +
               n(cx + brx * 0.1) + "\" cy=\"" + n(cy + bry * 1.15) + "\" rx=\"" + n(brx * 1.2) + "\" ry=\"" +
               n(bry * 0.6) + "\" fill=\"" + p.dark + "\" opacity=\"0.45\"/>" +
               pattern_layer(d, cx, cy, brx, bry, true) + "</g>" + "<ellipse cx=\"" + n(cx - brx * 0.4) +
               "\" cy=\"" + n(cy - bry * 0.55) + "\" rx=\"" + n(brx * 0.26) + "\" ry=\"" + n(bry * 0.14) +
               "\" fill=\"#FFFFFF\" opacity=\"0.45\" transform=\"rotate(-25 " + n(cx - brx * 0.4) + " " +
               n(cy - bry * 0.55) + ")\"/>" + "<path d=\"" + d_path + "\" fill=\"none\"" + stroke() + "/>";
    } else if (serpent) {
      // A coil: the body ellipse with the turn of the coil drawn across it.
      std::string coil = pattern_layer(d, cx, cy, brx, bry, false);
      // The dark line separates two turns of the coil, and the wide light stroke below it is the
      // belly scales. Both go to blob_ellipse as extra, so they are clipped to the body.
      coil += "<path d=\"M" + n(cx - brx * 0.95) + " " + n(cy + bry * 0.05) + " Q" + n(cx) + " " + n(cy + bry * 0.75) +
              " " + n(cx + brx * 0.95) + " " + n(cy - bry * 0.05) + "\" fill=\"none\"" + stroke(3) + "/>";
      coil += "<path d=\"M" + n(cx - brx * 0.8) + " " + n(cy + bry * 0.3) + " Q" + n(cx) + " " + n(cy + bry * 0.95) +
              " " + n(cx + brx * 0.8) + " " + n(cy + bry * 0.25) + "\" fill=\"none\" stroke=\"" + p.belly +
              "\" stroke-width=\"" + n(bry * 0.22) + "\" stroke-linecap=\"round\" opacity=\"0.9\"/>";
      b.body = blob_ellipse("body_c", cx, cy, brx, bry, p, coil);
    } else {
      // face_on_body is true here only for the round body, which gets the belly patch; quads,
      // bipeds and insects show just their own pattern.
      b.body = blob_ellipse("body_c", cx, cy, brx, bry, p, pattern_layer(d, cx, cy, brx, bry, face_on_body));
    }
    b.bone = "body";
    pl.parts.push_back(b);
  }
  // Pushed right after the body, so the near wing covers it but stays behind arms and head.
  if (d.wings != "none") pl.parts.push_back(wing_part("wing_n", wing_x, wing_y, false));

  // A serpent's neck rises from the coil to the head.
  if (serpent) {
    part nk;
    nk.key = "neck";
    nk.w = std::round(hrx * 0.9 + 6);
    // Reaches from just above the body centre to the centre of the head, and the head drawn later
    // hides the upper end. At size 1 head_y is 61.6, so the height is 61.6 - 2.8 + 6 = 64.8,
    // rounded to 65.
    nk.h = std::round(head_y - bry * 0.1 + 6);
    const double nw = nk.w - 6, nh = nk.h - 6;
    nk.body = "<rect x=\"3\" y=\"3\" width=\"" + n(nw) + "\" height=\"" + n(nh) + "\" rx=\"" + n(nw / 2) +
              "\" fill=\"" + p.main + "\"" + stroke() + "/>" + "<rect x=\"" + n(nw * 0.55) + "\" y=\"" +
              n(nw * 0.3) + "\" width=\"" + n(nw * 0.32) + "\" height=\"" + n(nh - nw * 0.6) + "\" rx=\"" +
              n(nw * 0.16) + "\" fill=\"" + p.belly + "\"/>";
    // Fixed to the body, so the neck stays still while the head nods.
    nk.bone = "body";
    nk.x = head_x * 0.85;
    nk.y = bry * 0.1 + (head_y - bry * 0.1) / 2 - 2 * s;
    pl.parts.push_back(nk);
  }

  // Arms (bipeds: hanging at the sides; round bodies: little nubs).
  if (biped || d.body == "round" || floater) {
    const double aw = std::round((biped ? 22 : 22) * s), ah = std::round((biped ? 34 : 22) * s);
    // The left arm is added first. The animations depend on it: they test the index in pl.arms to
    // give the two arms mirrored angles.
    for (int side = -1; side <= 1; side += 2) {
      const std::string name = side < 0 ? "arm_l" : "arm_r";
      add_bone(pl, name, "body", side * brx * 0.9, biped ? bry * 0.35 : -bry * 0.1);
      part a;
      a.key = name;
      a.w = aw;
      a.h = ah;
      a.body = "<ellipse cx=\"" + n(aw / 2) + "\" cy=\"" + n(ah / 2) + "\" rx=\"" + n(aw / 2 - 2.5) + "\" ry=\"" +
               n(ah / 2 - 2.5) + "\" fill=\"" + p.main + "\"" + stroke() + "/>" + "<ellipse cx=\"" +
               n(aw / 2 - 2) + "\" cy=\"" + n(ah * 0.3) + "\" rx=\"" + n(aw * 0.14) + "\" ry=\"" + n(ah * 0.1) +
               "\" fill=\"#FFFFFF\" opacity=\"0.35\"/>";
      a.bone = name;
      a.x = side * 2 * s;
      // A biped's arm hangs from a shoulder 6 px, times the size, below the top of its canvas, so
      // it swings from there. The nubs of other bodies turn about their centre.
      a.y = biped ? -ah / 2 + 6 * s : 0;
      pl.arms.push_back(name);
      pl.parts.push_back(a);
    }
  }

  // Head sprite.
  if (hrx > 0) {
    part h;
    h.key = "head";
    h.w = std::round(hrx * 2 + 8);
    h.h = std::round(hry * 2 + 8);
    const double cx = h.w / 2, cy = h.h / 2;
    std::string muzzle = "<ellipse cx=\"" + n(cx + hrx * 0.18) + "\" cy=\"" + n(cy + hry * 0.42) + "\" rx=\"" +
                         n(hrx * 0.5) + "\" ry=\"" + n(hry * 0.36) + "\" fill=\"" + p.belly + "\"/>";
    // Only stripes and spots continue on the head. The remaining patterns stay on the body, and
    // the head shows just its muzzle.
    if (d.pattern == "stripes" || d.pattern == "spots") muzzle += pattern_layer(d, cx, cy, hrx, hry, false);
    // The clip id differs from the body's because both drawings end up in one document in
    // build_icon.
    h.body = blob_ellipse("head_c", cx, cy, hrx, hry, p, muzzle);
    h.bone = "head";
    pl.parts.push_back(h);
  }

  // Forehead piece.
  if (d.horn != "none") {
    const double hw = std::round(24 * s), hh = std::round((d.horn == "gem" ? 24 : 32) * s);
    // The top of the head, or of the body when there is no head, measured from the head bone.
    const double top = hrx > 0 ? hry : bry - head_y;
    // A gem sits on the forehead at 0.62 of that height; a horn starts at 0.86, close to the top.
    add_bone(pl, "horn", "head", face_rx * 0.2, top * (d.horn == "gem" ? 0.62 : 0.86));
    part hp;
    hp.key = "horn";
    hp.w = hw;
    hp.h = hh;
    hp.body = horn_shape(d.horn, hw, hh, p);
    hp.bone = "horn";
    hp.y = d.horn == "gem" ? 0 : hh / 2 - 5 * s;
    pl.parts.push_back(hp);
  }

  // Near ear, or the single top piece.
  if (d.ears != "none") {
    if (single_ear) {
      // A single piece keeps the name "ear_r" and is the only entry in pl.ears, so the ear
      // animations move it without a special case.
      add_bone(pl, "ear_r", "head", 2 * s, (hrx > 0 ? hry : bry - head_y) * 0.9);
      part e;
      e.key = "ear_r";
      e.w = ew;
      e.h = eh;
      e.body = ear_shape(d.ears, ew, eh, p);
      e.bone = "ear_r";
      // The halo sits 8 px, times the size, lower than other pieces because its ring is already
      // high on its canvas. At size 1 the ring's centre is still about 25 px above the bone.
      e.y = d.ears == "halo" ? eh / 2 - 14 * s : eh / 2 - 6 * s;
      pl.ears.push_back("ear_r");
      pl.parts.push_back(e);
    } else {
      // Drawn after the head, so this ear lies in front of it, while its partner is behind.
      pl.parts.push_back(ear_part("ear_l", -ear_dx + 4 * s, true));
    }
  }

  // Face: eyes and mouth follow the head bone (or the body's face area).
  const double face_x = face_rx * 0.14;
  {
    // Half the distance between the eyes. For a round body of size 1 it is 41.6 * 0.36 + 2,
    // rounded to 17, and the canvas becomes 70 px wide, with 18 px beyond each eye centre for
    // cheeks, brows and mask.
    const double gap = std::round(face_rx * 0.36 + 2);
    const double w = std::round(gap * 2 + 36), h = 34;
    const char* variants[] = {"open", "closed", "happy", "hurt"};
    for (const char* v : variants) {
      part e;
      // The four variants share the slot "eyes", so one is shown at a time. The animations select
      // them by these keys, so a new spelling here must also go into build_rig.
      e.key = std::string("eyes_") + v;
      e.slot = "eyes";
      e.w = w;
      e.h = h;
      e.body = eyes_svg(v, d.eyes, w, h, gap, p);
      e.bone = "head";
      e.x = face_x;
      e.y = face_ry * 0.05;
      // Only the open eyes belong to the setup pose; the others wait in the skin. The comparison
      // goes through std::string because comparing the pointers would not compare the text.
      e.in_setup = std::string(v) == "open";
      pl.parts.push_back(e);
    }
    const char* mouths[] = {"smile", "open", "frown"};
    for (const char* m : mouths) {
      part mp;
      // The mouth works like the eyes: three variants in one slot, with the smile as the resting
      // one.
      mp.key = std::string("mouth_") + m;
      mp.slot = "mouth";
      mp.w = 26;
      mp.h = 20;
      mp.body = mouth_svg(m, d.mouth, mp.w, mp.h);
      mp.bone = "head";
      // Mouth and eyes are shifted towards +x, which turns the face in the direction the creature
      // looks.
      mp.x = face_x + 2;
      mp.y = -face_ry * 0.32;
      mp.in_setup = std::string(m) == "smile";
      pl.parts.push_back(mp);
    }
  }

  // Near legs in front.
  for (const leg_def& l : legs)
    if (l.front_layer) pl.parts.push_back(leg_part(l, false));

  // Named points the battle code looks up. Bullets leave from in front of
  // the mouth, skill bullets from above the head; hits land on the body.
  for (int i = 1; i <= 5; ++i) {
    // The five points are stacked 9 px apart: at size 1 they lie at -18, -9, 0, 9 and 18 around
    // the height of the mouth.
    const double spread = (i - 3) * 9 * s;
    add_bone(pl, "bullet" + std::to_string(i), "head", face_x + face_rx + 12 * s, -face_ry * 0.3 + spread);
    // These are spread sideways, 16 px apart, and lowered by 5 px for each step from the middle,
    // so they form a shallow arc over the head.
    add_bone(pl, "skill_bullet" + std::to_string(i), "head", face_x + (i - 3) * 16 * s,
             face_ry + 26 * s + std::abs(i - 3) * -5 * s);
  }
  add_bone(pl, "hit", "body", 0, 0);
  add_bone(pl, "skill_hit", "body", 0, bry * 0.5);

  // Height and front as drawn: the setup parts' outer edges (ears, horns and
  // halos included), so a viewer can fit the whole creature.
  const auto world = world_positions(pl);
  // Starts at the ground and at the origin, so neither value can become negative. This has to run
  // after the last part and bone have been added.
  pl.top = 0;
  pl.front = 0;
  for (const part& q : pl.parts) {
    // Hidden variants are left out: they are never shown together with the resting ones and would
    // count for space that the setup pose does not use.
    if (!q.in_setup) continue;
    const auto& b = world.at(q.bone);
    pl.top = std::max(pl.top, b.second + q.y + q.h / 2);
    pl.front = std::max(pl.front, b.first + q.x + q.w / 2);
  }
  return pl;
}

// ---------------------------------------------------------------------------
// Rig

ojson build_rig(const definition& d, const plan& pl) {
  // Turns the plan into rig JSON in a fixed order: header, bones, slots with their skin, events,
  // animations. Nothing is measured again here; positions come from the plan, and timelines are
  // written only for bones that the creature has.
  ojson rig;
  rig["format"] = "cm-rig";
  rig["version"] = 1;
  rig["skeleton"] = {{"name", d.name}, {"atlas", "atlas/creature/" + d.name}};
  // Height and front are divided by k_ppu, which takes them from the pixels of the plan to rig
  // units.
  rig["x_creature"] = {{"index", d.index}, {"type", type_names()[d.type]}, {"body", d.body},
                       {"height", r4(pl.top / k_ppu)}, {"front", r4(pl.front / k_ppu)}};

  rig["bones"] = bones_json(pl);

  ojson slots = ojson::array();
  ojson skin = ojson::object();
  std::vector<std::string> slot_order;
  for (const part& p : pl.parts) {
    // Most parts have a slot of their own, named after the key. Eyes and mouths name a shared
    // slot; the first variant creates it and so fixes its place in the draw order and its bone.
    const std::string slot = p.slot.empty() ? p.key : p.slot;
    // generate builds the sprite names in the same way; if the two differ, the skin points to
    // sprites that are not in the atlas.
    const std::string sprite = d.name + "_" + p.key;
    if (std::find(slot_order.begin(), slot_order.end(), slot) == slot_order.end()) {
      slot_order.push_back(slot);
      ojson s;
      s["name"] = slot;
      s["bone"] = p.bone;
      slots.push_back(s);
    }
    // Of several variants in a slot, the one marked for the setup pose becomes the attachment
    // shown before any animation runs.
    if (p.in_setup) {
      for (auto& s : slots)
        if (s["name"] == slot) s["attachment"] = p.key;
    }
    skin[slot][p.key] = region_json(p, sprite);
  }
  rig["slots"] = slots;
  rig["skins"] = {{"default", skin}};
  // The names must match those fired by a.event in the attack and skill animations.
  rig["events"] = {{"attack", ojson::object()}, {"skill", ojson::object()}};

  // Distances in the animations are multiplied by the creature's size, so large and small ones
  // move in proportion: a size of 1.5 hops 0.24 where size 1 hops 0.16. Angles and scale factors
  // need no such factor.
  const double s = d.size;
  const double hop = 0.16 * s;
  ojson anims = ojson::object();
  // Lists of all drawable slots for fades.
  std::vector<std::string> color_slots;
  // The shadow is left out because it must not flash with the body and fades on its own schedule.
  for (const std::string& sl : slot_order)
    if (sl != "shadow") color_slots.push_back(sl);

  // idle: breathe, sway the ears and tail, blink once near the end.
  {
    // The moves begin and end on the same values at 0 and 1.2 s, so the loop has no jump.
    anim_builder a;
    // The body grows wider while it gets lower, which reads as breathing. The feet hang on "main"
    // and keep still.
    a.scale("body", {{0, 1, 1}, {0.6, 1.03, 0.97}, {1.2, 1, 1}});
    a.move("head", {{0, 0, 0}, {0.6, 0, -0.012 * s}, {1.2, 0, 0}});
    a.rotate("head", {{0, 0}, {0.6, -2}, {1.2, 0}});
    for (size_t i = 0; i < pl.ears.size(); ++i) {
      // Neighbouring ears turn in opposite directions, so a pair opens and closes.
      const double dir = i % 2 ? -1 : 1;
      a.rotate(pl.ears[i], {{0, 0}, {0.5, 5 * dir}, {1.2, 0}});
    }
    if (pl.has_tail) a.rotate("tail", {{0, 0}, {0.4, 10}, {0.8, -4}, {1.2, 0}});
    // The first arm is the left one; the opposite signs move both arms as mirror images.
    for (size_t i = 0; i < pl.arms.size(); ++i) a.rotate(pl.arms[i], {{0, 0}, {0.6, i ? -4 : 4}, {1.2, 0}});
    for (size_t i = 0; i < pl.wings.size(); ++i) {
      const double amp = i ? -16 : -12;  // the far wing lags a little
      a.rotate(pl.wings[i], {{0, 0}, {0.3, amp}, {0.6, 0}, {0.9, amp}, {1.2, 0}});
    }
    if (pl.floats) a.move("main", {{0, 0, 0}, {0.6, 0, 0.05 * s}, {1.2, 0, 0}});
    // The eyes are closed from 0.95 to 1.08 s, a blink of 0.13 s, and open again before the loop
    // restarts.
    a.attach("eyes", {{0, "eyes_open"}, {0.95, "eyes_closed"}, {1.08, "eyes_open"}});
    anims["idle"] = a.done(1.2);
  }
  // walk (and move): bob twice, step the feet in turn, wag the tail.
  {
    anim_builder a;
    a.move("main", {{0, 0, 0}, {0.15, 0, 0.05 * s}, {0.3, 0, 0}, {0.45, 0, 0.05 * s}, {0.6, 0, 0}});
    a.rotate("main", {{0, 0}, {0.15, -3}, {0.3, 0}, {0.45, 3}, {0.6, 0}});
    for (size_t i = 0; i < pl.feet.size(); ++i) {
      // ph only marks the phase. Even feet start at +dx and are lifted at 0.15 s; odd feet start
      // at -dx and are lifted at 0.45 s, so the two groups are half a cycle apart and never off
      // the ground together.
      const double ph = (i % 2) ? 0.3 : 0.0;
      const double dx = 0.07 * s;
      a.move(pl.feet[i], {{0, ph ? -dx : dx, 0},
                          {0.15, 0, ph ? 0.0 : 0.05 * s},
                          {0.3, ph ? dx : -dx, 0},
                          {0.45, 0, ph ? 0.05 * s : 0.0},
                          {0.6, ph ? -dx : dx, 0}});
    }
    if (pl.has_tail) a.rotate("tail", {{0, -8}, {0.15, 12}, {0.3, -8}, {0.45, 12}, {0.6, -8}});
    // Both arms turn the same way by opposite amounts in time, so one is forward while the other
    // is back, in step with the 0.6 s cycle of the feet.
    for (size_t i = 0; i < pl.arms.size(); ++i) a.rotate(pl.arms[i], {{0, i ? 12 : -12}, {0.3, i ? -12 : 12}, {0.6, i ? 12 : -12}});
    for (const std::string& w : pl.wings)
      a.rotate(w, {{0, 0}, {0.075, -24}, {0.15, 0}, {0.225, -24}, {0.3, 0}, {0.375, -24}, {0.45, 0}, {0.525, -24}, {0.6, 0}});
    anims["walk"] = a.done(0.6);
    // The same animation under a second name, copied, so a change to walk has to come before this
    // line.
    anims["move"] = anims["walk"];
  }
  // appear: pop in from small with a squash, fade in.
  {
    anim_builder a;
    // Grows past full size, to 1.15, then flattens sideways a little before settling; the
    // overshoot makes the pop.
    a.scale("main", {{0, 0.2, 0.2}, {0.25, 1.15, 1.15}, {0.4, 0.92, 1.06}, {0.55, 1, 1}});
    a.move("main", {{0, 0, 0.3 * s}, {0.25, 0, 0}, {0.55, 0, 0}});
    // The last two digits are the alpha, so the colour stays white while the part fades in. The
    // shadow takes a little longer than the body.
    for (const std::string& sl : color_slots) a.color(sl, {{0, "ffffff00"}, {0.2, "ffffffff"}});
    a.color("shadow", {{0, "ffffff00"}, {0.3, "ffffffff"}});
    a.attach("eyes", {{0, "eyes_closed"}, {0.3, "eyes_open"}});
    anims["appear"] = a.done(0.6);
  }
  // attack: wind up, lunge forward (the hit happens here), come back.
  {
    anim_builder a;
    // Forward is +x: back by 0.1, then out to 0.28 at 0.3 s, and home at 0.7 s.
    a.move("main", {{0, 0, 0}, {0.18, -0.1 * s, 0}, {0.3, 0.28 * s, 0.04 * s}, {0.45, 0.24 * s, 0}, {0.7, 0, 0}});
    a.rotate("main", {{0, 0}, {0.18, 8}, {0.3, -12}, {0.45, -8}, {0.7, 0}});
    a.scale("body", {{0, 1, 1}, {0.18, 0.92, 1.08}, {0.3, 1.1, 0.92}, {0.5, 1, 1}});
    a.attach("eyes", {{0, "eyes_open"}, {0.12, "eyes_closed"}, {0.28, "eyes_open"}});
    // The mouth opens just before the lunge reaches its furthest point and is shut again on the
    // way back.
    a.attach("mouth", {{0, "mouth_smile"}, {0.26, "mouth_open"}, {0.5, "mouth_smile"}});
    for (size_t i = 0; i < pl.arms.size(); ++i) a.rotate(pl.arms[i], {{0, 0}, {0.18, 30}, {0.3, -70}, {0.5, -40}, {0.7, 0}});
    if (pl.has_tail) a.rotate("tail", {{0, 0}, {0.18, -15}, {0.3, 20}, {0.7, 0}});
    for (const std::string& w : pl.wings) a.rotate(w, {{0, 0}, {0.18, -30}, {0.3, 10}, {0.7, 0}});
    // Fires just after the furthest point of the lunge at 0.3 s. If the lunge is retimed, this
    // time has to follow it.
    a.event(0.32, "attack");
    anims["attack"] = a.done(0.7);
  }
  // skill: crouch and gather, spring up (the skill fires), land.
  {
    anim_builder a;
    // Width and height change in opposite directions: flat while crouching, tall in the leap, flat
    // again on landing. The scale is on "main", so the feet are squashed along with the body.
    a.scale("main", {{0, 1, 1}, {0.3, 1.12, 0.84}, {0.45, 0.9, 1.14}, {0.75, 1.06, 0.94}, {0.95, 1, 1}});
    // The jump peaks at 0.5 s, the moment the event below is fired, at 1.6 times the usual hop.
    a.move("main", {{0, 0, 0}, {0.3, 0, 0}, {0.5, 0, hop * 1.6}, {0.75, 0, 0}, {1.0, 0, 0}});
    a.attach("eyes", {{0, "eyes_open"}, {0.1, "eyes_closed"}, {0.42, "eyes_happy"}, {0.8, "eyes_open"}});
    a.attach("mouth", {{0, "mouth_smile"}, {0.42, "mouth_open"}, {0.8, "mouth_smile"}});
    for (size_t i = 0; i < pl.arms.size(); ++i)
      a.rotate(pl.arms[i], {{0, 0}, {0.3, i ? -20 : 20}, {0.5, i ? 120 : -120}, {0.8, 0}});
    for (size_t i = 0; i < pl.ears.size(); ++i) a.rotate(pl.ears[i], {{0, 0}, {0.3, i % 2 ? 12 : -12}, {0.5, 0}});
    for (const std::string& w : pl.wings) a.rotate(w, {{0, 0}, {0.3, 8}, {0.5, -36}, {0.8, 0}});
    // Tints the creature pale yellow around 0.45 s. The key at 0.35 s repeats white so that the
    // colour does not start to drift from the beginning.
    for (const std::string& sl : color_slots)
      a.color(sl, {{0, "ffffffff"}, {0.35, "ffffffff"}, {0.45, "fff2b0ff"}, {0.7, "ffffffff"}});
    a.event(0.5, "skill");
    anims["skill"] = a.done(1.0);
  }
  // damage (and hit): knocked back, red flash, hurt face.
  {
    anim_builder a;
    // Knocked back within 0.08 s and slow to return: the uneven timing carries the force of the
    // blow.
    a.move("main", {{0, 0, 0}, {0.08, -0.12 * s, 0.02 * s}, {0.45, 0, 0}});
    a.rotate("main", {{0, 0}, {0.08, 10}, {0.45, 0}});
    a.scale("body", {{0, 1, 1}, {0.08, 0.9, 1.08}, {0.25, 1.04, 0.97}, {0.45, 1, 1}});
    // The hurt face is there from the first moment, without a transition, and ends shortly before
    // the animation does, leaving the creature with its resting face.
    a.attach("eyes", {{0, "eyes_hurt"}, {0.4, "eyes_open"}});
    a.attach("mouth", {{0, "mouth_frown"}, {0.4, "mouth_smile"}});
    // Red at its strongest after 0.04 s, then back to white in two steps. The shadow is not in
    // color_slots and keeps its colour.
    for (const std::string& sl : color_slots)
      a.color(sl, {{0, "ffffffff"}, {0.04, "ff8a8aff"}, {0.2, "ffc0c0ff"}, {0.4, "ffffffff"}});
    anims["damage"] = a.done(0.45);
    anims["hit"] = anims["damage"];
  }
  // death (and die): wobble, topple back, squash and fade out.
  {
    anim_builder a;
    // The last keys do not lead back to the start: the creature is left tilted, flattened and
    // clear, so this animation is meant to be played once.
    a.rotate("main", {{0, 0}, {0.15, -8}, {0.5, 24}, {0.9, 30}});
    a.move("main", {{0, 0, 0}, {0.15, 0.03 * s, 0.04 * s}, {0.5, -0.1 * s, 0}, {0.9, -0.12 * s, -0.03 * s}});
    a.scale("main", {{0, 1, 1}, {0.5, 1.06, 0.8}, {0.9, 1.1, 0.6}});
    a.attach("eyes", {{0, "eyes_hurt"}});
    a.attach("mouth", {{0, "mouth_frown"}});
    for (const std::string& sl : color_slots)
      a.color(sl, {{0, "ffffffff"}, {0.45, "ffffffff"}, {0.9, "ffffff00"}});
    a.color("shadow", {{0, "ffffffff"}, {0.9, "ffffff00"}});
    anims["death"] = a.done(0.9);
    anims["die"] = anims["death"];
  }
  // dodge: a quick hop back and return.
  {
    anim_builder a;
    // Peaks at 0.15 s while moving back, lands at 0.3 s at the furthest point, 0.3 behind, and
    // slides home by 0.5 s.
    a.move("main", {{0, 0, 0}, {0.15, -0.26 * s, hop}, {0.3, -0.3 * s, 0}, {0.5, 0, 0}});
    a.rotate("main", {{0, 0}, {0.15, 10}, {0.3, 0}});
    for (const std::string& w : pl.wings) a.rotate(w, {{0, 0}, {0.1, -28}, {0.2, 0}, {0.3, -20}, {0.5, 0}});
    a.attach("eyes", {{0, "eyes_closed"}, {0.3, "eyes_open"}});
    anims["dodge"] = a.done(0.5);
  }
  // win: two happy hops, arms up.
  {
    anim_builder a;
    // Two equal hops of 0.4 s each, followed by 0.2 s of rest.
    a.move("main", {{0, 0, 0}, {0.2, 0, hop}, {0.4, 0, 0}, {0.6, 0, hop}, {0.8, 0, 0}, {1.0, 0, 0}});
    // The body stretches at 0.1 and 0.5 s, on the way up, and flattens at 0.4 and 0.8 s, exactly
    // when the hops land.
    a.scale("body", {{0, 1, 1}, {0.1, 0.94, 1.08}, {0.4, 1.08, 0.92}, {0.5, 0.94, 1.08}, {0.8, 1.08, 0.92}, {1.0, 1, 1}});
    a.attach("eyes", {{0, "eyes_happy"}});
    a.attach("mouth", {{0, "mouth_open"}});
    // The arms stay raised between the hops, moving only between 140 and 100 degrees, and come
    // down at the end.
    for (size_t i = 0; i < pl.arms.size(); ++i)
      a.rotate(pl.arms[i], {{0, 0}, {0.2, i ? 140 : -140}, {0.4, i ? 100 : -100}, {0.6, i ? 140 : -140}, {1.0, 0}});
    for (size_t i = 0; i < pl.ears.size(); ++i) a.rotate(pl.ears[i], {{0, 0}, {0.2, i % 2 ? -10 : 10}, {0.4, 0}, {0.6, i % 2 ? -10 : 10}, {1.0, 0}});
    if (pl.has_tail) a.rotate("tail", {{0, 0}, {0.25, 18}, {0.5, -10}, {0.75, 18}, {1.0, 0}});
    for (const std::string& w : pl.wings)
      a.rotate(w, {{0, 0}, {0.1, -30}, {0.2, 0}, {0.3, -30}, {0.4, 0}, {0.5, -30}, {0.6, 0}, {0.7, -30}, {0.8, 0}, {1.0, 0}});
    anims["win"] = a.done(1.0);
  }
  rig["animations"] = anims;
  return rig;
}

// Icon: every setup part placed at its bone's setup position, fitted into a
// square canvas.
std::string build_icon(const definition& d, const plan& pl, double size_px) {
  const auto world = world_positions(pl);
  // Starting values beyond any real coordinate, so the first part sets all four bounds.
  double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
  struct placed {
    const part* p;
    double left, top;
  };
  std::vector<placed> items;
  for (const part& p : pl.parts) {
    if (!p.in_setup) continue;
    const auto& b = world.at(p.bone);
    const double cx = b.first + p.x, cy = b.second + p.y;  // y up
    // Bones and parts use y up with a centre; SVG wants the top-left corner with y down, hence the
    // changed sign. A part centred at height 50 and 20 high gets the top -60.
    const double left = cx - p.w / 2, top = -(cy + p.h / 2);  // y down
    // Holds pointers into pl.parts, which stay valid because the plan is not changed while the
    // icon is built.
    items.push_back({&p, left, top});
    x0 = std::min(x0, left);
    x1 = std::max(x1, left + p.w);
    y0 = std::min(y0, top);
    y1 = std::max(y1, top + p.h);
  }
  // A square as large as the longer side, with 4 px of air on both ends. For x from 0 to 100 and y
  // from -60 to 0 the side is 108 and the origin (-4, -84), so the lower picture is centred with
  // 24 px above and below it.
  const double side = std::max(x1 - x0, y1 - y0) + 8;
  const double ox = (x0 + x1) / 2 - side / 2, oy = (y0 + y1) / 2 - side / 2;
  std::string body;
  for (const placed& it : items) {
    // Clip ids are made unique per part.
    std::string content = it.p->body;
    const std::string id = "icon_" + it.p->key;
    // Renames both the definition, found as a quoted id, and its uses, found as "#id)". The loops
    // end because the new name, such as icon_body, does not contain the text searched for. A
    // further clip id in a part would have to be added to this list.
    for (const char* base : {"body_c", "head_c"}) {
      size_t at;
      const std::string from = std::string("\"") + base + "\"";
      while ((at = content.find(from)) != std::string::npos) content.replace(at, from.size(), "\"" + id + "\"");
      const std::string url = std::string("#") + base + ")";
      while ((at = content.find(url)) != std::string::npos) content.replace(at, url.size(), "#" + id + ")");
    }
    // Each part was drawn from (0, 0) of its own canvas; the group moves it to its place, in draw
    // order.
    body += "<g transform=\"translate(" + n(it.left) + " " + n(it.top) + ")\">" + content + "</g>\n";
  }
  (void)d;
  // The view box frames the creature while width and height set the output size, so the drawing is
  // scaled as a whole.
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + n(size_px) + "\" height=\"" + n(size_px) +
         "\" viewBox=\"" + n(ox) + " " + n(oy) + " " + n(side) + " " + n(side) + "\">\n" + body + "</svg>\n";
}

// A missing field gives def, but a present one must be a string from the list; a misspelt value is
// reported and not replaced by the default. def itself is not checked, which lets the caller pass
// an empty string to notice a missing type.
std::string check_choice(const nlohmann::json& j, const char* field, const std::string& def,
                         std::initializer_list<const char*> allowed) {
  if (!j.contains(field)) return def;
  if (!j[field].is_string()) throw std::runtime_error(std::string("'") + field + "' must be a string");
  const std::string v = j[field].get<std::string>();
  for (const char* a : allowed)
    if (v == a) return v;
  throw std::runtime_error(std::string("'") + field + "' has an unknown value '" + v + "'");
}

// Accepts '#' and exactly six hex digits in either case. Colours are pasted into SVG attributes as
// they are, so other text could break the markup. The cast matters because isxdigit is undefined
// for negative values.
bool is_hex_colour(const std::string& s) {
  if (s.size() != 7 || s[0] != '#') return false;
  return std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

}  // namespace

const std::vector<std::string>& type_names() {
  // Taken from types(), in the same order, so that names and type numbers cannot drift apart.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (const auto& t : types()) v.push_back(t.name);
    return v;
  }();
  return names;
}

// Checks a definition field by field and throws on the first problem, with the field named in the
// message. Optional fields fall back to defaults, and a returned definition has values that the
// drawing code knows.
definition parse_definition(const nlohmann::json& j) {
  if (!j.is_object()) throw std::runtime_error("a creature definition must be an object");
  definition d;
  if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
    throw std::runtime_error("'name' is missing");
  d.name = j["name"].get<std::string>();
  // The name becomes part of sprite names and of the atlas path, so it is limited to characters
  // that are plain in both.
  for (char c : d.name)
    if (!(std::islower(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '_'))
      throw std::runtime_error("'name' may hold only a-z, 0-9 and '_'");
  // A number written with a fraction, such as 3.0, is refused too, since it is not an integer in
  // JSON terms.
  if (!j.contains("index") || !j["index"].is_number_integer() || j["index"].get<int>() < 0)
    throw std::runtime_error("'index' must be a whole number >= 0");
  d.index = j["index"].get<int>();
  const std::string type = check_choice(j, "type", "", {"normal", "fire", "water", "electric", "grass", "ice",
                                                        "fighting", "poison", "ground", "bug", "light", "dark"});
  // The type has no default: the empty string can only come from a missing field, because it is
  // not among the accepted names.
  if (type.empty()) throw std::runtime_error("'type' is missing");
  // Turns the name into its position, which is also the index used for the palette below.
  d.type = static_cast<int>(std::find(type_names().begin(), type_names().end(), type) - type_names().begin());
  d.body = check_choice(j, "body", "round", {"round", "biped", "quad", "blob", "floater", "serpent", "insect"});
  d.ears = check_choice(j, "ears", "none",
                        {"pointy", "round", "long", "horns", "antenna", "fins", "leaf", "crystal", "sprout", "flame",
                         "crest", "halo", "petal", "none"});
  d.tail = check_choice(j, "tail", "none",
                        {"flame", "leaf", "bolt", "fin", "curl", "fluffy", "stinger", "spike", "ribbon", "crystal",
                         "wisp", "none"});
  d.wings = check_choice(j, "wings", "none", {"feather", "bat", "bug", "fairy", "none"});
  d.horn = check_choice(j, "horn", "none", {"single", "gem", "none"});
  d.eyes = check_choice(j, "eyes", "round", {"round", "sleepy", "fierce", "sparkle", "mask"});
  d.mouth = check_choice(j, "mouth", "w", {"w", "beak", "fang"});
  d.pattern = check_choice(j, "pattern", "belly", {"none", "spots", "stripes", "belly", "bands", "star"});
  if (j.contains("size")) {
    if (!j["size"].is_number()) throw std::runtime_error("'size' must be a number");
    d.size = j["size"].get<double>();
    // Both limits are allowed. The drawing code subtracts fixed outline widths and margins from
    // scaled lengths, so the range cannot be widened without checking those places.
    if (d.size < 0.6 || d.size > 1.6) throw std::runtime_error("'size' must be within 0.6..1.6");
  }
  // The type's colours come first, so a palette may override just some of them.
  d.colors = types()[d.type].pal;
  if (j.contains("palette")) {
    const auto& p = j["palette"];
    if (!p.is_object()) throw std::runtime_error("'palette' must be an object");
    std::pair<const char*, std::string*> fields[] = {
        {"main", &d.colors.main}, {"dark", &d.colors.dark}, {"belly", &d.colors.belly}, {"accent", &d.colors.accent}};
    // Only these four keys are read; another key in the palette is ignored without an error.
    for (auto& [k, dst] : fields) {
      if (!p.contains(k)) continue;
      if (!p[k].is_string() || !is_hex_colour(p[k].get<std::string>()))
        throw std::runtime_error(std::string("'palette.") + k + "' must be a colour like \"#A1B2C3\"");
      *dst = p[k].get<std::string>();
    }
  }
  return d;
}

// Builds the capsule from fixed pixel shapes. Parts, bones and animations are written out here,
// then turned into the same JSON layout that creatures use, with one slot for each part.
generated generate_capsule() {
  // A tall pill capsule: a grape lid with a star emblem that opens on a hinge
  // at the back, a cream base, a gold band, and a glow that shows while it
  // is open.
  const palette p{"#B79BEA", "#7E64C4", "#FFF7E8", "#FFD45C"};
  std::vector<part> parts;
  // Collects one part; setup = false hides it until an animation attaches it, as with the glow and
  // the sparkle.
  auto add = [&](const std::string& key, double w, double h, const std::string& body, const std::string& bone,
                 double x, double y, bool setup = true) {
    part q;
    q.key = key;
    q.w = w;
    q.h = h;
    q.body = body;
    q.bone = bone;
    q.x = x;
    q.y = y;
    q.in_setup = setup;
    parts.push_back(q);
  };
  add("shadow", 60, 16, "<ellipse cx=\"30\" cy=\"8\" rx=\"28\" ry=\"6\" fill=\"" + std::string(k_ink) +
      "\" opacity=\"0.22\"/>", "root", 0, 0);
  add("glow", 96, 96,
      "<defs><radialGradient id=\"g\" cx=\"0.5\" cy=\"0.5\" r=\"0.5\"><stop offset=\"0\" stop-color=\"#FFF3B0\" "
      "stop-opacity=\"0.95\"/><stop offset=\"1\" stop-color=\"#FFD45C\" stop-opacity=\"0\"/></radialGradient></defs>"
      "<circle cx=\"48\" cy=\"48\" r=\"47\" fill=\"url(#g)\"/>",
      "body", 0, 6, false);
  // The canvas is 44 high and centred 20 below the body bone, so it reaches from 2 above the bone
  // down to 42 below it, 1 px over the ground.
  add("base", 52, 44,
      "<path d=\"M3 3 L49 3 L49 24 C49 34 40 41 26 41 C12 41 3 34 3 24 Z\" fill=\"" + p.belly + "\"" + stroke() +
      "/><path d=\"M8 12 L8 24 C8 31 14 35 22 36\" fill=\"none\" stroke=\"#F1E0C2\" stroke-width=\"4\" "
      "stroke-linecap=\"round\"/>",
      "body", 0, -20);
  // The lid bone is at the hinge, 23 px left of the centre, so the part is moved 23 px right to
  // sit over the base again. Turning the bone then opens the lid about the hinge.
  add("lid", 52, 40,
      "<path d=\"M3 37 L49 37 L49 20 C49 10 40 3 26 3 C12 3 3 10 3 20 Z\" fill=\"" + p.main + "\"" + stroke() +
      "/><path d=\"M4.5 35.5 L47.5 35.5 L47.5 31 L4.5 31 Z\" fill=\"" + p.dark + "\" opacity=\"0.5\"/>"
      "<path d=\"M10 21 C10 14 14 10 20 9\" fill=\"none\" stroke=\"#FFFFFF\" stroke-width=\"3.5\" "
      "stroke-linecap=\"round\" opacity=\"0.55\"/>",
      "lid", 23, 18);
  add("band", 56, 10,
      "<rect x=\"1.25\" y=\"1.25\" width=\"53.5\" height=\"7.5\" rx=\"3.75\" fill=\"" + p.accent + "\"" +
      stroke(2.5) + "/>",
      "body", 0, 0);
  // Attached to the lid bone, so the star swings with the lid. Its centre is 26 - 23 = 3 px right
  // of the capsule's middle.
  add("emblem", 22, 22,
      "<path d=\"M11 2.5 L13.6 8.2 L19.8 8.6 L15 12.6 L16.6 18.6 L11 15.3 L5.4 18.6 L7 12.6 L2.2 8.6 L8.4 8.2 Z\" "
      "fill=\"#FFFFFF\" stroke=\"" + std::string(k_ink) + "\" stroke-width=\"2\" stroke-linejoin=\"round\"/>",
      "lid", 26, 20);
  add("sparkle", 40, 40,
      "<path d=\"M20 2 L23 16 L38 20 L23 24 L20 38 L17 24 L2 20 L17 16 Z\" fill=\"#FFFFFF\" stroke=\"" + p.accent +
      "\" stroke-width=\"2\" stroke-linejoin=\"round\"/>",
      "spark", 0, 0, false);
  // Draw order: shadow, glow, base, lid, band, emblem, sparkle.
  std::stable_sort(parts.begin(), parts.end(), [](const part& a, const part& b) {
    // A new part needs an entry here as well: at() throws for a key that is not listed.
    static const std::map<std::string, int> order = {{"shadow", 0}, {"glow", 1}, {"base", 2}, {"lid", 3},
                                                     {"band", 4}, {"emblem", 5}, {"sparkle", 6}};
    return order.at(a.key) < order.at(b.key);
  });

  plan pl;
  pl.parts = parts;
  add_bone(pl, "root", "", 0, 0);
  add_bone(pl, "main", "root", 0, 0);
  // 43 px above the ground, the height of the seam between base and lid; the lid, the spark and
  // the hit point are placed from here.
  add_bone(pl, "body", "main", 0, 43);
  add_bone(pl, "lid", "body", -23, 0);  // hinge at the back edge of the band
  add_bone(pl, "spark", "body", 0, 48);
  add_bone(pl, "hit", "body", 0, 0);

  // Only there because build_icon takes a definition; nothing but the name is set.
  definition d;
  d.name = "capsule";
  ojson rig;
  rig["format"] = "cm-rig";
  rig["version"] = 1;
  rig["skeleton"] = {{"name", "capsule"}, {"atlas", "atlas/prop/capsule"}};
  rig["bones"] = bones_json(pl);
  ojson slots = ojson::array();
  ojson skin = ojson::object();
  for (const part& q : pl.parts) {
    ojson s;
    s["name"] = q.key;
    s["bone"] = q.bone;
    // Parts outside the setup pose get a slot without an attachment, so they stay invisible but
    // can be attached by name.
    if (q.in_setup) s["attachment"] = q.key;
    slots.push_back(s);
    skin[q.key][q.key] = region_json(q, "capsule_" + q.key);
  }
  rig["slots"] = slots;
  rig["skins"] = {{"default", skin}};
  rig["events"] = {{"capture", ojson::object()}};

  // The pieces that fade together when the capsule disappears. The shadow gets its own timeline,
  // and the glow and sparkle are not shown at that point.
  const std::vector<std::string> all = {"base", "lid", "band", "emblem"};
  ojson anims = ojson::object();
  {
    anim_builder a;
    a.move("main", {{0, 0, 0}, {0.5, 0, 0.03}, {1.0, 0, 0}});
    anims["close_idle"] = a.done(1.0);
  }
  {
    anim_builder a;
    // Swings past the resting angle to 80 and settles at 70, the angle from which open_idle and
    // open_ani_close start. The three have to agree or the lid will jump between them.
    a.rotate("lid", {{0, 0}, {0.25, 80}, {0.4, 70}});
    a.scale("main", {{0, 1, 1}, {0.1, 1.08, 0.92}, {0.25, 0.96, 1.04}, {0.4, 1, 1}});
    a.attach("glow", {{0, "glow"}});
    // The glow is attached from the start but fully clear, so it can fade in and does not pop up.
    a.color("glow", {{0, "ffffff00"}, {0.3, "ffffffff"}});
    anims["close_ani_open"] = a.done(0.4);
  }
  {
    anim_builder a;
    a.rotate("lid", {{0, 70}, {0.5, 76}, {1.0, 70}});
    a.attach("glow", {{0, "glow"}});
    a.scale("spark", {{0, 1, 1}, {0.5, 1.2, 1.2}, {1.0, 1, 1}});
    // Breathes between full and about 70 percent opacity, b0 being 176 of 255.
    a.color("glow", {{0, "ffffffff"}, {0.5, "ffffffb0"}, {1.0, "ffffffff"}});
    anims["open_idle"] = a.done(1.0);
  }
  {
    anim_builder a;
    // The lid falls past closed to -6, bounces to 2 and comes to rest at 0.
    a.rotate("lid", {{0, 70}, {0.2, -6}, {0.3, 2}, {0.4, 0}});
    a.scale("main", {{0, 1, 1}, {0.2, 1.1, 0.9}, {0.3, 0.97, 1.03}, {0.4, 1, 1}});
    // Detached at 0.25 s, after the fade has reached zero at 0.2 s, so the removal cannot be seen.
    a.attach("glow", {{0, "glow"}, {0.25, ""}});
    a.color("glow", {{0, "ffffffff"}, {0.2, "ffffff00"}});
    anims["open_ani_close"] = a.done(0.4);
  }
  {
    // Three wobbles, a click, then a sparkle.
    anim_builder a;
    // Three wobbles with pauses between them, each weaker than the last: 14, 12 and 8 degrees.
    a.rotate("main", {{0, 0}, {0.12, 14}, {0.24, -14}, {0.36, 0}, {0.55, 0}, {0.67, 12}, {0.79, -12}, {0.91, 0},
                      {1.1, 0}, {1.2, 8}, {1.3, -8}, {1.4, 0}});
    // The squeeze at 1.58 s is the click. The key at 1.5 s repeats the normal size to hold it
    // there until then.
    a.scale("main", {{0, 1, 1}, {1.5, 1, 1}, {1.58, 1.1, 0.9}, {1.7, 1, 1}});
    // Shown at 1.55 s, the same moment as the event below and the first keys of its scale and
    // colour; the four times belong together.
    a.attach("sparkle", {{0, ""}, {1.55, "sparkle"}});
    a.scale("spark", {{1.55, 0.2, 0.2}, {1.75, 1.3, 1.3}, {2.0, 0.9, 0.9}});
    a.color("sparkle", {{1.55, "ffffffff"}, {1.8, "ffffffff"}, {2.0, "ffffff00"}});
    a.event(1.55, "capture");
    anims["capture_success"] = a.done(2.0);
  }
  {
    // Two wobbles, then it bursts open and the lid bounces.
    anim_builder a;
    a.rotate("main", {{0, 0}, {0.12, 14}, {0.24, -14}, {0.36, 0}, {0.55, 0}, {0.67, 12}, {0.79, -12}, {0.91, 0}});
    // The key at 1.0 s holds the lid shut through the wobbles; it then flies open to 110 and
    // bounces to rest at 90.
    a.rotate("lid", {{0, 0}, {1.0, 0}, {1.12, 110}, {1.3, 80}, {1.45, 90}});
    // Swells flat just before the lid opens and stretches as it bursts.
    a.scale("main", {{0, 1, 1}, {0.95, 1.12, 0.86}, {1.05, 0.92, 1.1}, {1.2, 1, 1}});
    a.attach("glow", {{0, ""}, {1.02, "glow"}});
    a.color("glow", {{1.02, "ffffffff"}, {1.4, "ffffff00"}});
    anims["capture_fail"] = a.done(1.5);
  }
  {
    anim_builder a;
    // A short swell before shrinking to a tenth; the fade ends at the same time, so the small
    // remainder is not visible.
    a.scale("main", {{0, 1, 1}, {0.1, 1.1, 1.1}, {0.4, 0.1, 0.1}});
    for (const std::string& sl : all) a.color(sl, {{0, "ffffffff"}, {0.4, "ffffff00"}});
    a.color("shadow", {{0, "ffffffff"}, {0.4, "ffffff00"}});
    anims["close_disappear"] = a.done(0.4);
  }
  rig["animations"] = anims;

  generated g;
  // Each part gets its own SVG document, the hidden ones too, named exactly as region_json was
  // told above.
  for (const part& q : pl.parts) g.parts.push_back({"capsule_" + q.key, doc(q.w, q.h, q.body)});
  g.rig = rig;
  // The capsule is drawn closed here: the glow and the sparkle are not in the setup pose, so
  // build_icon passes over them.
  g.icon_svg = build_icon(d, pl, 96);
  return g;
}

namespace {

// A prop rig from its parts (in draw order), bones and animations: slot per
// part, the default skin, the atlas "atlas/prop/NAME" with sprites NAME_<part>.
generated prop_rig(const std::string& name, const std::vector<part>& parts,
                   const std::vector<std::tuple<std::string, std::string, double, double>>& bones,
                   const std::vector<std::string>& events, ojson anims) {
  plan pl;
  pl.parts = parts;
  // Bones are added in the order given. The callers list a parent before its children, as a reader
  // that resolves parents while loading needs.
  for (const auto& [b, parent, x, y] : bones) add_bone(pl, b, parent, x, y);
  ojson rig;
  rig["format"] = "cm-rig";
  rig["version"] = 1;
  rig["skeleton"] = {{"name", name}, {"atlas", "atlas/prop/" + name}};
  rig["bones"] = bones_json(pl);
  ojson slots = ojson::array();
  ojson skin = ojson::object();
  // The order of parts becomes the slot order and with it the draw order; nothing is sorted here.
  for (const part& q : pl.parts) {
    ojson s;
    s["name"] = q.key;
    s["bone"] = q.bone;
    if (q.in_setup) s["attachment"] = q.key;
    slots.push_back(s);
    skin[q.key][q.key] = region_json(q, name + "_" + q.key);
  }
  rig["slots"] = slots;
  rig["skins"] = {{"default", skin}};
  ojson ev = ojson::object();
  // An event only needs its name declared; the time at which it fires is in the animation.
  for (const std::string& e : events) ev[e] = ojson::object();
  rig["events"] = ev;
  rig["animations"] = std::move(anims);
  // Fills in the sprites and the rig only; the props built this way get no icon or figure here.
  generated g;
  for (const part& q : pl.parts) g.parts.push_back({name + "_" + q.key, doc(q.w, q.h, q.body)});
  g.rig = rig;
  return g;
}

// A part with its canvas size, its drawing and the offset of its centre from the bone. setup =
// false keeps it hidden until an animation attaches it.
part make_part(const std::string& key, double w, double h, const std::string& body, const std::string& bone, double x,
               double y, bool setup = true) {
  part q;
  q.key = key;
  q.w = w;
  q.h = h;
  q.body = body;
  q.bone = bone;
  q.x = x;
  q.y = y;
  q.in_setup = setup;
  return q;
}

// A disc whose colour runs from inner, nearly opaque, to outer at zero opacity on the rim, so no
// edge is visible. The radius is 1 px short of the canvas: a size of 110 gives 54. The id has to
// be unique within the document the fragment lands in.
std::string soft_glow(const std::string& id, double size, const std::string& inner, const std::string& outer) {
  const double c = size / 2;
  return "<defs><radialGradient id=\"" + id + "\" cx=\"0.5\" cy=\"0.5\" r=\"0.5\"><stop offset=\"0\" stop-color=\"" +
         inner + "\" stop-opacity=\"0.9\"/><stop offset=\"1\" stop-color=\"" + outer +
         "\" stop-opacity=\"0\"/></radialGradient></defs><circle cx=\"" + n(c) + "\" cy=\"" + n(c) + "\" r=\"" +
         n(c - 1) + "\" fill=\"url(#" + id + ")\"/>";
}

}  // namespace

generated generate_ghost_figure() {
  // A pale spirit: a round head with two dark eyes and a blush, trailing a
  // wisp behind it (it flies towards +x), inside a soft glow.
  const std::string main = "#EDE6FF", shade = "#B9A8E8";
  // Listed back to front: glow, tail, head. The head covers the place where the tail joins it.
  std::vector<part> parts;
  parts.push_back(make_part("glow", 110, 110, soft_glow("g", 110, "#FFFFFF", "#B79BEA"), "body", 0, 0));
  parts.push_back(make_part(
      "tail", 70, 44,
      "<path d=\"M68 10 C48 4 30 8 18 16 C10 21 5 26 3 33 C14 30 20 34 30 36 C44 38 56 34 68 30 Z\" fill=\"" + main +
          "\"" + stroke(3) + "/><path d=\"M60 26 C48 30 36 30 24 28\" fill=\"none\" stroke=\"" + shade +
          "\" stroke-width=\"4\" stroke-linecap=\"round\"/>",
      "tail", -24, 0));
  parts.push_back(make_part(
      "head", 64, 60,
      "<ellipse cx=\"32\" cy=\"30\" rx=\"29\" ry=\"27\" fill=\"" + main + "\"" + stroke(3) +
          "/><ellipse cx=\"38\" cy=\"44\" rx=\"20\" ry=\"9\" fill=\"" + shade +
          "\" opacity=\"0.5\"/><ellipse cx=\"22\" cy=\"16\" rx=\"8\" ry=\"4\" fill=\"#FFFFFF\" opacity=\"0.8\" "
          "transform=\"rotate(-25 22 16)\"/>"
          "<ellipse cx=\"34\" cy=\"28\" rx=\"4\" ry=\"6\" fill=\"" + std::string(k_ink) +
          "\"/><ellipse cx=\"48\" cy=\"28\" rx=\"4\" ry=\"6\" fill=\"" + std::string(k_ink) +
          "\"/><circle cx=\"35\" cy=\"26\" r=\"1.6\" fill=\"#FFFFFF\"/><circle cx=\"49\" cy=\"26\" r=\"1.6\" "
          "fill=\"#FFFFFF\"/><ellipse cx=\"27\" cy=\"38\" rx=\"5\" ry=\"3\" fill=\"#FF9FB0\" opacity=\"0.7\"/>"
          "<ellipse cx=\"54\" cy=\"38\" rx=\"4\" ry=\"3\" fill=\"#FF9FB0\" opacity=\"0.7\"/>",
      "body", 4, 0));
  ojson anims = ojson::object();
  {
    anim_builder a;
    // Hovers up by 0.08 and returns to the start, while the tail sways and the body breathes in
    // the same 1.2 s, so the loop closes.
    a.move("main", {{0, 0, 0}, {0.6, 0, 0.08}, {1.2, 0, 0}});
    a.rotate("tail", {{0, 0}, {0.6, 8}, {1.2, 0}});
    a.scale("body", {{0, 1, 1}, {0.6, 1.03, 0.97}, {1.2, 1, 1}});
    anims["idle"] = a.done(1.2);
  }
  {
    anim_builder a;
    // In flight the ghost stays stretched along its path and pulses quickly; the tail adds its own
    // stretch to that of "main", which it inherits through the body.
    a.scale("main", {{0, 1.08, 0.92}, {0.2, 1.0, 1.0}, {0.4, 1.08, 0.92}});
    a.rotate("tail", {{0, -12}, {0.2, 12}, {0.4, -12}});
    a.scale("tail", {{0, 1.3, 0.9}, {0.2, 1.1, 1.0}, {0.4, 1.3, 0.9}});
    anims["move"] = a.done(0.4);
  }
  {
    anim_builder a;
    a.scale("main", {{0, 1, 1}, {0.1, 1.2, 1.2}, {0.3, 0.1, 0.1}});
    // Names each slot of this rig; a part added above has to be added here too, or it would stay
    // opaque while the others fade.
    for (const char* sl : {"glow", "tail", "head"}) a.color(sl, {{0, "ffffffff"}, {0.3, "ffffff00"}});
    anims["disappear"] = a.done(0.3);
  }
  // The tail has its own bone below "body", so it can wag without turning the head. The ghost
  // fires no events.
  return prop_rig("ghost_figure", parts,
                  {{"root", "", 0, 0}, {"main", "root", 0, 0}, {"body", "main", 0, 0}, {"tail", "body", 0, 0}}, {},
                  anims);
}

generated generate_summon_circle() {
  // A flat golden ring on the ground with a rune ring inside it, a pillar of
  // light that rises from it and a burst of stars. The "unit_show" event
  // comes when the light is brightest.
  const std::string gold = "#FFD45C", gold_dark = "#E8A93A", lilac = "#B79BEA";
  // The glow and the ring share the bone "ring", so both grow and turn as one; pillar and stars
  // have bones of their own.
  std::vector<part> parts;
  parts.push_back(make_part("glow", 200, 70,
                            "<defs><radialGradient id=\"gg\" cx=\"0.5\" cy=\"0.5\" r=\"0.5\"><stop offset=\"0\" "
                            "stop-color=\"#FFF3B0\" stop-opacity=\"0.85\"/><stop offset=\"1\" stop-color=\"" +
                                gold + "\" stop-opacity=\"0\"/></radialGradient></defs><ellipse cx=\"100\" cy=\"35\" "
                                       "rx=\"99\" ry=\"34\" fill=\"url(#gg)\"/>",
                            "ring", 0, 0));
  {
    std::string runes;
    for (int i = 0; i < 8; ++i) {
      // Eight diamonds at steps of 45 degrees on an ellipse of 62 by 19, the same one as the
      // dashed ring drawn below. For i = 2 the centre is (90, 49), the point nearest to the
      // viewer.
      const double a = i * 3.14159265358979 / 4.0;
      const double cx = 90 + std::cos(a) * 62, cy = 30 + std::sin(a) * 19;
      runes += "<path d=\"M" + n(cx - 5) + " " + n(cy) + " L" + n(cx) + " " + n(cy - 4) + " L" + n(cx + 5) + " " +
               n(cy) + " L" + n(cx) + " " + n(cy + 4) + " Z\" fill=\"#FFFFFF\" stroke=\"" + gold_dark +
               "\" stroke-width=\"1.5\"/>";
    }
    parts.push_back(make_part("ring", 180, 60,
                              "<ellipse cx=\"90\" cy=\"30\" rx=\"86\" ry=\"27\" fill=\"none\" stroke=\"" +
                                  std::string(k_ink) + "\" stroke-width=\"7\"/><ellipse cx=\"90\" cy=\"30\" rx=\"86\" "
                                                       "ry=\"27\" fill=\"none\" stroke=\"" +
                                  gold + "\" stroke-width=\"4\"/><ellipse cx=\"90\" cy=\"30\" rx=\"62\" ry=\"19\" "
                                         "fill=\"none\" stroke=\"" +
                                  lilac + "\" stroke-width=\"3\" stroke-dasharray=\"10 6\"/>" + runes,
                              "ring", 0, 0));
  }
  // The canvas is 260 high and raised by 130, so its lower edge is on the bone. Scaling the bone
  // in y therefore makes the light grow up from the ground and not from its middle.
  parts.push_back(make_part("pillar", 120, 260,
                            "<defs><linearGradient id=\"pg\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" "
                            "stop-color=\"#FFF3B0\" stop-opacity=\"0\"/><stop offset=\"0.6\" stop-color=\"#FFF3B0\" "
                            "stop-opacity=\"0.75\"/><stop offset=\"1\" stop-color=\"" +
                                gold + "\" stop-opacity=\"0.9\"/></linearGradient></defs><path d=\"M8 260 L22 0 L98 0 "
                                       "L112 260 Z\" fill=\"url(#pg)\"/><path d=\"M44 260 L52 0 L68 0 L76 260 Z\" "
                                       "fill=\"#FFFFFF\" opacity=\"0.6\"/>",
                            "pillar", 0, 130, false));
  // The two stars look alike except for the outline colour but need separate bones, because they
  // fly off to different sides.
  parts.push_back(make_part("star", 40, 40,
                            "<path d=\"M20 2 L23 16 L38 20 L23 24 L20 38 L17 24 L2 20 L17 16 Z\" fill=\"#FFFFFF\" "
                            "stroke=\"" + gold + "\" stroke-width=\"2\" stroke-linejoin=\"round\"/>",
                            "star_l", 0, 0, false));
  parts.push_back(make_part("star2", 40, 40,
                            "<path d=\"M20 2 L23 16 L38 20 L23 24 L20 38 L17 24 L2 20 L17 16 Z\" fill=\"#FFFFFF\" "
                            "stroke=\"" + lilac + "\" stroke-width=\"2\" stroke-linejoin=\"round\"/>",
                            "star_r", 0, 0, false));
  ojson anims = ojson::object();
  {
    anim_builder a;
    // Opens with a small overshoot, holds at full size until 1.0 s, and widens as it fades.
    a.scale("ring", {{0, 0.05, 0.05}, {0.3, 1.1, 1.1}, {0.4, 1, 1}, {1.0, 1, 1}, {1.3, 1.15, 1.15}});
    a.rotate("ring", {{0, -40}, {0.4, 0}});
    a.color("ring", {{0, "ffffffff"}, {1.0, "ffffffff"}, {1.3, "ffffff00"}});
    a.color("glow", {{0, "ffffff00"}, {0.3, "ffffffff"}, {1.0, "ffffffff"}, {1.3, "ffffff00"}});
    // The pillar exists only between 0.3 and 1.1 s; its scale and colour keys start and end at
    // these same times.
    a.attach("pillar", {{0, ""}, {0.3, "pillar"}, {1.1, ""}});
    // Rises from zero height to full height by 0.5 s, then narrows to a thin beam while fading
    // out.
    a.scale("pillar", {{0.3, 0.3, 0.0}, {0.5, 1.1, 1.0}, {0.65, 1, 1}, {1.1, 0.2, 1.05}});
    a.color("pillar", {{0.3, "ffffffff"}, {0.8, "ffffffff"}, {1.1, "ffffff00"}});
    a.attach("star", {{0, ""}, {0.5, "star"}, {1.2, ""}});
    a.attach("star2", {{0, ""}, {0.55, "star2"}, {1.2, ""}});
    // The star first appears at 0.5 s, so its path starts there too and needs no earlier key.
    a.move("star_l", {{0.5, -0.6, 0.4}, {1.2, -1.2, 2.2}});
    a.move("star_r", {{0.55, 0.7, 0.3}, {1.2, 1.3, 1.9}});
    a.color("star", {{0.5, "ffffffff"}, {0.9, "ffffffff"}, {1.2, "ffffff00"}});
    a.color("star2", {{0.55, "ffffffff"}, {0.95, "ffffffff"}, {1.2, "ffffff00"}});
    // Sent when the pillar has just reached full height, so whatever appears on this event is
    // covered by the light.
    a.event(0.5, "unit_show");
    anims["animation"] = a.done(1.3);
  }
  return prop_rig("summon_circle", parts,
                  {{"root", "", 0, 0},
                   {"main", "root", 0, 0},
                   {"ring", "main", 0, 0},
                   {"pillar", "main", 0, 0},
                   {"star_l", "main", 0, 0},
                   {"star_r", "main", 0, 0}},
                  {"unit_show"}, anims);
}

generated generate_skill_orb() {
  // A white orb with an ink outline and a halo ring, tinted by the creature
  // type at run time: the skeletal skill objects and the buff marks.
  std::vector<part> parts;
  // The glow is attached to the orb's bone, so it pulses together with the core.
  parts.push_back(make_part("glow", 96, 96, soft_glow("og", 96, "#FFFFFF", "#FFFFFF"), "orb", 0, 0));
  // Both circles use the same radius and dash pattern, so the white dashes lie exactly on the ink
  // ones and keep a border of 1.25 px on each side.
  parts.push_back(make_part("halo", 84, 84,
                            "<circle cx=\"42\" cy=\"42\" r=\"36\" fill=\"none\" stroke=\"" + std::string(k_ink) +
                                "\" stroke-width=\"6\" stroke-dasharray=\"30 14\" opacity=\"0.55\"/><circle cx=\"42\" "
                                "cy=\"42\" r=\"36\" fill=\"none\" stroke=\"#FFFFFF\" stroke-width=\"3.5\" "
                                "stroke-dasharray=\"30 14\"/>",
                            "halo", 0, 0));
  parts.push_back(make_part("core", 50, 50,
                            "<circle cx=\"25\" cy=\"25\" r=\"22\" fill=\"#FFFFFF\"" + stroke(3) +
                                "/><circle cx=\"27\" cy=\"28\" r=\"14\" fill=\"#000000\" opacity=\"0.12\"/><ellipse "
                                "cx=\"18\" cy=\"16\" rx=\"7\" ry=\"4\" fill=\"#FFFFFF\" transform=\"rotate(-30 18 "
                                "16)\"/>",
                            "orb", 0, 0));
  // Sits on a bone 40 px out from "spin". Turning "spin" carries the spark around the orb in a
  // circle.
  parts.push_back(make_part("spark", 30, 30,
                            "<path d=\"M15 1 L17 12 L29 15 L17 18 L15 29 L13 18 L1 15 L13 12 Z\" fill=\"#FFFFFF\" "
                            "stroke=\"" + std::string(k_ink) + "\" stroke-width=\"1.5\" stroke-linejoin=\"round\"/>",
                            "spark", 0, 0));
  ojson anims = ojson::object();
  {
    anim_builder a;
    a.rotate("halo", {{0, 0}, {0.6, -180}});
    a.scale("orb", {{0, 1, 1}, {0.3, 1.12, 1.12}, {0.6, 1, 1}});
    // A full turn in one cycle ends where it began, so the spark circles without a jump.
    a.rotate("spin", {{0, 0}, {0.6, 360}});
    anims["idle"] = a.done(0.6);
  }
  {
    anim_builder a;
    a.rotate("halo", {{0, 0}, {1.2, -120}});
    a.move("main", {{0, 0, 0}, {0.6, 0, 0.12}, {1.2, 0, 0}});
    // The same orb at 0.7 to 0.8 of its size, slower and floating, so it reads as a quiet mark and
    // not as a shot.
    a.scale("orb", {{0, 0.7, 0.7}, {0.6, 0.8, 0.8}, {1.2, 0.7, 0.7}});
    a.rotate("spin", {{0, 0}, {1.2, 360}});
    // Pulses between about half (80 is 128 of 255) and full opacity, in time with the growing orb.
    a.color("glow", {{0, "ffffff80"}, {0.6, "ffffffff"}, {1.2, "ffffff80"}});
    anims["status"] = a.done(1.2);
  }
  return prop_rig("skill_orb", parts,
                  {{"root", "", 0, 0},
                   {"main", "root", 0, 0},
                   {"orb", "main", 0, 0},
                   {"halo", "main", 0, 0},
                   {"spin", "main", 0, 0},
                   {"spark", "spin", 40, 0}},
                  {}, anims);
}

// Runs the whole bake for one checked definition. The plan is built once and then only read, so
// sprites, rig, icon and figure agree on sizes and names.
generated generate(const definition& d) {
  const plan pl = build(d);
  generated g;
  // Variants outside the setup pose are included, since the animations switch to them and need
  // their sprites in the atlas.
  for (const part& p : pl.parts) g.parts.push_back({d.name + "_" + p.key, doc(p.w, p.h, p.body)});
  g.rig = build_rig(d, pl);
  g.icon_svg = build_icon(d, pl, 96);
  g.figure_svg = figure_svg(pl);
  return g;
}

}  // namespace bake::creature
