// The trainers: chibi persons with a big head, one-piece limbs on shoulder
// and hip bones, an outfit, hair and a hat of their own, and the motions the
// battle, its entrance, the capture and the talks play.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "scripts/bake/creature/creature.h"
#include "scripts/bake/creature/rig_common.h"

namespace bake::creature {
namespace {

using namespace rig;

// --- colours ------------------------------------------------------------------

int hex_digit(char c) {
  // Works only on characters already known to be hex, since the last line takes whatever is left
  // as A-F. parse_person checks the palette with isxdigit, which lets both cases through, hence
  // the two letter ranges.
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return c - 'A' + 10;
}

// `c` moved towards `to` by t (0..1), both "#rrggbb".
std::string mix(const std::string& c, const std::string& to, double t) {
  // Reads characters 1 to 6 of both strings without a length check, so both must be full
  // seven-character colours. The three channels are blended separately, and the result is in upper
  // case whatever the input was.
  std::string out = "#";
  static const char* digits = "0123456789ABCDEF";
  for (int i = 0; i < 3; ++i) {
    const int a = hex_digit(c[1 + 2 * i]) * 16 + hex_digit(c[2 + 2 * i]);
    const int b = hex_digit(to[1 + 2 * i]) * 16 + hex_digit(to[2 + 2 * i]);
    // With t in 0..1 the value stays between a and b, so v is 0..255 and both digit lookups stay
    // inside the table. Example: light("#FF0000") leaves red at 255 and moves green from 0 by 255
    // * 0.45 = 114.75, rounded to 115, which gives "#FF7373".
    const int v = static_cast<int>(std::lround(a + (b - a) * t));
    out += digits[v / 16];
    out += digits[v % 16];
  }
  return out;
}
// Goes 30 percent of the way to the ink colour. The sketches use it for the limbs on the far side,
// which sets them behind the near ones, and for details such as folds, belts and brows.
std::string shade(const std::string& c) { return mix(c, k_ink, 0.3); }
std::string light(const std::string& c) { return mix(c, "#FFFFFF", 0.45); }

// --- drawing in bone space ----------------------------------------------------

// A part drawn in its bone's space (x right, y up, px); the canvas is the
// bounds plus nothing else, so the sprite sits exactly where it was drawn.
struct sketch {
  // The lower left and upper right corner in bone space, in px. Adding a shape never grows them,
  // so a sketch function must set them first, with room for the widest shape and half its stroke;
  // what lies outside falls off the canvas. The body collects SVG elements in paint order, later
  // ones on top.
  double x0, y0, x1, y1;
  std::string body;
  // Turns a bone-space point into canvas coordinates: x counts from the left edge, y from the top
  // edge downwards. For a kid's leg at size 1 the corners are x0 = -16 and y1 = 10, so the joint
  // at (0, 0) lands on canvas point 16 10. Path letters followed by p() must be the absolute,
  // upper-case ones.
  std::string p(double x, double y) const { return n(x - x0) + " " + n(y1 - y); }
  std::string X(double x) const { return n(x - x0); }
  std::string Y(double y) const { return n(y1 - y); }
  void ellipse(double cx, double cy, double rx, double ry, const std::string& fill, double sw = 3,
               const std::string& extra = "") {
    // A stroke width of 0 leaves the outline out altogether, which is how highlights and blush are
    // drawn. The extra text goes inside the tag, so it has to start with a space.
    body += "<ellipse cx=\"" + X(cx) + "\" cy=\"" + Y(cy) + "\" rx=\"" + n(rx) + "\" ry=\"" + n(ry) + "\" fill=\"" +
            fill + "\"" + (sw > 0 ? stroke(sw) : std::string()) + extra + "/>";
  }
  void path(const std::string& d, const std::string& fill, double sw = 3, const std::string& extra = "") {
    body += "<path d=\"" + d + "\" fill=\"" + fill + "\"" + (sw > 0 ? stroke(sw) : std::string()) + extra + "/>";
  }
  void line(const std::string& d, const std::string& color, double sw, const std::string& extra = "") {
    body += "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + color + "\" stroke-width=\"" + n(sw) +
            "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"" + extra + "/>";
  }
  // A rounded rectangle from (xa, ya) to (xb, yb), corner radius r.
  void rect(double xa, double ya, double xb, double yb, double r, const std::string& fill, double sw = 3) {
    // The two points may be any opposite corners. SVG wants the upper left one plus a size, and
    // since y points up here the upper edge is the larger y, hence min for x but max for y.
    body += "<rect x=\"" + X(std::min(xa, xb)) + "\" y=\"" + Y(std::max(ya, yb)) + "\" width=\"" +
            n(std::fabs(xb - xa)) + "\" height=\"" + n(std::fabs(yb - ya)) + "\" rx=\"" + n(r) + "\" fill=\"" + fill +
            "\"" + (sw > 0 ? stroke(sw) : std::string()) + "/>";
  }
};

// Turns a finished sketch into a part centred on its canvas. Parts that replace one another, such
// as the eye moods, are given a common slot name and setup = false for all but one; with no slot
// name, person_rig uses the key as the slot.
part to_part(const std::string& key, const std::string& bone, const sketch& s, bool setup = true,
             const std::string& slot = "") {
  part q;
  q.key = key;
  q.bone = bone;
  // The canvas is rounded up to whole px while the left edge x0 and the top edge y1 stay put, so
  // the added fraction lies at the right and the bottom. The centre must come from the rounded
  // size, or the drawing would shift against its bone. A kid's leg of 44 by 68 px from (-16, 10)
  // gets its centre at (6, -24).
  q.w = std::ceil(s.x1 - s.x0);
  q.h = std::ceil(s.y1 - s.y0);
  q.x = s.x0 + q.w / 2;
  q.y = s.y1 - q.h / 2;
  q.body = s.body;
  q.in_setup = setup;
  q.slot = slot;
  return q;
}

// --- proportions ---------------------------------------------------------------

struct build_dims {
  // Lengths in px after scaling. The head is a radius, the widths are full widths, and leg is the
  // distance from the hip bone down to the ground, because build_person sets the hip at that
  // height and leg_sketch puts the sole at -leg.
  double leg, leg_w, torso, shoulder, head, arm, arm_w, neck;
};

// The two base builds hold the values for size 1. A kid has the larger head (46 against 40) on
// much shorter legs (54 against 84), which makes the chibi look. Size scales every length alike:
// an adult at 1.2 has legs of 100.8 px. Stroke widths in the sketches are fixed px and don't grow
// with it.
build_dims dims_of(const person_definition& d) {
  build_dims b = d.build == "adult" ? build_dims{84, 26, 84, 76, 40, 72, 24, 6} : build_dims{54, 20, 58, 54, 46, 48, 17, 4};
  const double s = d.size;
  return {b.leg * s, b.leg_w * s, b.torso * s, b.shoulder * s, b.head * s, b.arm * s, b.arm_w * s, b.neck * s};
}

// --- the parts ------------------------------------------------------------------

sketch leg_sketch(const person_definition& d, const build_dims& b, bool far) {
  const person_palette& c = d.colors;
  // The origin is the hip joint and the sole lies at y = -L, so the whole leg turns about the hip
  // as one piece. The far leg has the same outline as the near one and differs only in its shaded
  // colours.
  const double lw = b.leg_w, L = b.leg, shoe_h = lw * 0.75;
  sketch s{-lw / 2 - 6, -L - 4, lw / 2 + lw * 0.7 + 4, 10, ""};
  const std::string bottom = far ? shade(c.bottom) : c.bottom;
  const std::string skin = far ? shade(c.skin) : c.skin;
  const std::string shoes = far ? shade(c.shoes) : c.shoes;
  if (d.bottom == "shorts") {
    // The skin goes down first and the shorts over it, and the two overlap so that no gap shows.
    // With L = 54 the skin reaches up to -20.5 and the shorts down to -25.9. The cloth ends 6 px
    // above the joint, where the torso, painted later, covers it while the leg swings.
    s.rect(-lw * 0.38, -L + shoe_h - 3, lw * 0.38, -L * 0.38, lw * 0.38, skin);
    s.rect(-lw / 2, -L * 0.48, lw / 2, 6, lw * 0.3, bottom);
  } else {
    // Long cloth for leggings, pants and greaves. It runs 3 px below the top of the shoe, which is
    // painted afterwards and hides the seam. Pants match neither test below and stay plain.
    s.rect(-lw / 2, -L + shoe_h - 3, lw / 2, 6, lw * 0.45, bottom);
    if (d.bottom == "greaves") {
      s.rect(-lw / 2 - 2, -L + shoe_h, lw / 2 + 2, -L * 0.42, lw * 0.25, far ? shade(c.trim) : c.trim);
      s.line("M" + s.p(-lw / 2, -L * 0.5) + " L" + s.p(lw / 2, -L * 0.5), far ? shade(c.accent) : c.accent, 3.5);
    } else if (d.bottom == "leggings") {
      s.line("M" + s.p(-lw * 0.1, -L * 0.15) + " L" + s.p(-lw * 0.1, -L + shoe_h), light(bottom), 2.5, " opacity=\"0.7\"");
    }
  }
  // The shoe, its toe forward.
  const double toe = lw / 2 + lw * 0.7;
  // Goes round the shoe from the heel, over the instep and the toe, and back along the flat sole
  // at -L. The toe reaches 0.7 leg widths past the front of the leg, and the right bound of the
  // sketch is that same length plus 4 px, so change the two together.
  s.path("M" + s.p(-lw / 2 - 2, -L + 2) + " Q" + s.p(-lw / 2 - 3, -L + shoe_h + 3) + " " + s.p(0, -L + shoe_h) + " L" +
             s.p(lw * 0.4, -L + shoe_h - 1) + " Q" + s.p(toe, -L + shoe_h * 0.8) + " " + s.p(toe, -L + 3) + " Q" +
             s.p(toe, -L) + " " + s.p(toe - 4, -L) + " L" + s.p(-lw / 2, -L) + " Z",
         shoes);
  if (d.bottom != "greaves")
    s.line("M" + s.p(-lw / 2 + 1, -L + 3.5) + " L" + s.p(toe - 3, -L + 3.5), "#FFFFFF", 2.5, " opacity=\"0.8\"");
  return s;
}

// The origin is the shoulder and the hand's centre lies at y = -A, the very spot where
// build_person puts the hand bones. A change to the hand's place must be made in both, or the
// capsule and the key would float beside the fist.
sketch arm_sketch(const person_definition& d, const build_dims& b, bool far) {
  const person_palette& c = d.colors;
  const double aw = b.arm_w, A = b.arm;
  const bool armor = d.top == "armor";
  // Armour needs a wider and taller canvas, since the pauldron's control points reach 10 px past
  // the sleeve on either side and 0.9 arm widths above the shoulder. The other outfits need just
  // the small margin.
  sketch s{-aw / 2 - (armor ? 12 : 5), -A - aw * 0.75, aw / 2 + (armor ? 12 : 5), armor ? aw * 0.9 + 4 : 10, ""};
  const std::string top = far ? shade(c.top) : c.top;
  const std::string skin = far ? shade(c.skin) : c.skin;
  const std::string hand = armor ? (far ? shade(c.trim) : c.trim) : skin;
  if (d.top == "vest") {
    // A bare arm with a band in the accent colour above the hand. The dress below also shows skin,
    // but under a short flared sleeve; jacket and armour share the last branch, a long sleeve with
    // a cuff line.
    s.rect(-aw * 0.42, -A + 4, aw * 0.42, 6, aw * 0.42, skin);
    s.rect(-aw * 0.45, -A + aw * 0.2, aw * 0.45, -A + aw * 0.75, aw * 0.2, far ? shade(c.accent) : c.accent, 2.5);
  } else if (d.top == "dress") {
    s.rect(-aw * 0.4, -A + 4, aw * 0.4, -A * 0.3, aw * 0.4, skin);
    s.path("M" + s.p(-aw / 2 - 2, 6) + " L" + s.p(-aw / 2 - 3, -A * 0.42) + " Q" + s.p(0, -A * 0.52) + " " +
               s.p(aw / 2 + 3, -A * 0.42) + " L" + s.p(aw / 2 + 2, 6) + " Z",
           top);
  } else {
    s.rect(-aw / 2, -A + aw * 0.35, aw / 2, 6, aw * 0.45, top);
    s.line("M" + s.p(-aw / 2 + 1.5, -A + aw * 0.55) + " L" + s.p(aw / 2 - 1.5, -A + aw * 0.55),
           far ? shade(c.trim) : c.trim, 3);
  }
  // Painted after the sleeve so that the hand covers its open end. With armour it takes the trim
  // colour and reads as a gauntlet.
  s.ellipse(0, -A, aw * 0.55, aw * 0.55, hand);
  if (armor) {
    // A rounded pauldron over the shoulder, with a gold rim.
    s.path("M" + s.p(-aw / 2 - 9, -aw * 0.3) + " Q" + s.p(-aw / 2 - 10, aw * 0.9) + " " + s.p(0, aw * 0.9) + " Q" +
               s.p(aw / 2 + 10, aw * 0.9) + " " + s.p(aw / 2 + 9, -aw * 0.3) + " Q" + s.p(0, -aw * 0.05) + " " +
               s.p(-aw / 2 - 9, -aw * 0.3) + " Z",
           far ? shade(c.trim) : c.trim);
    s.line("M" + s.p(-aw / 2 - 7, -aw * 0.18) + " Q" + s.p(0, aw * 0.06) + " " + s.p(aw / 2 + 7, -aw * 0.18),
           far ? shade(c.accent) : c.accent, 3);
    s.ellipse(-aw * 0.2, aw * 0.55, aw * 0.28, aw * 0.12, "#FFFFFF", 0, " opacity=\"0.35\"");
  }
  return s;
}

sketch torso_sketch(const person_definition& d, const build_dims& b) {
  const person_palette& c = d.colors;
  const double W = b.shoulder, T = b.torso;
  // The origin is the hip, so a negative hem hangs down over the legs: 0.42 of the leg length for
  // a dress, 0.3 for the tabard under the armour. The torso is painted after both legs, which lets
  // the skirt cover their upper ends.
  const double hem = d.top == "dress" ? -b.leg * 0.42 : d.top == "armor" ? -b.leg * 0.3 : -4;
  sketch s{-W / 2 - 14, hem - 4, W / 2 + 14, T + 8, ""};
  if (d.top == "dress") {
    s.path("M" + s.p(-W / 2 + 5, T - 6) + " Q" + s.p(-W / 2 + 2, T * 0.5) + " " + s.p(-W / 2 - 10, hem) + " Q" +
               s.p(0, hem - 6) + " " + s.p(W / 2 + 10, hem) + " Q" + s.p(W / 2 - 2, T * 0.5) + " " +
               s.p(W / 2 - 5, T - 6) + " Q" + s.p(0, T + 4) + " " + s.p(-W / 2 + 5, T - 6) + " Z",
           c.top);
    // Pleats, a sash and a white collar with a bow.
    for (double k : {-0.28, 0.0, 0.28})
      s.line("M" + s.p(W * k, T * 0.25) + " L" + s.p(W * k * 1.4, hem + 4), shade(c.top), 2.5, " opacity=\"0.6\"");
    // The sash goes over the pleats, hiding where they start: they begin at a quarter of the
    // torso's height and the sash covers 0.28 to 0.42 of it, so just a short piece shows above the
    // skirt.
    s.rect(-W / 2 + 1, T * 0.28, W / 2 - 1, T * 0.42, 4, c.trim, 2.5);
    s.path("M" + s.p(-W * 0.3, T - 2) + " Q" + s.p(0, T - 14) + " " + s.p(W * 0.32, T - 2) + " Q" + s.p(0, T + 3) + " " +
               s.p(-W * 0.3, T - 2) + " Z",
           "#FFFFFF", 2.5);
    // The lower-case l steps are relative and bypass p(), so they follow the canvas, where a
    // positive y goes down. From the knot the left half goes 9 left and 6 down, then 12 up, and
    // closes into a triangle; the right half mirrors it. These steps are fixed px and keep their
    // size on a larger trainer.
    s.path("M" + s.p(W * 0.08, T - 8) + " l-9 6 l0 -12 Z M" + s.p(W * 0.08, T - 8) + " l9 6 l0 -12 Z", c.accent, 2.2);
  } else if (d.top == "armor") {
    // A broad breastplate over a tabard, a gold rim and a keyhole.
    s.rect(-W * 0.22, hem, W * 0.22, T * 0.3, 4, shade(c.accent), 3);
    // The breastplate is widest near the top, 4 px past the shoulder width on both sides, and
    // narrows to the waist. It is painted over the upper end of the tabard, which reaches to 0.3
    // of the torso's height, and the belt at the end covers its lower edge.
    s.path("M" + s.p(-W / 2 + 2, 4) + " L" + s.p(-W / 2 - 4, T - 16) + " Q" + s.p(-W / 2 - 2, T + 2) + " " +
               s.p(-W / 2 + 16, T) + " L" + s.p(W / 2 - 16, T) + " Q" + s.p(W / 2 + 2, T + 2) + " " +
               s.p(W / 2 + 4, T - 16) + " L" + s.p(W / 2 - 2, 4) + " Q" + s.p(0, -4) + " " + s.p(-W / 2 + 2, 4) + " Z",
           c.top);
    s.line("M" + s.p(-W / 2 + 3, 7) + " Q" + s.p(0, -1) + " " + s.p(W / 2 - 3, 7), c.accent, 4);
    s.line("M" + s.p(0, T - 4) + " L" + s.p(0, 10), shade(c.top), 3, " opacity=\"0.6\"");
    s.ellipse(W * 0.14, T * 0.58, W * 0.09, W * 0.09, c.accent, 2.5);
    s.path("M" + s.p(W * 0.14, T * 0.56) + " l-3.5 -9 l7 0 Z", k_ink, 0);
    s.ellipse(-W * 0.22, T * 0.78, W * 0.16, T * 0.07, "#FFFFFF", 0, " opacity=\"0.3\"");
    s.rect(-W / 2 + 2, 2, W / 2 - 2, 12, 4, c.bottom, 2.5);
  } else {
    const bool vest = d.top == "vest";
    // For a vest the full torso shape is the shirt, so it takes the trim colour and the two panels
    // on top take the colour of the top. For a jacket the same shape is the jacket itself and the
    // shirt is a stripe painted over it.
    const std::string body = vest ? c.trim : c.top;
    s.path("M" + s.p(-W / 2 + 4, 2) + " L" + s.p(-W / 2, T - 12) + " Q" + s.p(-W / 2, T) + " " + s.p(-W / 2 + 12, T) +
               " L" + s.p(W / 2 - 12, T) + " Q" + s.p(W / 2, T) + " " + s.p(W / 2, T - 12) + " L" + s.p(W / 2 - 4, 2) +
               " Q" + s.p(0, -3) + " " + s.p(-W / 2 + 4, 2) + " Z",
           body);
    if (vest) {
      // Two vest panels over the shirt, a belt with a buckle.
      s.path("M" + s.p(-W / 2 + 4, 8) + " L" + s.p(-W / 2 + 1, T - 12) + " Q" + s.p(-W / 2 + 1, T - 1) + " " +
                 s.p(-W / 2 + 12, T - 1) + " L" + s.p(W * 0.05, T - 1) + " L" + s.p(-W * 0.05, 8) + " Z",
             c.top, 2.5);
      s.path("M" + s.p(W / 2 - 4, 8) + " L" + s.p(W / 2 - 1, T - 12) + " Q" + s.p(W / 2 - 1, T - 1) + " " +
                 s.p(W / 2 - 9, T - 1) + " L" + s.p(W * 0.3, T - 1) + " L" + s.p(W * 0.22, 8) + " Z",
             c.top, 2.5);
      s.rect(-W / 2 + 3, 1, W / 2 - 3, 9, 3, shade(c.bottom), 2.5);
      // The buckle sits right of the middle, in the gap between the panels, because the figure is
      // seen turned towards +x. The shirt stripe, the zip and the armour's keyhole are moved the
      // same way.
      s.rect(W * 0.05, 0, W * 0.2, 10, 2, c.accent, 2);
    } else {
      // An open jacket: a shirt stripe at the front, the zip, a collar and
      // the capsule badge.
      s.path("M" + s.p(W * 0.06, 1) + " L" + s.p(W * 0.1, T - 2) + " L" + s.p(W * 0.3, T - 2) + " L" + s.p(W * 0.26, 1) +
                 " Z",
             c.trim, 2.5);
      s.line("M" + s.p(W * 0.2, 4) + " L" + s.p(W * 0.22, T - 8), shade(c.trim), 2, " opacity=\"0.6\"");
      s.path("M" + s.p(-W * 0.22, T - 1) + " L" + s.p(W * 0.08, T - 11) + " L" + s.p(W * 0.06, T + 2) + " Z",
             shade(c.top), 2.5);
      s.rect(-W / 2 + 2, 1, W / 2 - 2, 8, 3, shade(c.top), 2.5);
      const double bx = -W * 0.2, by = T * 0.6, br = W * 0.09;
      s.ellipse(bx, by, br, br, "#FFFFFF", 2.2);
      // An arc from the left to the right end of the badge with sweep flag 1, which in SVG runs
      // clockwise on the screen and so passes over the top. It colours the upper half and leaves
      // the lower half white.
      s.path("M" + s.p(bx - br, by) + " A" + n(br) + " " + n(br) + " 0 0 1 " + s.p(bx + br, by) + " Z", c.accent, 2.2);
    }
    s.ellipse(-W * 0.24, T * 0.78, W * 0.14, T * 0.07, "#FFFFFF", 0, " opacity=\"0.3\"");
  }
  return s;
}

// The head's centre above the head bone.
double head_cy(const build_dims& b) { return b.head * 0.9; }

// The origin is the head bone at the neck, and the face looks towards +x: the ear is behind the
// centre at -0.42 R and the cheeks are at 0.08 R and 0.72 R. Eyes, mouth, hair and hat aren't
// drawn here; they are parts of their own on the same bone, so that the face can change.
sketch head_sketch(const person_definition& d, const build_dims& b) {
  const person_palette& c = d.colors;
  const double R = b.head, cy = head_cy(b);
  sketch s{-R - 8, -6, R + 8, cy + R + 6, ""};
  // Neck, face, ear, blush.
  s.rect(-R * 0.2, -4, R * 0.22, cy - R * 0.6, R * 0.15, shade(c.skin), 2.5);
  // Must follow the neck, whose upper end reaches into the face and is hidden by it. The face is
  // slightly flat, 0.93 R high against R wide, and build_person uses the same 0.93 to work out the
  // trainer's height.
  s.ellipse(0, cy, R, R * 0.93, c.skin);
  s.ellipse(-R * 0.42, cy - R * 0.14, R * 0.13, R * 0.18, c.skin, 2.5);
  s.ellipse(-R * 0.42, cy - R * 0.14, R * 0.06, R * 0.09, shade(c.skin), 0, " opacity=\"0.6\"");
  if (!d.beard) {
    s.ellipse(R * 0.72, cy - R * 0.34, R * 0.12, R * 0.07, "#FF8A7A", 0, " opacity=\"0.55\"");
    s.ellipse(R * 0.08, cy - R * 0.36, R * 0.11, R * 0.07, "#FF8A7A", 0, " opacity=\"0.45\"");
  } else {
    // A full beard round the chin.
    s.path("M" + s.p(-R * 0.45, cy - R * 0.2) + " Q" + s.p(-R * 0.5, cy - R * 1.15) + " " + s.p(R * 0.3, cy - R * 1.12) +
               " Q" + s.p(R * 0.95, cy - R * 0.95) + " " + s.p(R * 0.98, cy - R * 0.22) + " Q" +
               s.p(R * 0.6, cy - R * 0.55) + " " + s.p(R * 0.3, cy - R * 0.5) + " Q" + s.p(-R * 0.1, cy - R * 0.55) +
               " " + s.p(-R * 0.45, cy - R * 0.2) + " Z",
           c.hair);
    s.line("M" + s.p(R * 0.1, cy - R * 0.8) + " Q" + s.p(R * 0.35, cy - R * 0.9) + " " + s.p(R * 0.6, cy - R * 0.78),
           shade(c.hair), 2.5);
  }
  // A highlight tilted about its own centre. The transform is read in canvas coordinates, so the
  // centre goes through X() and Y() like the ellipse itself; bone coordinates would swing it away
  // from the head.
  s.ellipse(-R * 0.35, cy + R * 0.45, R * 0.28, R * 0.13, "#FFFFFF", 0,
            " opacity=\"0.35\" transform=\"rotate(-25 " + s.X(-R * 0.35) + " " + s.Y(cy + R * 0.45) + ")\"");
  return s;
}

// Both eyes (the near one at +x is larger) and the brows, for one mood.
sketch eyes_sketch(const person_definition& d, const build_dims& b, const std::string& mood) {
  const person_palette& c = d.colors;
  const double R = b.head, cy = head_cy(b) - R * 0.04;
  // Small details are given in px for a head radius of 46, a kid's at size 1, and k scales them.
  // An adult at size 1 has R = 40, so k is about 0.87 and a 6 px gap becomes 5.2 px.
  const double k = R / 46.0;
  sketch s{-R * 0.3, cy - R * 0.35, R + 4, cy + R * 0.45, ""};
  const double xs[2] = {R * 0.12, R * 0.6};
  if (d.eyes == "visor") {
    // A dark visor band with glowing slits.
    s.path("M" + s.p(-R * 0.25, cy + R * 0.2) + " L" + s.p(R * 0.98, cy + R * 0.24) + " L" + s.p(R * 0.96, cy - R * 0.2) +
               " L" + s.p(-R * 0.25, cy - R * 0.22) + " Z",
           "#2B2440");
    // On a visor the mood shows through the slits. Sad has a colour of its own and level slits,
    // angry changes both colour and tilt, and closed and happy become thin lines in the pale
    // colour of the open state.
    const std::string glow = mood == "sad" ? "#E8A93A" : mood == "angry" ? "#FF5A3A" : "#FFE58A";
    for (int i = 0; i < 2; ++i) {
      const double x = xs[i], w = (i ? 10 : 8) * k;
      if (mood == "closed" || mood == "happy") {
        s.line("M" + s.p(x - w, cy) + " L" + s.p(x + w, cy + (mood == "happy" ? 2 : 0)), glow, 2.5);
        continue;
      }
      // The sign flips between the two slits so that both fall towards the middle of the face. For
      // the first the tilt is +3.5 k, which raises its left, outer end and lowers its right one;
      // for the second it is -3.5 k, which lowers the left, inner end.
      const double tilt = mood == "angry" ? (i ? -3.5 : 3.5) * k : 0;
      s.path("M" + s.p(x - w, cy + 2.5 * k + tilt) + " L" + s.p(x + w, cy + 2.5 * k - tilt) + " L" +
                 s.p(x + w, cy - 2.5 * k - tilt) + " L" + s.p(x - w, cy - 2.5 * k + tilt) + " Z",
             glow, 0);
      s.ellipse(x, cy, w * 1.5, 6 * k, glow, 0, " opacity=\"0.3\"");
    }
    // Leaves before the brows, which would otherwise be painted on top of the visor.
    return s;
  }
  // Half width and half height of the near eye. Round is the fallback, 5.5 by 8 px at k = 1; the
  // far eye is 0.85 of that, so about 4.7 by 6.8.
  const double ew = (d.eyes == "bright" ? 6.5 : d.eyes == "sharp" ? 5 : 5.5) * k;
  const double eh = (d.eyes == "bright" ? 9 : d.eyes == "sharp" ? 6.5 : 8) * k;
  for (int i = 0; i < 2; ++i) {
    const double x = xs[i], sc = i ? 1.0 : 0.85;
    const double w = ew * sc, h = eh * sc;
    if (mood == "closed") {
      // A quadratic curve gets half way to its control point. With y up, a control point below the
      // ends makes the lid sag when closed, and one above them makes the happy arch. The sad eye
      // fills the sagging shape and so has a flat upper edge.
      s.line("M" + s.p(x - w, cy) + " Q" + s.p(x, cy - h * 0.5) + " " + s.p(x + w, cy), k_ink, 2.8);
    } else if (mood == "happy") {
      s.line("M" + s.p(x - w, cy - h * 0.2) + " Q" + s.p(x, cy + h * 0.9) + " " + s.p(x + w, cy - h * 0.2), k_ink, 3);
    } else if (mood == "sad") {
      s.path("M" + s.p(x - w, cy) + " Q" + s.p(x, cy - h * 1.1) + " " + s.p(x + w, cy) + " Z", k_ink, 0);
    } else {
      // Taken for both open and angry, which have the same eyes; the brows below make the
      // difference.
      s.ellipse(x, cy, w, h, k_ink, 0);
      s.ellipse(x + w * 0.3, cy + h * 0.35, w * 0.38, w * 0.38, "#FFFFFF", 0);
      if (d.eyes == "bright") s.ellipse(x - w * 0.3, cy - h * 0.4, w * 0.2, w * 0.2, "#FFFFFF", 0);
      if (d.eyes == "bright")
        s.line("M" + s.p(x + w * 0.6, cy + h * 0.8) + " l" + n(4 * k) + " " + n(-3 * k), k_ink, 2.5);
      if (d.eyes == "sharp")
        s.line("M" + s.p(x - w * 1.2, cy + h * 0.85) + " L" + s.p(x + w * 1.2, cy + h * 0.7), k_ink, 3);
    }
    // Brows: level, slanting up inwards when sad, down inwards when angry.
    const double by = cy + h + 6 * k;
    // Offsets of the two brow ends, positive being up. Closed, open and happy keep both at 0 and
    // get a level brow. For sad the inner end rises by 3 k while the outer one drops by 2 k; for
    // angry they are -4 k and +2 k.
    double inner = 0, outer = 0;
    if (mood == "sad") inner = 3 * k, outer = -2 * k;
    if (mood == "angry") inner = -4 * k, outer = 2 * k;
    // The inner end is the one facing the other eye: the right end for the far eye (i = 0) and the
    // left end for the near one. Taking the same side for both would tilt the brows in parallel
    // and lose the mood.
    const double xin = i ? x - w : x + w, xout = i ? x + w * 1.2 : x - w * 1.2;
    s.line("M" + s.p(xout, by + outer) + " L" + s.p(xin, by + inner), shade(c.hair), 3.2);
  }
  return s;
}

sketch mouth_sketch(const person_definition& d, const build_dims& b, const std::string& kind) {
  // The centre of the mouth, in front of the head's middle and 0.42 R below it. The bounds are a
  // small box around this point rather than the whole head, so a wider mouth needs a wider box.
  const double R = b.head, cy = head_cy(b) - R * 0.42, x = R * 0.4, k = R / 46.0;
  sketch s{x - 12 * k, cy - 9 * k, x + 12 * k, cy + 7 * k, ""};
  if (kind == "open") {
    s.path("M" + s.p(x - 7 * k, cy + 3 * k) + " Q" + s.p(x, cy + 5 * k) + " " + s.p(x + 7 * k, cy + 3 * k) + " Q" +
               s.p(x + 6 * k, cy - 7 * k) + " " + s.p(x, cy - 7 * k) + " Q" + s.p(x - 6 * k, cy - 7 * k) + " " +
               s.p(x - 7 * k, cy + 3 * k) + " Z",
           "#7A2E3E", 2.2);
    s.ellipse(x, cy - 4 * k, 3.5 * k, 2 * k, "#FF8A9A", 0);
  } else if (kind == "frown") {
    s.line("M" + s.p(x - 6 * k, cy - 3 * k) + " Q" + s.p(x, cy + 3 * k) + " " + s.p(x + 6 * k, cy - 3 * k), k_ink, 2.6);
  } else if (kind == "grin") {
    s.path("M" + s.p(x - 8 * k, cy + 2 * k) + " L" + s.p(x + 8 * k, cy + 2 * k) + " Q" + s.p(x + 6 * k, cy - 6 * k) + " " +
               s.p(x, cy - 6 * k) + " Q" + s.p(x - 6 * k, cy - 6 * k) + " " + s.p(x - 8 * k, cy + 2 * k) + " Z",
           "#FFFFFF", 2.2);
  } else if (d.beard) {
    // What is left here is the smile. With a beard it becomes a nearly straight line, falling by 1
    // k towards the front; without one it is a curve that sags in the middle.
    s.line("M" + s.p(x - 6 * k, cy) + " L" + s.p(x + 6 * k, cy - 1 * k), k_ink, 2.6);
  } else {
    s.line("M" + s.p(x - 6 * k, cy + 1 * k) + " Q" + s.p(x, cy - 5 * k) + " " + s.p(x + 6 * k, cy + 1 * k), k_ink, 2.6);
  }
  return s;
}

sketch hair_back_sketch(const person_definition& d, const build_dims& b) {
  const person_palette& c = d.colors;
  const double R = b.head, cy = head_cy(b);
  // Reaches far behind the head and little in front of it. This part is painted before the torso
  // and the head, so the roots of the hair, drawn well inside the face's outline, are hidden by
  // the head.
  sketch s{-R * 1.7, cy - R * 1.45, R * 0.6, cy + R * 1.1, ""};
  if (d.hair == "ponytail") {
    // A tail falling from the back of the head, with a tie.
    s.path("M" + s.p(-R * 0.55, cy + R * 0.55) + " C" + s.p(-R * 1.55, cy + R * 0.6) + " " + s.p(-R * 1.6, cy - R * 0.6) +
               " " + s.p(-R * 1.1, cy - R * 1.35) + " C" + s.p(-R * 1.1, cy - R * 0.7) + " " + s.p(-R * 0.75, cy - R * 0.2) +
               " " + s.p(-R * 0.4, cy + R * 0.1) + " Z",
           c.hair);
    s.line("M" + s.p(-R * 1.05, cy + R * 0.25) + " Q" + s.p(-R * 1.3, cy - R * 0.4) + " " + s.p(-R * 1.15, cy - R * 1.0),
           light(c.hair), 3, " opacity=\"0.6\"");
    s.ellipse(-R * 0.72, cy + R * 0.52, R * 0.16, R * 0.13, c.accent, 2.5);
  } else if (d.hair == "spiky" || d.hair == "messy") {
    // Messy hair uses the outline of the spiky one with its three tips pushed further back by 0.2
    // R, so the longest goes from 1.35 R to 1.55 R behind the centre, still inside the bound of
    // 1.7 R.
    const double lean = d.hair == "messy" ? 0.2 : 0.0;
    s.path("M" + s.p(-R * 0.4, cy + R * 0.85) + " L" + s.p(-R * (1.25 + lean), cy + R * 0.65) + " L" +
               s.p(-R * 0.85, cy + R * 0.3) + " L" + s.p(-R * (1.35 + lean), cy + R * 0.05) + " L" +
               s.p(-R * 0.85, cy - R * 0.2) + " L" + s.p(-R * (1.1 + lean), cy - R * 0.55) + " L" +
               s.p(-R * 0.5, cy - R * 0.45) + " Z",
           shade(c.hair));
  }
  return s;
}

sketch hair_front_sketch(const person_definition& d, const build_dims& b) {
  const person_palette& c = d.colors;
  const double R = b.head, cy = head_cy(b);
  sketch s{-R * 1.15, cy - R * 0.4, R * 1.2, cy + R * 1.5, ""};
  // This test has to come before the plain spiky one. The full crown has points up to 1.42 R above
  // the centre, while the cap's dome ends at 1.22 R or below, so the spikes would stick out
  // through it.
  if (d.hair == "spiky" && d.hat == "cap") {
    // Under a cap only the bangs show, in points over the forehead, and a
    // sideburn before the ear.
    s.path("M" + s.p(-R * 0.95, cy + R * 0.42) + " L" + s.p(-R * 0.9, cy + R * 0.05) + " L" + s.p(-R * 0.62, cy + R * 0.28) +
               " L" + s.p(-R * 0.45, cy - R * 0.08) + " L" + s.p(-R * 0.3, cy + R * 0.3) + " L" + s.p(R * 0.05, cy + R * 0.12) +
               " L" + s.p(R * 0.12, cy + R * 0.34) + " L" + s.p(R * 0.45, cy + R * 0.18) + " L" + s.p(R * 0.5, cy + R * 0.36) +
               " L" + s.p(R * 0.82, cy + R * 0.3) + " L" + s.p(R * 0.95, cy + R * 0.5) + " Z",
           c.hair);
  } else if (d.hair == "spiky") {
    // A crown of spikes, bangs falling over the forehead towards the face.
    s.path("M" + s.p(-R * 0.98, cy + R * 0.05) + " L" + s.p(-R * 1.08, cy + R * 0.75) + " L" + s.p(-R * 0.7, cy + R * 0.85) +
               " L" + s.p(-R * 0.6, cy + R * 1.32) + " L" + s.p(-R * 0.2, cy + R * 1.02) + " L" + s.p(R * 0.1, cy + R * 1.42) +
               " L" + s.p(R * 0.35, cy + R * 1.0) + " L" + s.p(R * 0.8, cy + R * 1.2) + " L" + s.p(R * 0.78, cy + R * 0.78) +
               " L" + s.p(R * 1.1, cy + R * 0.5) + " L" + s.p(R * 0.85, cy + R * 0.28) + " L" + s.p(R * 0.7, cy + R * 0.35) +
               " L" + s.p(R * 0.55, cy + R * 0.12) + " L" + s.p(R * 0.38, cy + R * 0.4) + " L" + s.p(R * 0.2, cy + R * 0.18) +
               " L" + s.p(0, cy + R * 0.42) + " L" + s.p(-R * 0.4, cy + R * 0.3) + " L" + s.p(-R * 0.55, cy - R * 0.05) + " Z",
           c.hair);
    // Two separate strokes in one path: the M in the middle lifts the pen. They share the colour
    // and the opacity, so one element is enough.
    s.line("M" + s.p(-R * 0.45, cy + R * 1.0) + " L" + s.p(-R * 0.2, cy + R * 0.75) + " M" + s.p(R * 0.3, cy + R * 0.9) +
               " L" + s.p(R * 0.45, cy + R * 0.7),
           light(c.hair), 3, " opacity=\"0.6\"");
  } else if (d.hair == "ponytail") {
    // Smooth hair swept back, side bangs, a lock in front of the ear.
    s.path("M" + s.p(-R * 0.95, cy - R * 0.15) + " Q" + s.p(-R * 1.1, cy + R * 1.05) + " " + s.p(R * 0.15, cy + R * 1.05) +
               " Q" + s.p(R * 1.05, cy + R * 1.0) + " " + s.p(R * 1.02, cy + R * 0.25) + " Q" + s.p(R * 0.75, cy + R * 0.55) +
               " " + s.p(R * 0.35, cy + R * 0.5) + " Q" + s.p(R * 0.05, cy + R * 0.6) + " " + s.p(-R * 0.15, cy + R * 0.35) +
               " Q" + s.p(-R * 0.4, cy + R * 0.25) + " " + s.p(-R * 0.5, cy - R * 0.2) + " Q" + s.p(-R * 0.7, cy - R * 0.35) +
               " " + s.p(-R * 0.95, cy - R * 0.15) + " Z",
           c.hair);
    s.line("M" + s.p(-R * 0.5, cy + R * 0.85) + " Q" + s.p(0, cy + R * 0.98) + " " + s.p(R * 0.5, cy + R * 0.8),
           light(c.hair), 3, " opacity=\"0.6\"");
  } else if (d.hair == "messy") {
    // A long fringe swept over one eye, tufts standing up.
    s.path("M" + s.p(-R * 0.98, cy) + " Q" + s.p(-R * 1.1, cy + R * 0.9) + " " + s.p(-R * 0.5, cy + R * 1.1) + " L" +
               s.p(-R * 0.4, cy + R * 1.38) + " L" + s.p(-R * 0.1, cy + R * 1.08) + " L" + s.p(R * 0.25, cy + R * 1.3) + " L" +
               s.p(R * 0.4, cy + R * 1.0) + " Q" + s.p(R * 1.1, cy + R * 0.9) + " " + s.p(R * 1.12, cy + R * 0.1) + " Q" +
               s.p(R * 0.8, cy + R * 0.35) + " " + s.p(R * 0.62, cy + R * 0.02) + " Q" + s.p(R * 0.45, cy + R * 0.45) +
               " " + s.p(R * 0.05, cy + R * 0.48) + " Q" + s.p(-R * 0.3, cy + R * 0.4) + " " + s.p(-R * 0.5, cy - R * 0.05) +
               " Z",
           c.hair);
    s.line("M" + s.p(R * 0.3, cy + R * 0.75) + " Q" + s.p(R * 0.7, cy + R * 0.6) + " " + s.p(R * 0.9, cy + R * 0.2),
           light(c.hair), 3, " opacity=\"0.6\"");
  }
  return s;
}

sketch hat_sketch(const person_definition& d, const build_dims& b) {
  const person_palette& c = d.colors;
  const double R = b.head, cy = head_cy(b);
  // One canvas for all hats, sized by the extremes: the headband's tails at the back, the brim of
  // the cap at 1.6 R in front and the tower helm at the top. A new hat that goes further needs
  // wider bounds.
  sketch s{-R * 1.5, cy - R * 0.3, R * 1.65, cy + R * 2.2, ""};
  if (d.hat == "cap") {
    // A dome with a brim forward, a button and a capsule emblem.
    s.path("M" + s.p(R * 0.85, cy + R * 0.52) + " Q" + s.p(R * 1.6, cy + R * 0.52) + " " + s.p(R * 1.6, cy + R * 0.36) +
               " Q" + s.p(R * 1.2, cy + R * 0.28) + " " + s.p(R * 0.7, cy + R * 0.32) + " Z",
           shade(c.accent));
    // The dome is painted after the brim and covers its root. Its lower edge is a curve over the
    // forehead that leaves the points of the bangs visible below it.
    s.path("M" + s.p(-R * 0.98, cy + R * 0.38) + " Q" + s.p(-R * 1.0, cy + R * 1.22) + " " + s.p(0, cy + R * 1.22) + " Q" +
               s.p(R * 1.0, cy + R * 1.2) + " " + s.p(R * 0.98, cy + R * 0.45) + " Q" + s.p(0, cy + R * 0.6) + " " +
               s.p(-R * 0.98, cy + R * 0.38) + " Z",
           c.accent);
    s.ellipse(0, cy + R * 1.22, R * 0.12, R * 0.07, c.trim, 2.2);
    s.ellipse(R * 0.38, cy + R * 0.82, R * 0.18, R * 0.18, "#FFFFFF", 2.2);
    s.ellipse(-R * 0.45, cy + R * 0.98, R * 0.25, R * 0.09, "#FFFFFF", 0, " opacity=\"0.4\"");
  } else if (d.hat == "ribbon") {
    // The knot, behind and above the centre of the head. Both loops start from it in one path, and
    // the small ellipse painted last hides where they meet.
    const double x = -R * 0.35, y = cy + R * 0.95;
    s.path("M" + s.p(x, y) + " L" + s.p(x - R * 0.48, y + R * 0.3) + " L" + s.p(x - R * 0.42, y - R * 0.3) + " Z M" + s.p(x, y) +
               " L" + s.p(x + R * 0.45, y + R * 0.35) + " L" + s.p(x + R * 0.4, y - R * 0.25) + " Z",
           c.accent, 2.5);
    s.ellipse(x, y, R * 0.12, R * 0.12, shade(c.accent), 2.5);
  } else if (d.hat == "headband") {
    s.path("M" + s.p(-R * 0.98, cy + R * 0.3) + " Q" + s.p(0, cy + R * 0.62) + " " + s.p(R * 1.0, cy + R * 0.45) + " L" +
               s.p(R * 0.98, cy + R * 0.25) + " Q" + s.p(0, cy + R * 0.42) + " " + s.p(-R * 0.98, cy + R * 0.1) + " Z",
           c.accent, 2.5);
    // The loose ends, trailing behind the head to -1.45 R. They belong to the hat part and thus
    // turn rigidly with the head.
    s.path("M" + s.p(-R * 0.9, cy + R * 0.25) + " Q" + s.p(-R * 1.3, cy + R * 0.2) + " " + s.p(-R * 1.45, cy - R * 0.15) +
               " L" + s.p(-R * 1.25, cy - R * 0.2) + " Q" + s.p(-R * 1.15, cy + R * 0.05) + " " + s.p(-R * 0.88, cy + R * 0.12) +
               " Z",
           c.accent, 2.5);
  } else if (d.hat == "tower") {
    // A tower helm: a tall drum with battlements, a gold band and a rim
    // down to the visor.
    const double L = -R * 1.1, Rr = R * 1.12, base = cy - R * 0.28, top = cy + R * 1.55;
    // Goes round the drum from its lower left corner. Along the top it steps down 0.3 R twice,
    // leaving three battlements: with R = 40 they span about -44 to -26, -10 to 10 and 26 to 45.
    // The way back leaves an opening from -0.3 R to 0.75 R, up to 0.32 R above the centre, because
    // the helm is painted after the eyes and would cover them.
    s.path("M" + s.p(L, base) + " L" + s.p(L + 2, top) + " L" + s.p(L + R * 0.46, top) + " L" + s.p(L + R * 0.46, top - R * 0.3) +
               " L" + s.p(L + R * 0.86, top - R * 0.3) + " L" + s.p(L + R * 0.86, top) + " L" + s.p(Rr - R * 0.86, top) + " L" +
               s.p(Rr - R * 0.86, top - R * 0.3) + " L" + s.p(Rr - R * 0.46, top - R * 0.3) + " L" + s.p(Rr - R * 0.46, top) +
               " L" + s.p(Rr - 2, top) + " L" + s.p(Rr, base) + " Q" + s.p(R * 0.9, base - R * 0.12) + " " +
               s.p(R * 0.75, base + R * 0.05) + " L" + s.p(R * 0.75, cy + R * 0.32) + " L" + s.p(-R * 0.3, cy + R * 0.32) + " L" +
               s.p(-R * 0.3, base + R * 0.05) + " Q" + s.p(-R * 0.7, base - R * 0.12) + " " + s.p(L, base) + " Z",
           c.trim);
    s.rect(L - 2, cy + R * 0.55, Rr + 2, cy + R * 0.82, 4, c.accent, 3);
    s.ellipse(R * 0.1, cy + R * 0.68, R * 0.1, R * 0.1, "#FFFFFF", 2);
    s.line("M" + s.p(L + R * 0.25, top - R * 0.05) + " L" + s.p(L + R * 0.25, cy + R * 0.9), light(c.trim), 4,
           " opacity=\"0.6\"");
    for (double bx : {L + R * 0.65, Rr - R * 0.65})
      s.rect(bx - R * 0.08, top - R * 0.62, bx + R * 0.08, top - R * 0.4, 2, "#2B2440", 2);
  }
  return s;
}

// Draws the cape for "cape" and the scarf for any other value, so the caller has to leave out
// "none" first, as build_person does. The origin is the back bone, just under the top of the
// torso, and both shapes hang down from it and trail towards -x.
sketch back_sketch(const person_definition& d, const build_dims& b) {
  const person_palette& c = d.colors;
  const double W = b.shoulder, T = b.torso;
  if (d.back == "cape") {
    // From the shoulders to the calves, wider below, a gold hem.
    const double bottom = -(b.torso + b.leg * 0.7);
    sketch s{-W * 1.3, bottom - 6, W * 0.3, 8, ""};
    s.path("M" + s.p(-W * 0.05, 2) + " Q" + s.p(-W * 0.9, -T * 0.2) + " " + s.p(-W * 1.2, bottom + 10) + " Q" +
               s.p(-W * 0.6, bottom - 4) + " " + s.p(W * 0.15, bottom + 6) + " Q" + s.p(-W * 0.1, -T * 0.5) + " " +
               s.p(W * 0.2, 2) + " Z",
           c.bottom);
    // The hem line follows the cloth's lower edge a few px above it and must be changed with it.
    // For an adult at size 1 the bottom is -(84 + 58.8) = -142.8 below a bone at height 164, so
    // the cape ends about 21 px above the ground.
    s.line("M" + s.p(-W * 1.15, bottom + 12) + " Q" + s.p(-W * 0.6, bottom + 1) + " " + s.p(W * 0.1, bottom + 9), c.accent, 4);
    for (double k : {-0.7, -0.35})
      s.line("M" + s.p(W * k * 0.3, -T * 0.1) + " Q" + s.p(W * k, bottom * 0.5) + " " + s.p(W * (k * 1.3), bottom + 14),
             shade(c.bottom), 3, " opacity=\"0.7\"");
    return s;
  }
  // A scarf's two ends trailing back from the neck.
  const double A = b.arm;
  sketch s{-W * 1.4, -A * 0.9, W * 0.3, 14, ""};
  s.path("M" + s.p(0, 6) + " Q" + s.p(-W * 0.6, 4) + " " + s.p(-W * 1.25, -A * 0.2) + " L" + s.p(-W * 1.1, -A * 0.42) +
             " Q" + s.p(-W * 0.5, -A * 0.1) + " " + s.p(W * 0.05, -8) + " Z",
         c.accent);
  s.path("M" + s.p(-W * 0.1, 0) + " Q" + s.p(-W * 0.5, -A * 0.3) + " " + s.p(-W * 0.75, -A * 0.78) + " L" +
             s.p(-W * 0.55, -A * 0.82) + " Q" + s.p(-W * 0.3, -A * 0.4) + " " + s.p(W * 0.05, -6) + " Z",
         shade(c.accent));
  return s;
}

// The capture capsule in the hand.
sketch item_sketch(const build_dims& b) {
  // Taken from the arm's width, so that the capsule fits the hand on either build. It is centred
  // on the origin, which is the hand bone.
  const double r = b.arm_w * 0.8;
  sketch s{-r - 3, -r * 1.1 - 3, r + 3, r * 1.1 + 3, ""};
  // Both halves go from left to right between the same two points and differ in the sweep flag: 1
  // passes over the top, 0 under the bottom. The band painted next covers the seam.
  s.path("M" + s.p(-r, 0) + " A" + n(r) + " " + n(r * 1.1) + " 0 0 1 " + s.p(r, 0) + " Z", "#B79BEA", 2.5);
  s.path("M" + s.p(-r, 0) + " A" + n(r) + " " + n(r * 1.1) + " 0 0 0 " + s.p(r, 0) + " Z", "#FFF7E8", 2.5);
  s.rect(-r - 1, -2.5, r + 1, 2.5, 2.5, "#FFD45C", 2);
  s.ellipse(-r * 0.35, r * 0.55, r * 0.25, r * 0.13, "#FFFFFF", 0, " opacity=\"0.6\"");
  return s;
}

// A golden key as tall as the bearer's arm, held upright in the far hand.
sketch key_sketch(const person_definition& d, const build_dims& b) {
  const double A = b.arm * 1.5, r = b.arm_w * 0.75;
  // Drawn upright, then leant back so its bow shows behind the shoulder.
  const double reach = A * 0.55 + r * 2.2 + 4;
  // A square centred on the hand, since the drawing is turned afterwards. The farthest point is
  // the top of the bow at 0.55 A + 2 r, and the half side adds another 0.2 r and 4 px, so the key
  // fits at any angle. For a kid at size 1 that is 65.1 px of key in a reach of about 71.7.
  sketch s{-reach, -reach, reach, reach, ""};
  const std::string gold = d.colors.accent;
  s.rect(-r * 0.28, -A * 0.55, r * 0.28, A * 0.55, r * 0.2, gold, 3);
  s.rect(r * 0.2, -A * 0.52, r * 1.3, -A * 0.4, 2, gold, 3);
  s.rect(r * 0.2, -A * 0.34, r, -A * 0.24, 2, gold, 3);
  s.ellipse(0, A * 0.55 + r, r, r, gold, 3);
  s.ellipse(0, A * 0.55 + r, r * 0.45, r * 0.45, "#2B2440", 2.5);
  s.line("M" + s.p(-r * 0.1, A * 0.4) + " L" + s.p(-r * 0.1, -A * 0.3), "#FFFFFF", 2.5, " opacity=\"0.6\"");
  // Wraps everything drawn so far, so any later shape would stay upright. The turn is about the
  // hand's point in canvas coordinates; a negative angle goes anticlockwise on the screen and
  // takes the bow backwards, away from the face.
  s.body = "<g transform=\"rotate(-24 " + s.X(0) + " " + s.Y(0) + ")\">" + s.body + "</g>";
  return s;
}

// Takes the full height because its bone is the root, at the ground, and the glow has to surround
// the whole figure. The fill refers to the gradient by its id, so the two names in this string
// must change together.
sketch aura_sketch(const build_dims& b, double height) {
  const double w = b.shoulder * 1.9;
  sketch s{-w, -10, w, height + 20, ""};
  s.body = "<defs><radialGradient id=\"aura\" cx=\"0.5\" cy=\"0.55\" r=\"0.5\"><stop offset=\"0\" stop-color=\"#B79BEA\" "
           "stop-opacity=\"0.55\"/><stop offset=\"0.6\" stop-color=\"#7E64C4\" stop-opacity=\"0.25\"/><stop offset=\"1\" "
           "stop-color=\"#43365F\" stop-opacity=\"0\"/></radialGradient></defs><ellipse cx=\"" +
           s.X(0) + "\" cy=\"" + s.Y(height * 0.5) + "\" rx=\"" + n(w - 1) + "\" ry=\"" + n(height * 0.5 + 14) +
           "\" fill=\"url(#aura)\"/>";
  return s;
}

// The bones and parts together with two measures in px that can't be read off them directly.
// person_rig divides both by k_ppu before writing them out.
struct person_plan {
  plan pl;
  double height = 0, front = 0;
};

person_plan build_person(const person_definition& d) {
  person_plan out;
  plan& pl = out.pl;
  const build_dims b = dims_of(d);
  const double R = b.head;

  // Each position is an offset from the parent bone in px, y up. The hip stands at leg height and
  // carries legs and torso, so a hop of main moves everything but what hangs on the root, namely
  // the shadow and the aura, which stay on the ground.
  add_bone(pl, "root", "", 0, 0);
  add_bone(pl, "main", "root", 0, 0);
  add_bone(pl, "hip", "main", 0, b.leg);
  add_bone(pl, "leg_b", "hip", -b.leg_w * 0.45, 0);
  add_bone(pl, "leg_f", "hip", b.leg_w * 0.4, 0);
  add_bone(pl, "torso", "hip", 0, 0);
  add_bone(pl, "back", "torso", -b.shoulder * 0.15, b.torso - 4);
  // The chin tucks a little into the collar.
  add_bone(pl, "head", "torso", b.shoulder * 0.04, b.torso + b.neck - b.head * 0.12);
  add_bone(pl, "arm_b", "torso", -b.shoulder * 0.28, b.torso - b.arm_w * 0.55);
  add_bone(pl, "hand_b", "arm_b", 0, -b.arm);
  add_bone(pl, "arm_f", "torso", b.shoulder * 0.16, b.torso - b.arm_w * 0.6);
  add_bone(pl, "hand_f", "arm_f", 0, -b.arm);

  const double height =
      b.leg + b.torso + b.neck - R * 0.12 + head_cy(b) + R * 0.93 + (d.hat == "tower" ? R * 0.6 : R * 0.35);
  // The height adds up the bone offsets to the middle of the head, its half height of 0.93 R and
  // an allowance for hair or hat. Kid at size 1: 54 + 58 + 4 - 5.52 + 41.4 + 42.78 + 16.1 = 210.76
  // px; with the tower helm the allowance is 27.6 instead of 16.1.
  out.height = height;
  out.front = b.shoulder * 0.5 + R * 0.5;

  // Shadow and aura furthest back.
  {
    part sh;
    sh.key = "shadow";
    // Rounded to whole px, like the canvas sizes in to_part. The ellipse is inset by 2 px on all
    // sides, and as it is symmetrical it needs no turning from bone space.
    sh.w = std::round(b.shoulder * 1.7);
    sh.h = std::round(22 * d.size);
    sh.body = "<ellipse cx=\"" + n(sh.w / 2) + "\" cy=\"" + n(sh.h / 2) + "\" rx=\"" + n(sh.w / 2 - 2) + "\" ry=\"" +
              n(sh.h / 2 - 2) + "\" fill=\"" + k_ink + "\" opacity=\"0.22\"/>";
    sh.bone = "root";
    pl.parts.push_back(sh);
  }
  // From here on the order of the pushes is the order of painting, back to front, both for the
  // slots of the rig and for the portrait. Moving a line changes what covers what.
  if (d.aura) pl.parts.push_back(to_part("aura", "root", aura_sketch(b, height)));
  if (d.back != "none") pl.parts.push_back(to_part("back", "back", back_sketch(d, b)));
  // Before the far arm, so that the hand is painted over the shaft and seems to hold it.
  if (d.prop == "key") pl.parts.push_back(to_part("prop", "hand_b", key_sketch(d, b)));
  pl.parts.push_back(to_part("arm_b", "arm_b", arm_sketch(d, b, true)));
  pl.parts.push_back(to_part("leg_b", "leg_b", leg_sketch(d, b, true)));
  if (d.hair == "ponytail" || d.hair == "spiky" || d.hair == "messy")
    pl.parts.push_back(to_part("hair_back", "head", hair_back_sketch(d, b)));
  pl.parts.push_back(to_part("leg_f", "leg_f", leg_sketch(d, b, false)));
  pl.parts.push_back(to_part("torso", "torso", torso_sketch(d, b)));
  pl.parts.push_back(to_part("head", "head", head_sketch(d, b)));
  // All five moods share the slot "eyes" and just the open one is in the setup pose. The keys made
  // here, such as "eyes_angry", are the names the animations attach, so a renamed mood has to be
  // renamed there too. The conversion to std::string compares the text; comparing the bare
  // pointers would compare addresses.
  for (const char* mood : {"open", "closed", "happy", "sad", "angry"})
    pl.parts.push_back(to_part(std::string("eyes_") + mood, "head", eyes_sketch(d, b, mood), std::string(mood) == "open", "eyes"));
  for (const char* m : {"smile", "open", "frown", "grin"})
    pl.parts.push_back(to_part(std::string("mouth_") + m, "head", mouth_sketch(d, b, m), std::string(m) == "smile", "mouth"));
  if (d.hair != "none") pl.parts.push_back(to_part("hair_front", "head", hair_front_sketch(d, b)));
  if (d.hat != "none") pl.parts.push_back(to_part("hat", "head", hat_sketch(d, b)));
  // Left out of the setup pose, so the hand is empty until the throw animation attaches the
  // capsule. It comes before the near arm, whose hand then covers part of it.
  pl.parts.push_back(to_part("item", "hand_f", item_sketch(b), false));
  pl.parts.push_back(to_part("arm_f", "arm_f", arm_sketch(d, b, false)));

  // Named points: where a thrown capsule leaves, the body's centre, the top
  // of the head (for marks and talk bubbles).
  add_bone(pl, "throw", "hand_f", 0, 0);
  // Half way up the torso, and moving with it when the trainer leans.
  add_bone(pl, "hit", "torso", 0, b.torso * 0.5);
  // Undoes the offset of the head bone, so the point ends up exactly at the trainer's height in
  // the rest pose. Kid at size 1: the head bone is at 110.48 and this adds 100.28, together
  // 210.76. Both formulas contain the tuck of 0.12 R; change it in all its places or this point
  // drifts.
  add_bone(pl, "top", "head", 0, height - b.leg - b.torso - b.neck + R * 0.12);
  return out;
}

ojson person_rig(const person_definition& d, const person_plan& pp) {
  const plan& pl = pp.pl;
  ojson rig;
  rig["format"] = "cm-rig";
  rig["version"] = 1;
  rig["skeleton"] = {{"name", d.name}, {"atlas", "atlas/trainer/" + d.name}};
  // The px measures are turned into the rig's units by k_ppu here. The translations in the
  // animations below are already in those units and just get multiplied by the size.
  rig["x_trainer"] = {{"index", d.index}, {"build", d.build}, {"height", r4(pp.height / k_ppu)},
                      {"front", r4(pp.front / k_ppu)}};
  rig["bones"] = bones_json(pl);
  ojson slots = ojson::array();
  ojson skin = ojson::object();
  std::vector<std::string> order;
  for (const part& p : pl.parts) {
    const std::string slot = p.slot.empty() ? p.key : p.slot;
    // A slot is made when its name first turns up, so slots keep the painting order of the parts,
    // and a group such as the eyes gets one slot at the place and on the bone of its first part.
    if (std::find(order.begin(), order.end(), slot) == order.end()) {
      order.push_back(slot);
      ojson s;
      s["name"] = slot;
      s["bone"] = p.bone;
      slots.push_back(s);
    }
    // Names the attachment shown in the rest pose. A slot with no such part, like the item's, gets
    // no attachment entry and starts out empty.
    if (p.in_setup)
      for (auto& s : slots)
        if (s["name"] == slot) s["attachment"] = p.key;
    // The region name is the trainer's name, an underscore and the key. generate_person names the
    // drawings in the same way, and the two must agree for the rig to find its pictures.
    skin[slot][p.key] = region_json(p, d.name + "_" + p.key);
  }
  rig["slots"] = slots;
  rig["skins"] = {{"default", skin}};
  // Both names must match the ones passed to event() in the throw and command animations.
  rig["events"] = {{"throw", ojson::object()}, {"command", ojson::object()}};

  const double s = d.size;
  const bool has_back = d.back != "none";
  const bool cape = d.back == "cape";
  ojson anims = ojson::object();
  // The layer shared by the idles and the talk. Every track ends on its starting value, so the
  // motion can loop without a jump. It takes the torso's scale, the head's translation and the
  // back and aura tracks; the callers add other tracks beside these. The lose motion needs its own
  // torso scale and head shift and therefore doesn't call it.
  auto breathe = [&](anim_builder& a, double len, double amp) {
    a.scale("torso", {{0, 1, 1}, {len / 2, 1.0, 1.0 + amp}, {len, 1, 1}});
    a.move("head", {{0, 0, 0}, {len / 2, 0, -0.008 * s}, {len, 0, 0}});
    // The light scarf swings up to 9 degrees, the heavy cape 3. The peak comes at 0.4 and the
    // backswing at 0.75 of the length, out of step with the chest's peak at one half, so the cloth
    // seems to follow rather than move with the body.
    if (has_back) a.rotate("back", {{0, 0}, {len * 0.4, cape ? 3 : 9}, {len * 0.75, cape ? -1 : -3}, {len, 0}});
    // Guarded because the aura slot exists only for trainers that have one. Just the alpha
    // changes, from c0, about 75 percent, to full and back.
    if (d.aura) a.color("aura", {{0, "ffffffc0"}, {len / 2, "ffffffff"}, {len, "ffffffc0"}});
  };
  // idle: breathing, a small sway, a blink.
  {
    anim_builder a;
    breathe(a, 1.6, 0.025);
    a.rotate("head", {{0, 0}, {0.8, -2}, {1.6, 0}});
    a.rotate("arm_f", {{0, 0}, {0.8, 4}, {1.6, 0}});
    a.rotate("arm_b", {{0, 0}, {0.8, -3}, {1.6, 0}});
    // Pictures switch at their key and can't blend, so the blink is the 0.12 s between the two
    // last keys. The eyes are open at both ends of the loop.
    a.attach("eyes", {{0, "eyes_open"}, {1.3, "eyes_closed"}, {1.42, "eyes_open"}});
    anims["idle"] = a.done(1.6);
  }
  // idle_tough: chest out, chin up, fists forward at the belt.
  {
    anim_builder a;
    breathe(a, 1.6, 0.035);
    // The first and last keys are equal but not zero: the pose is held throughout and breathing
    // sways around it. A positive angle turns anticlockwise, which leans the chest back, lifts the
    // chin and swings a hanging arm forward.
    a.rotate("torso", {{0, 2}, {0.8, 3}, {1.6, 2}});
    a.rotate("head", {{0, 5}, {0.8, 7}, {1.6, 5}});
    a.rotate("arm_f", {{0, 38}, {0.8, 42}, {1.6, 38}});
    a.rotate("arm_b", {{0, -22}, {0.8, -26}, {1.6, -22}});
    a.attach("mouth", {{0, "mouth_grin"}});
    a.attach("eyes", {{0, "eyes_open"}, {1.3, "eyes_closed"}, {1.42, "eyes_open"}});
    anims["idle_tough"] = a.done(1.6);
  }
  // idle_angry: leaning in, arms stiff, a shake of the head.
  {
    anim_builder a;
    breathe(a, 1.6, 0.04);
    a.rotate("torso", {{0, -5}, {0.8, -7}, {1.6, -5}});
    // Shakes between -3 and 3 degrees for 0.8 s, then rests at -3 for the second half, so the loop
    // doesn't turn into a constant tremble.
    a.rotate("head", {{0, -3}, {0.2, 3}, {0.4, -3}, {0.6, 3}, {0.8, -3}, {1.6, -3}});
    a.rotate("arm_f", {{0, -12}, {0.8, -16}, {1.6, -12}});
    a.rotate("arm_b", {{0, 12}, {0.8, 16}, {1.6, 12}});
    a.attach("eyes", {{0, "eyes_angry"}});
    a.attach("mouth", {{0, "mouth_frown"}, {0.2, "mouth_open"}, {0.7, "mouth_frown"}});
    anims["idle_angry"] = a.done(1.6);
  }
  // talk: the mouth opens and shuts, a hand gestures.
  {
    anim_builder a;
    breathe(a, 0.8, 0.02);
    // Three openings of about 0.13 s each within the 0.8 s. The last key closes the mouth before
    // the end, so a talk that stops or loops there doesn't leave it hanging open.
    a.attach("mouth", {{0, "mouth_open"}, {0.13, "mouth_smile"}, {0.26, "mouth_open"}, {0.4, "mouth_smile"},
                       {0.52, "mouth_open"}, {0.66, "mouth_smile"}});
    a.rotate("arm_f", {{0, 0}, {0.3, 28}, {0.6, 18}, {0.8, 0}});
    a.rotate("head", {{0, 0}, {0.4, 3}, {0.8, 0}});
    anims["talk"] = a.done(0.8);
  }
  // walk (and move): legs and arms swing in turn, the body bobs twice.
  {
    anim_builder a;
    // The near and the far leg are in opposite phase, and each arm goes against the leg on its own
    // side: at 0 the near leg is at 24 degrees and the near arm at -22.
    a.rotate("leg_f", {{0, 24}, {0.2, 0}, {0.4, -24}, {0.6, 0}, {0.8, 24}});
    a.rotate("leg_b", {{0, -24}, {0.2, 0}, {0.4, 24}, {0.6, 0}, {0.8, -24}});
    a.rotate("arm_f", {{0, -22}, {0.4, 22}, {0.8, -22}});
    a.rotate("arm_b", {{0, 22}, {0.4, -22}, {0.8, 22}});
    // The body is highest at 0.2 and 0.6 s, when both legs pass through 0 and stand straight under
    // the hip, and lowest when they are spread. Changing the legs' times means changing these as
    // well.
    a.move("main", {{0, 0, 0}, {0.2, 0, 0.035 * s}, {0.4, 0, 0}, {0.6, 0, 0.035 * s}, {0.8, 0, 0}});
    a.rotate("torso", {{0, -3}, {0.8, -3}});
    if (has_back) a.rotate("back", {{0, 6}, {0.2, 12}, {0.4, 6}, {0.6, 12}, {0.8, 6}});
    anims["walk"] = a.done(0.8);
    anims["move"] = anims["walk"];
  }
  // throw: wind back, arm over the top, the capsule leaves at 0.52 s.
  {
    anim_builder a;
    // Winds back to -80 degrees, then goes up and over to 150 at 0.48 s and is already coming down
    // when the capsule leaves at 0.52 s. All limbs return to 0 at 1.0 s.
    a.rotate("arm_f", {{0, 0}, {0.3, -80}, {0.48, 150}, {0.58, 118}, {0.8, 55}, {1.0, 0}});
    a.rotate("arm_b", {{0, 0}, {0.3, 35}, {0.5, -30}, {1.0, 0}});
    a.rotate("torso", {{0, 0}, {0.3, 8}, {0.52, -12}, {0.8, -5}, {1.0, 0}});
    a.rotate("leg_f", {{0, 0}, {0.3, 12}, {0.52, 22}, {1.0, 0}});
    a.rotate("leg_b", {{0, 0}, {0.3, -6}, {0.52, -14}, {1.0, 0}});
    // The second key has the same time as the event below. They must move together: a later key
    // would show the capsule in the hand and in flight at once, an earlier one would leave a
    // moment with neither.
    a.attach("item", {{0, "item"}, {0.52, ""}});
    a.attach("eyes", {{0, "eyes_open"}, {0.25, "eyes_closed"}, {0.4, "eyes_angry"}, {0.85, "eyes_open"}});
    a.attach("mouth", {{0, "mouth_smile"}, {0.42, "mouth_open"}, {0.8, "mouth_smile"}});
    a.event(0.52, "throw");
    anims["throw"] = a.done(1.0);
  }
  // command: point at the foe and call out.
  {
    anim_builder a;
    // A hanging arm turned by 100 degrees points forward, 10 degrees above level. It gets there at
    // 0.18 s, just before the event at 0.2 s, so the order goes out when the gesture can be seen.
    a.rotate("arm_f", {{0, 0}, {0.18, 100}, {0.3, 94}, {0.7, 96}, {0.9, 0}});
    a.rotate("torso", {{0, 0}, {0.18, -7}, {0.7, -5}, {0.9, 0}});
    a.rotate("head", {{0, 0}, {0.18, -4}, {0.9, 0}});
    a.rotate("leg_f", {{0, 0}, {0.18, 14}, {0.7, 14}, {0.9, 0}});
    a.attach("eyes", {{0, "eyes_open"}, {0.12, "eyes_angry"}, {0.75, "eyes_open"}});
    a.attach("mouth", {{0, "mouth_smile"}, {0.15, "mouth_open"}, {0.65, "mouth_smile"}});
    a.event(0.2, "command");
    anims["command"] = a.done(0.9);
  }
  // win: two hops, the far fist in the air above the head, the near one
  // pulled in ("yes!"), the face free.
  {
    anim_builder a;
    const double hop = 0.12 * s;
    // Two equal hops, back on the ground at 0.4 and 0.8 s; the legs spread at the same times as
    // the peaks. The height goes with the size, so a larger trainer leaves the ground in
    // proportion.
    a.move("main", {{0, 0, 0}, {0.2, 0, hop}, {0.4, 0, 0}, {0.6, 0, hop}, {0.8, 0, 0}, {1.2, 0, 0}});
    // Ends at 168 degrees rather than 0, and the near arm at 45, so the last frame is a held pose
    // of triumph. Played in a loop, the arms would jump at the seam.
    a.rotate("arm_b", {{0, 0}, {0.2, 172}, {0.4, 160}, {0.6, 172}, {1.2, 168}});
    a.rotate("arm_f", {{0, 0}, {0.2, 55}, {0.4, 30}, {0.6, 55}, {1.2, 45}});
    a.rotate("leg_f", {{0, 0}, {0.2, 18}, {0.4, 0}, {0.6, 18}, {0.8, 0}});
    a.rotate("leg_b", {{0, 0}, {0.2, -12}, {0.4, 0}, {0.6, -12}, {0.8, 0}});
    a.attach("eyes", {{0, "eyes_happy"}});
    a.attach("mouth", {{0, "mouth_open"}, {0.8, "mouth_grin"}});
    anims["win"] = a.done(1.2);
  }
  // lose: the head drops, the shoulders slump, and it stays so.
  {
    anim_builder a;
    // Most of the fall happens in the first 0.5 s, and the rest up to 1.2 s only settles it. No
    // track returns to its start, because the slump is meant to stay as the final pose.
    a.rotate("head", {{0, 0}, {0.5, -16}, {1.2, -18}});
    a.move("head", {{0, 0, 0}, {0.5, 0, -0.03 * s}, {1.2, 0, -0.035 * s}});
    a.rotate("torso", {{0, 0}, {0.5, -9}, {1.2, -10}});
    a.scale("torso", {{0, 1, 1}, {0.5, 1.0, 0.96}, {1.2, 1.0, 0.95}});
    a.rotate("arm_f", {{0, 0}, {0.5, -6}, {1.2, -4}});
    a.rotate("arm_b", {{0, 0}, {0.5, 8}, {1.2, 6}});
    a.move("main", {{0, 0, 0}, {0.5, 0, -0.015 * s}, {1.2, 0, -0.02 * s}});
    a.attach("eyes", {{0, "eyes_sad"}});
    a.attach("mouth", {{0, "mouth_frown"}});
    // The glow fades from full to 30 in hex, about 19 percent, and stays that faint at the end of
    // the motion.
    if (d.aura) a.color("aura", {{0, "ffffffff"}, {1.2, "ffffff30"}});
    anims["lose"] = a.done(1.2);
  }
  rig["animations"] = anims;
  return rig;
}

// The portrait: head and shoulders of the setup pose in a round frame with
// a disc of the trainer's accent colour behind.
std::string portrait_svg(const person_definition& d, const plan& pl) {
  // Adds the bone offsets up to positions from the ground, with y up. The rest of the function
  // negates y wherever it writes to the SVG, whose y points down.
  const auto world = world_positions(pl);
  const build_dims b = dims_of(d);
  const auto& head = world.at("head");
  // The frame shows from a little under the shoulders to above the head.
  const double cx = head.first + b.head * 0.2, cy = head.second + head_cy(b) * 0.75;
  // Half the side of the square that is shown, measured in head radii, so kids and adults fill the
  // frame alike. At R = 46 the view is 161 px wide and gets scaled into the 128 px picture.
  const double half = b.head * 1.75;
  std::string body;
  for (const part& p : pl.parts) {
    // Without the setup test all five pairs of eyes and all four mouths would be painted on top of
    // one another, and a capsule would be in the hand.
    if (!p.in_setup || p.key == "shadow" || p.key == "aura" || p.key == "prop") continue;
    const auto& bw = world.at(p.bone);
    // Goes from the part's centre to its upper left corner. For a kid's head at size 1 the bone is
    // at (2.16, 110.48) and the part is 108 by 100 px centred at (0, 43.4): left is 2.16 - 54 =
    // -51.84 and top is -(110.48 + 43.4 + 50) = -203.88.
    const double left = bw.first + p.x - p.w / 2, top = -(bw.second + p.y + p.h / 2);
    std::string content = p.body;
    // Gradient ids stay unique inside one document.
    size_t at;
    while ((at = content.find("id=\"aura\"")) != std::string::npos) content.replace(at, 9, "id=\"aura_p\"");
    body += "<g transform=\"translate(" + n(left) + " " + n(top) + ")\">" + content + "</g>\n";
  }
  const double x0 = cx - half, y0 = -cy - half, side = half * 2;
  // A light disc of the trainer's accent; a boss gets a dusk-purple one.
  const std::string disc = d.aura ? std::string("#7E64C4") : mix(d.colors.accent, "#FFFFFF", 0.55);
  // The lower part of the disc is closer to the full accent, mixed 0.25 with white against 0.55
  // above, which gives the ground behind the shoulders some depth.
  const std::string disc_low = d.aura ? std::string("#43365F") : mix(d.colors.accent, "#FFFFFF", 0.25);
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"128\" height=\"128\" viewBox=\"" + n(x0) + " " +
                    n(y0) + " " + n(side) + " " + n(side) + "\">\n";
  // A little under half the side, to leave room for the ring. Its stroke is 0.045 of the side, so
  // its outer edge lies at 0.94 + 0.045 = 0.985 of the half side and isn't cut off.
  const double r = half * 0.94;
  svg += "<defs><clipPath id=\"frame\"><circle cx=\"" + n(cx) + "\" cy=\"" + n(-cy) + "\" r=\"" + n(r) +
         "\"/></clipPath></defs>\n";
  svg += "<circle cx=\"" + n(cx) + "\" cy=\"" + n(-cy) + "\" r=\"" + n(r) + "\" fill=\"" + disc + "\"/>\n";
  // The clip covers the lower disc and the figure, so shoulders, hair and hat end at the circle.
  svg += "<g clip-path=\"url(#frame)\"><circle cx=\"" + n(cx) + "\" cy=\"" + n(-cy + r * 0.75) + "\" r=\"" + n(r * 0.8) +
         "\" fill=\"" + disc_low + "\"/>\n" + body + "</g>\n";
  // Painted last and outside the clipped group, so that the ring covers the cut edge of the figure
  // on its whole width.
  svg += "<circle cx=\"" + n(cx) + "\" cy=\"" + n(-cy) + "\" r=\"" + n(r) + "\" fill=\"none\" stroke=\"" + k_ink +
         "\" stroke-width=\"" + n(side * 0.045) + "\"/>\n</svg>\n";
  return svg;
}

std::string choice(const nlohmann::json& j, const char* field, const std::string& def,
                   std::initializer_list<const char*> allowed) {
  // Just a field that is absent gets the default. One that is present with null or a number
  // throws, and so does a string not on the list; the comparison is exact, including upper and
  // lower case.
  if (!j.contains(field)) return def;
  if (!j[field].is_string()) throw std::runtime_error(std::string("'") + field + "' must be a string");
  const std::string v = j[field].get<std::string>();
  for (const char* a : allowed)
    if (v == a) return v;
  throw std::runtime_error(std::string("'") + field + "' has an unknown value '" + v + "'");
}

}  // namespace

// Stops at the first problem with an exception that names the field, so a definition is returned
// only when all checks have passed. The drawing code relies on this and doesn't check again.
person_definition parse_person(const nlohmann::json& j) {
  if (!j.is_object()) throw std::runtime_error("a person definition must be an object");
  person_definition d;
  if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
    throw std::runtime_error("'name' is missing");
  d.name = j["name"].get<std::string>();
  // The name becomes part of the atlas path and of every region name, hence the narrow set of
  // characters. The cast is needed because islower and isdigit have undefined behaviour for a
  // negative char other than EOF, as bytes outside ASCII can be.
  for (char c : d.name)
    if (!(std::islower(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '_'))
      throw std::runtime_error("'name' may hold only a-z, 0-9 and '_'");
  if (!j.contains("index") || !j["index"].is_number_integer() || j["index"].get<int>() < 0)
    throw std::runtime_error("'index' must be a whole number >= 0");
  d.index = j["index"].get<int>();
  // The words allowed here are the ones the sketches compare against. Some, like "jacket", "pants"
  // and "round", are never tested for and are drawn by the final else, so a new word added here
  // without a branch of its own would be accepted and drawn like those.
  d.build = choice(j, "build", "kid", {"kid", "adult"});
  d.hair = choice(j, "hair", "spiky", {"spiky", "ponytail", "messy", "none"});
  d.hat = choice(j, "hat", "none", {"cap", "ribbon", "headband", "tower", "none"});
  d.top = choice(j, "top", "jacket", {"jacket", "dress", "vest", "armor"});
  d.bottom = choice(j, "bottom", "shorts", {"shorts", "leggings", "pants", "greaves"});
  d.back = choice(j, "back", "none", {"none", "scarf", "cape"});
  d.eyes = choice(j, "eyes", "round", {"round", "bright", "sharp", "visor"});
  d.prop = choice(j, "prop", "none", {"none", "key"});
  for (const char* flag : {"beard", "aura"}) {
    // An absent flag keeps the value the struct starts with.
    if (!j.contains(flag)) continue;
    if (!j[flag].is_boolean()) throw std::runtime_error(std::string("'") + flag + "' must be true or false");
    (std::string(flag) == "beard" ? d.beard : d.aura) = j[flag].get<bool>();
  }
  if (j.contains("size")) {
    if (!j["size"].is_number()) throw std::runtime_error("'size' must be a number");
    d.size = j["size"].get<double>();
    // Both limits are allowed. The size multiplies all lengths in dims_of and the distances in the
    // animations, so this check bounds the canvases too.
    if (d.size < 0.8 || d.size > 1.4) throw std::runtime_error("'size' must be within 0.8..1.4");
  }
  if (!j.contains("palette") || !j["palette"].is_object()) throw std::runtime_error("'palette' is missing");
  const auto& p = j["palette"];
  // Pairs each field name with the address of its member in d, so that the loop can check and
  // store all seven in the same way.
  std::pair<const char*, std::string*> fields[] = {{"skin", &d.colors.skin},     {"hair", &d.colors.hair},
                                                   {"top", &d.colors.top},       {"trim", &d.colors.trim},
                                                   {"bottom", &d.colors.bottom}, {"shoes", &d.colors.shoes},
                                                   {"accent", &d.colors.accent}};
  for (auto& [k, dst] : fields) {
    // A missing field and one that isn't a string both become empty text, which fails the length
    // test below, so one message serves all three mistakes. Unlike the choices above, no colour
    // has a default.
    const std::string v = p.contains(k) && p[k].is_string() ? p[k].get<std::string>() : std::string();
    // The length is tested first, which makes v[0] and begin() + 1 valid. Seven characters with a
    // leading # and six hex digits are exactly what mix() reads.
    const bool ok = v.size() == 7 && v[0] == '#' && std::all_of(v.begin() + 1, v.end(), [](char c) {
                      return std::isxdigit(static_cast<unsigned char>(c)) != 0;
                    });
    if (!ok) throw std::runtime_error(std::string("'palette.") + k + "' must be a colour like \"#A1B2C3\"");
    *dst = v;
  }
  return d;
}

// Builds the plan once and makes the drawings, the rig, the portrait and the figure from it, so
// they can't disagree on sizes or order. Expects a definition like those from parse_person: with a
// shorter colour string, mix() would read past its end.
generated generate_person(const person_definition& d) {
  const person_plan pp = build_person(d);
  generated g;
  for (const part& p : pp.pl.parts) g.parts.push_back({d.name + "_" + p.key, doc(p.w, p.h, p.body)});
  g.rig = person_rig(d, pp);
  g.icon_svg = portrait_svg(d, pp.pl);
  g.figure_svg = figure_svg(pp.pl);
  return g;
}

}  // namespace bake::creature
