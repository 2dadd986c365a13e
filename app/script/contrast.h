// Readability of the screen's texts: each visible text's colour against the
// pixels drawn under it, by the WCAG contrast ratio.
//
// The screen is drawn twice, once as it is and once with every text hidden;
// for each text, its strokes (the pixels its glyphs cover fully, found from
// the text laid out again without outline or shadow) are compared pixel by
// pixel, what is drawn there against what is under it. A text with a solid
// outline is read against its outline instead. The ratio a text reaches is
// the one 90 % of its stroke pixels meet, and 90 % of the strokes of each of
// its colours (a word picked out in another colour is read on its own); it
// must be 4.5:1, or 3:1 for large
// text (24 px, or 18.7 px bold). Not measured: texts fading in or out
// (listed as fading), texts covered by a popup or another layer drawn over
// them (a dark veil under a talk; a text below the line is drawn once more in
// a far colour, and one the screen does not show then is hidden, not hard to
// read), labels of buttons that are switched off, and texts off the screen.
#pragma once

#include <string>
#include <vector>

namespace engine {
class runtime;
class renderer;
}  // namespace engine

namespace app::script {

struct contrast_finding {
  std::string path;   // the text's object path
  std::string text;   // what it reads
  double ratio = 0.0;  // reached by 90 % of its strokes
  double needed = 4.5;
  bool large = false;
  bool outlined = false;
};

struct contrast_report {
  int measured = 0;  // texts measured
  std::vector<contrast_finding> below;  // texts under the line
  std::vector<contrast_finding> all;    // every text measured
  std::vector<contrast_finding> fading;  // texts not measured as they fade (no ratio)
};

// WCAG relative luminance and contrast of two opaque sRGB colours (0..1).
double relative_luminance(double r, double g, double b);
double contrast_ratio(double r1, double g1, double b1, double r2, double g2, double b2);

// Measures the current screen of `rt` (drawing it twice; the screen shows
// the latest frame again afterwards).
contrast_report measure_contrast(engine::runtime& rt, engine::renderer& screen);

// How opaque each text on the screen is drawn now (its colour, tint and the
// canvas groups above it), in the order measure_contrast reads them; a
// text between 0 and FADED is fading in or out.
inline constexpr float FADED = 0.99f;
std::vector<float> text_opacities(engine::runtime& rt);

}  // namespace app::script
