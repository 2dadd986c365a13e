/*
 * Turns a text description of a sound into samples. The text is parsed into a song: instruments,
 * and a flat list of timed events that point at them. Every event is then rendered into shared
 * buffers, echo and reverb are added, and for the finished sound a limiter, peak scaling and
 * 16-bit conversion follow. The public functions that take text parse it afresh and keep no state
 * between calls. Random values come from seeds fixed by the text, so the same text gives the same
 * sound.
 */
#include "scripts/bake/synth/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace bake::synth {
namespace {

constexpr double k_pi = 3.14159265358979323846;

// kit has no waveform of its own: it marks an instrument whose tracks name drum pieces, for which
// the placer puts in the layers from kit_pieces.
enum class wave { sine, square, saw, triangle, noise, fm, pluck, additive, metal, kit };
enum class filter_kind { none, lowpass, highpass, bandpass };

// One sound's settings; the defaults hold for keys the text leaves out. Times are in seconds, gain
// is linear, and pan runs from -1 (left) to 1 (right).
struct instrument {
  wave w = wave::sine;
  double duty = 0.5;
  double a = 0.005, d = 0.1, s = 0.7, r = 0.1;
  double gain = 1.0;
  double pan = 0.0;
  filter_kind fk = filter_kind::none;
  // The filter's corner at the start and the end of its sweep, in Hz. Equal values mean no sweep,
  // and the coefficients are then worked out just once.
  double f0 = 0, f1 = 0, q = 0.707;
  double fsweep = -1;  // < 0: over the note
  // When set, the pitch runs from p0 to p1 and the note's own pitch is ignored, as drum layers
  // need.
  bool fixed = false;
  double p0 = 0, p1 = 0;  // fixed pitch sweep
  double sweep = -1;
  bool sweep_lin = false;
  // The bend is in semitones at the start of the note and shrinks to nothing over bend_time.
  // Vibrato depth is a fraction of the pitch: 0.01 sways it by one percent.
  double bend = 0, bend_time = 0;
  double vib_rate = 0, vib_depth = 0, vib_delay = 0;
  // Cents between the first oscillator and a second one; 0 leaves the second out. It has no effect
  // when unison is above 1.
  double detune = 0;
  int unison = 1;
  double spread = 0;  // cents, lowest to highest oscillator
  double fm_ratio = 2, fm_i0 = 0, fm_i1 = 0, fm_time = 0.3;
  std::vector<double> harmonics;
  double pluck_decay = 1.0, pluck_bright = 0.6;
  // An echo send of exactly 1 everywhere lets the echo read the dry mix; any other value in the
  // song makes mix fill a separate send buffer.
  double send_echo = 1, send_reverb = 0;
  std::map<std::string, double> kit_gain;
  double legato = 0.9;
  std::string part;  // the instrument block it came from (voices: empty)
};

struct event {
  // Not owned: points into the song's instruments map or its owned deque. Both keep element
  // addresses when they grow or are moved, but a copied song would have events pointing into the
  // original.
  const instrument* ins = nullptr;
  double start = 0;  // seconds
  double gate = 0;   // seconds held before release
  double freq = 440;
  double velocity = 1;
  uint32_t seed = 1;
};

struct song {
  double tempo = 120;
  // 0 means not given; a loop needs it, from 'bars' or from the arrangement.
  int bars = 0;
  bool loop = false;
  // Negative means not given, and frame_count then works the length out from the events.
  double length = -1;
  int channels = 1;
  double peak = 0.8;
  double limit_db = 0;
  double echo_delay = 0, echo_fb = 0, echo_mix = 0;
  double rev_room = 0, rev_damp = 0, rev_mix = 0;
  double quality = 0.3;
  uint32_t seed = 1;
  std::string key;
  std::map<std::string, instrument> instruments;
  std::deque<instrument> owned;  // voices and kit layers, at stable addresses
  std::vector<event> events;
  std::vector<section_mark> sections;
};

[[noreturn]] void fail(int line, const std::string& msg) {
  throw std::runtime_error("line " + std::to_string(line) + ": " + msg);
}

double num(const std::string& s, int line) {
  size_t pos = 0;
  double v = 0;
  try {
    v = std::stod(s, &pos);
  } catch (const std::exception&) {
    fail(line, "expected a number, got '" + s + "'");
  }
  // stod stops at the first character it cannot use and accepts 'inf' and 'nan'. The position
  // check turns away '12x', the other check the non-finite values, so range tests by the callers
  // see ordinary numbers.
  if (pos != s.size() || !std::isfinite(v)) fail(line, "expected a number, got '" + s + "'");
  return v;
}

// Pitch class of "C", "F#", "Bb" at the start of s; `used` is how many
// characters it took.
std::optional<int> pitch_class(const std::string& s, size_t& used) {
  if (s.empty()) return std::nullopt;
  static const int base[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
  if (c < 'A' || c > 'G') return std::nullopt;
  // Semitones above C. The result may leave 0..11: Cb gives -1 and B# gives 12, so that with the
  // octave added Cb4 lands on 59, the same note as B3.
  int n = base[c - 'A'];
  used = 1;
  if (s.size() > 1 && s[1] == '#') {
    ++n;
    ++used;
  } else if (s.size() > 1 && s[1] == 'b') {
    --n;
    ++used;
  }
  return n;
}

// An octave number "4", "-1" (at most 10).
std::optional<int> octave_number(const std::string& s) {
  if (s.empty()) return std::nullopt;
  size_t i = 0;
  bool neg = false;
  if (s[0] == '-') {
    neg = true;
    ++i;
  }
  if (i >= s.size()) return std::nullopt;
  int oct = 0;
  for (; i < s.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return std::nullopt;
    oct = oct * 10 + (s[i] - '0');
    // Stopping here also keeps a long run of digits from overflowing the int.
    if (oct > 10) return std::nullopt;
  }
  return neg ? -oct : oct;
}

// MIDI-style note number of "C4", "F#3", "Bb5" (A4 = 69).
std::optional<int> note_number(const std::string& s) {
  if (s.size() < 2) return std::nullopt;
  size_t used = 0;
  auto pc = pitch_class(s, used);
  if (!pc) return std::nullopt;
  auto oct = octave_number(s.substr(used));
  if (!oct) return std::nullopt;
  // Octave -1 starts at 0, so C4 is 5 * 12 + 0 = 60 and A4 is 5 * 12 + 9 = 69.
  return (*oct + 1) * 12 + *pc;
}

// The notes of "%Am7/3": root A3 and the chord tones above it.
std::optional<std::vector<int>> chord_notes(const std::string& s) {
  if (s.size() < 3 || s[0] != '%') return std::nullopt;
  const size_t slash = s.find('/');
  if (slash == std::string::npos) return std::nullopt;
  const std::string head = s.substr(1, slash - 1);
  size_t used = 0;
  auto pc = pitch_class(head, used);
  if (!pc) return std::nullopt;
  auto oct = octave_number(s.substr(slash + 1));
  if (!oct) return std::nullopt;
  static const std::map<std::string, std::vector<int>> qualities = {
      {"", {0, 4, 7}},          {"m", {0, 3, 7}},          {"5", {0, 7, 12}},        {"6", {0, 4, 7, 9}},
      {"m6", {0, 3, 7, 9}},     {"7", {0, 4, 7, 10}},      {"maj7", {0, 4, 7, 11}},  {"m7", {0, 3, 7, 10}},
      {"9", {0, 4, 7, 10, 14}}, {"m9", {0, 3, 7, 10, 14}}, {"add9", {0, 4, 7, 14}},  {"sus2", {0, 2, 7}},
      {"sus4", {0, 5, 7}},      {"7sus4", {0, 5, 7, 10}},  {"dim", {0, 3, 6}},       {"dim7", {0, 3, 6, 9}},
      {"m7b5", {0, 3, 6, 10}},  {"aug", {0, 4, 8}}};
  auto q = qualities.find(head.substr(used));
  if (q == qualities.end()) return std::nullopt;
  // For '%Am7/3' the root is 4 * 12 + 9 = 57 and the quality 'm7' adds 0, 3, 7 and 10, giving 57,
  // 60, 64 and 67.
  const int root = (*oct + 1) * 12 + *pc;
  std::vector<int> out;
  for (int iv : q->second) out.push_back(root + iv);
  return out;
}

// Equal temperament around A4 = 440 Hz: note 57 is twelve semitones lower, 220 Hz.
double note_freq(int n) { return 440.0 * std::pow(2.0, (n - 69) / 12.0); }

std::vector<std::string> split_ws(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> out;
  std::string t;
  while (in >> t) out.push_back(t);
  return out;
}

// Reads "<a> [-> <b>]" starting at index i; b defaults to a.
std::pair<double, double> read_range(const std::vector<std::string>& w, size_t& i, int line) {
  // Moves i past what it read, so the caller can go on to later words or report leftovers. '800 ->
  // 200' gives {800, 200} and uses three words; '800' alone gives {800, 800}.
  if (i >= w.size()) fail(line, "missing value");
  const double a = num(w[i++], line);
  double b = a;
  if (i < w.size() && w[i] == "->") {
    ++i;
    if (i >= w.size()) fail(line, "missing value after '->'");
    b = num(w[i++], line);
  }
  return {a, b};
}

// The drum kit: each piece is one or more layers of pitched-fixed sounds.
struct kit_layer {
  instrument ins;
  double offset = 0;  // seconds after the hit
  double gate = 0.01;
};

// Builds a sound for one drum layer: the pitch ignores the note, the filter stands still, and the
// sustain is 0, so the layer dies away by its decay even while its gate is open.
instrument layer(wave w, double p0, double p1, double sweep, filter_kind fk, double f, double q, double a, double d,
                 double r, double gain) {
  instrument i;
  i.w = w;
  i.fixed = true;
  i.p0 = p0;
  i.p1 = p1;
  i.sweep = sweep;
  i.fk = fk;
  i.f0 = i.f1 = f;
  i.q = q;
  i.a = a;
  i.d = d;
  i.s = 0;
  i.r = r;
  i.gain = gain;
  return i;
}

const std::map<std::string, std::vector<kit_layer>>& kit_pieces() {
  using fk = filter_kind;
  // Built on the first call and shared from then on. The placer copies a layer before changing it,
  // so these definitions stay as written.
  static const std::map<std::string, std::vector<kit_layer>> kit = [] {
    std::map<std::string, std::vector<kit_layer>> k;
    // A sine that drops from 160 to 46 Hz in 80 ms gives the body, and a few milliseconds of
    // high-passed noise the click. For noise the pitch sets how often a new random value is drawn,
    // so 20000 makes it bright.
    k["k"] = {{layer(wave::sine, 160, 46, 0.08, fk::none, 0, 0.7, 0.0008, 0.26, 0.08, 1.0), 0, 0.2},
              {layer(wave::noise, 20000, 20000, -1, fk::highpass, 2500, 0.7, 0.0005, 0.006, 0.004, 0.22), 0, 0.004}};
    k["s"] = {{layer(wave::noise, 20000, 20000, -1, fk::bandpass, 2300, 0.75, 0.0008, 0.16, 0.1, 0.55), 0, 0.05},
              {layer(wave::sine, 245, 180, 0.05, fk::none, 0, 0.7, 0.0008, 0.08, 0.05, 0.45), 0, 0.04},
              {layer(wave::noise, 20000, 20000, -1, fk::highpass, 6500, 0.7, 0.0005, 0.05, 0.05, 0.18), 0, 0.02}};
    k["h"] = {{layer(wave::metal, 410, 410, -1, fk::highpass, 7200, 0.8, 0.0005, 0.035, 0.03, 0.3), 0, 0.01}};
    k["oh"] = {{layer(wave::metal, 410, 410, -1, fk::highpass, 6500, 0.8, 0.001, 0.3, 0.14, 0.24), 0, 0.12}};
    k["cr"] = {{layer(wave::metal, 470, 470, -1, fk::highpass, 5200, 0.7, 0.001, 1.4, 0.7, 0.22), 0, 0.6},
               {layer(wave::noise, 20000, 20000, -1, fk::highpass, 7000, 0.7, 0.001, 1.1, 0.6, 0.14), 0, 0.5}};
    k["rd"] = {{layer(wave::metal, 520, 520, -1, fk::bandpass, 7600, 1.2, 0.0008, 0.5, 0.3, 0.16), 0, 0.2},
               {layer(wave::sine, 3150, 3150, -1, fk::none, 0, 0.7, 0.0008, 0.25, 0.2, 0.05), 0, 0.1}};
    const double toms[3][2] = {{118, 84}, {158, 112}, {206, 148}};
    const char* tom_names[3] = {"tl", "tm", "th"};
    for (int t = 0; t < 3; ++t)
      k[tom_names[t]] = {
          {layer(wave::sine, toms[t][0], toms[t][1], 0.16, fk::none, 0, 0.7, 0.0008, 0.32, 0.12, 0.75), 0, 0.2},
          {layer(wave::noise, 20000, 20000, -1, fk::bandpass, 1200, 0.9, 0.0008, 0.04, 0.03, 0.12), 0, 0.01}};
    // Three very short bursts at 0, 11 and 22 ms, then a longer one at 33 ms, are heard as one
    // ragged hit with a tail.
    for (int b = 0; b < 3; ++b)
      k["cp"].push_back(
          {layer(wave::noise, 20000, 20000, -1, fk::bandpass, 1500, 1.1, 0.0008, 0.012, 0.008, 0.45), b * 0.011, 0.004});
    k["cp"].push_back(
        {layer(wave::noise, 20000, 20000, -1, fk::bandpass, 1400, 1.0, 0.002, 0.18, 0.1, 0.4), 0.033, 0.03});
    k["sh"] = {{layer(wave::noise, 20000, 20000, -1, fk::highpass, 5200, 0.8, 0.008, 0.045, 0.03, 0.16), 0, 0.02}};
    k["rim"] = {{layer(wave::triangle, 1750, 1700, 0.01, fk::none, 0, 0.7, 0.0004, 0.025, 0.02, 0.3), 0, 0.006},
                {layer(wave::noise, 20000, 20000, -1, fk::bandpass, 3200, 1.4, 0.0004, 0.02, 0.02, 0.25), 0, 0.004}};
    return k;
  }();
  return kit;
}

// Applies one line to an instrument: w[0] is the key, and w must not be empty. Values are tested
// here, because the renderer divides by some of them and takes powers of others without checking
// again.
void instrument_key(instrument& ins, const std::vector<std::string>& w, int line) {
  const std::string& k = w[0];
  // Called before w is indexed, so a short line gives a message and not a read past its end.
  auto need = [&](size_t n) {
    if (w.size() < n + 1) fail(line, "'" + k + "' needs " + std::to_string(n) + " value(s)");
  };
  if (k == "wave") {
    need(1);
    static const std::map<std::string, wave> m = {
        {"sine", wave::sine}, {"square", wave::square}, {"saw", wave::saw},           {"triangle", wave::triangle},
        {"noise", wave::noise}, {"fm", wave::fm},       {"pluck", wave::pluck},       {"additive", wave::additive},
        {"metal", wave::metal}, {"kit", wave::kit}};
    auto f = m.find(w[1]);
    if (f == m.end()) fail(line, "unknown wave '" + w[1] + "'");
    ins.w = f->second;
  } else if (k == "duty") {
    need(1);
    ins.duty = num(w[1], line);
    if (ins.duty <= 0.01 || ins.duty >= 0.99) fail(line, "duty must be in (0.01, 0.99)");
  } else if (k == "adsr") {
    need(4);
    ins.a = num(w[1], line);
    ins.d = num(w[2], line);
    ins.s = num(w[3], line);
    ins.r = num(w[4], line);
    if (ins.a < 0 || ins.d < 0 || ins.r < 0 || ins.s < 0 || ins.s > 1)
      fail(line, "adsr: times >= 0 and sustain in 0..1");
  } else if (k == "gain") {
    need(1);
    ins.gain = num(w[1], line);
  } else if (k == "pan") {
    need(1);
    ins.pan = std::clamp(num(w[1], line), -1.0, 1.0);
  } else if (k == "filter") {
    need(2);
    if (w[1] == "lowpass") ins.fk = filter_kind::lowpass;
    else if (w[1] == "highpass") ins.fk = filter_kind::highpass;
    else if (w[1] == "bandpass") ins.fk = filter_kind::bandpass;
    else fail(line, "unknown filter '" + w[1] + "'");
    size_t i = 2;
    auto [a, b] = read_range(w, i, line);
    ins.f0 = a;
    ins.f1 = b;
    if (i + 1 < w.size() && w[i] == "q") ins.q = num(w[i + 1], line);
    else if (i < w.size()) fail(line, "unexpected '" + w[i] + "'");
    // Above zero because the sweep between the corners is exponential and takes the ratio f1 / f0,
    // and because the filter divides by q.
    if (ins.f0 <= 0 || ins.f1 <= 0 || ins.q <= 0) fail(line, "filter values must be > 0");
  } else if (k == "fsweep") {
    need(1);
    ins.fsweep = num(w[1], line);
  } else if (k == "fixed" || k == "freq") {
    size_t i = 1;
    auto [a, b] = read_range(w, i, line);
    // The exponential sweep raises p1 / p0 to a power, so neither end may be 0 or negative.
    if (a <= 0 || b <= 0) fail(line, "pitch must be > 0");
    ins.fixed = true;
    ins.p0 = a;
    ins.p1 = b;
  } else if (k == "sweep") {
    need(1);
    ins.sweep = num(w[1], line);
    if (w.size() > 2) {
      if (w[2] == "lin") ins.sweep_lin = true;
      else if (w[2] == "exp") ins.sweep_lin = false;
      else fail(line, "sweep curve is lin or exp");
    }
  } else if (k == "bend") {
    need(2);
    ins.bend = num(w[1], line);
    ins.bend_time = num(w[2], line);
  } else if (k == "vibrato") {
    need(2);
    ins.vib_rate = num(w[1], line);
    ins.vib_depth = num(w[2], line);
    if (w.size() > 3) ins.vib_delay = num(w[3], line);
  } else if (k == "detune") {
    need(1);
    ins.detune = num(w[1], line);
  } else if (k == "unison") {
    need(2);
    const double n = num(w[1], line);
    if (n < 1 || n > 9 || n != std::floor(n)) fail(line, "unison takes 1..9 oscillators");
    ins.unison = static_cast<int>(n);
    ins.spread = num(w[2], line);
    if (ins.spread < 0 || ins.spread > 100) fail(line, "unison spread must be 0..100 cents");
  } else if (k == "fm") {
    size_t i = 2;
    need(2);
    ins.fm_ratio = num(w[1], line);
    auto [a, b] = read_range(w, i, line);
    ins.fm_i0 = a;
    ins.fm_i1 = b;
    if (i < w.size()) ins.fm_time = num(w[i++], line);
    if (i < w.size()) fail(line, "unexpected '" + w[i] + "'");
    if (ins.fm_ratio <= 0 || ins.fm_i0 < 0 || ins.fm_i1 < 0 || ins.fm_time <= 0)
      fail(line, "fm: ratio and time > 0, indexes >= 0");
  } else if (k == "harmonics") {
    need(1);
    // A second 'harmonics' line replaces the first; it does not add to it.
    ins.harmonics.clear();
    for (size_t i = 1; i < w.size(); ++i) ins.harmonics.push_back(num(w[i], line));
    if (ins.harmonics.size() > 16) fail(line, "at most 16 harmonics");
  } else if (k == "pluck") {
    need(1);
    ins.pluck_decay = num(w[1], line);
    if (w.size() > 2) ins.pluck_bright = num(w[2], line);
    if (ins.pluck_decay <= 0 || ins.pluck_bright < 0 || ins.pluck_bright > 1)
      fail(line, "pluck: decay > 0, brightness 0..1");
  } else if (k == "send") {
    need(2);
    ins.send_echo = num(w[1], line);
    ins.send_reverb = num(w[2], line);
    if (ins.send_echo < 0 || ins.send_reverb < 0) fail(line, "sends must be >= 0");
  } else if (k == "kit") {
    need(2);
    if (!kit_pieces().count(w[1])) fail(line, "unknown kit piece '" + w[1] + "'");
    ins.kit_gain[w[1]] = num(w[2], line);
  } else if (k == "legato") {
    need(1);
    // The share of a note's steps during which it is held before its release: 0.9 of a 0.5 s note
    // is 0.45 s.
    ins.legato = std::clamp(num(w[1], line), 0.05, 1.0);
  } else {
    fail(line, "unknown key '" + k + "'");
  }
}

// Track token parsing ---------------------------------------------------------

constexpr int k_hit = -1;  // the note of `x`

// One token of a track. A rest has neither notes nor pieces, but its steps still move the position
// on.
struct step_event {
  std::vector<int> notes;          // empty: rest; k_hit: hit
  std::vector<std::string> pieces; // kit pieces
  int steps = 0;
  double velocity = 1;
};

void parse_tokens(const std::vector<std::string>& toks, size_t& i, int line, std::vector<step_event>& out, int depth,
                  bool kit) {
  // Reads tokens from i until they run out or, inside a group, until the closing bracket. That
  // bracket is left unread for the caller, which needs it for the repeat count. i is shared by all
  // levels of the recursion, so each level goes on where the inner one stopped.
  while (i < toks.size()) {
    const std::string t = toks[i];
    if (t == "|") {
      ++i;
      continue;
    }
    if (t == "[") {
      ++i;
      std::vector<step_event> group;
      parse_tokens(toks, i, line, group, depth + 1, kit);
      if (i >= toks.size()) fail(line, "missing ']'");
      const std::string close = toks[i++];  // "]" or "]*N"
      int times = 1;
      // The group is parsed once and its events copied: '[C4:2 D4:2]*2' gives four events and
      // eight steps.
      if (close.size() > 2 && close[1] == '*') times = static_cast<int>(num(close.substr(2), line));
      else if (close != "]") fail(line, "bad group end '" + close + "'");
      if (times < 1 || times > 256) fail(line, "repeat count must be 1..256");
      for (int k = 0; k < times; ++k) out.insert(out.end(), group.begin(), group.end());
      continue;
    }
    if (t[0] == ']') {
      if (depth == 0) fail(line, "']' without '['");
      return;
    }
    ++i;
    step_event ev;
    std::string body = t;
    const size_t at = body.find('@');
    if (at != std::string::npos) {
      ev.velocity = num(body.substr(at + 1), line);
      if (ev.velocity < 0 || ev.velocity > 2) fail(line, "velocity must be 0..2");
      body = body.substr(0, at);
    }
    const size_t colon = body.rfind(':');
    if (colon == std::string::npos) fail(line, "token '" + t + "' needs ':<steps>'");
    const double steps = num(body.substr(colon + 1), line);
    if (steps < 1 || steps != std::floor(steps) || steps > 1024)
      fail(line, "token '" + t + "': steps must be a whole number 1..1024");
    ev.steps = static_cast<int>(steps);
    const std::string head = body.substr(0, colon);
    if (head == "r") {
      // rest
    } else if (head == "x" && !kit) {
      ev.notes.push_back(k_hit);
    } else {
      std::string part;
      std::istringstream ps(head);
      // The parts between '+' sound together. A kit track takes names of drum pieces only; other
      // tracks take notes and chords, which may be mixed.
      while (std::getline(ps, part, '+')) {
        if (kit) {
          if (!kit_pieces().count(part)) fail(line, "unknown kit piece '" + part + "'");
          ev.pieces.push_back(part);
        } else if (!part.empty() && part[0] == '%') {
          auto c = chord_notes(part);
          if (!c) fail(line, "bad chord '" + part + "'");
          ev.notes.insert(ev.notes.end(), c->begin(), c->end());
        } else {
          auto n = note_number(part);
          if (!n) fail(line, "bad note '" + part + "'");
          ev.notes.push_back(*n);
        }
      }
    }
    out.push_back(ev);
  }
  // Running out of tokens is a normal end at the outer level only.
  if (depth > 0) fail(line, "missing ']'");
}

// Drops a comment: '#' at the start of a line or after white space (a '#'
// right after a letter is a sharp, as in F#4).
std::string strip(const std::string& s) {
  size_t hash = std::string::npos;
  for (size_t i = 0; i < s.size(); ++i)
    if (s[i] == '#' && (i == 0 || s[i - 1] == ' ' || s[i - 1] == '\t')) {
      hash = i;
      break;
    }
  std::string t = hash == std::string::npos ? s : s.substr(0, hash);
  // Carriage returns are trimmed too, so a text with Windows line ends reads the same.
  const size_t b = t.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  const size_t e = t.find_last_not_of(" \t\r");
  return t.substr(b, e - b + 1);
}

// Splits "[C4:2" into "[" "C4:2" and "D4:2]*2" into "D4:2" "]*2".
std::vector<std::string> tokenize_track(const std::string& s) {
  std::vector<std::string> out;
  for (std::string w : split_ws(s)) {
    while (!w.empty() && w[0] == '[') {
      out.push_back("[");
      w = w.substr(1);
    }
    const size_t close = w.find(']');
    // Each word is cut at its first ']' only, so the closing brackets of nested groups must be
    // separated by white space: ']]' stays one token and is refused as a bad group end.
    if (close != std::string::npos && close > 0) {
      out.push_back(w.substr(0, close));
      w = w.substr(close);
    }
    if (!w.empty()) out.push_back(w);
  }
  return out;
}

// A single sound placed by time in seconds, outside the step grid. It needs a note or a fixed
// pitch, which parse checks once the whole text is read.
struct voice_def {
  instrument ins;
  double start = 0, dur = 0.1;
  bool has_note = false;
  int note = 69;
  int line = 0;
};

enum class arp_mode { none, up, down, updown, alt };

// Used for tracks and for patterns alike; tracks leave the arpeggio at none. The line is that of
// the heading, and errors in the tokens are reported there.
struct track_def {
  std::string name;
  std::string ins;
  std::vector<std::string> tokens;
  int line = 0;
  arp_mode arp = arp_mode::none;
  int arp_steps = 1;
  int arp_octaves = 1;
};

struct play_def {
  std::string pattern;
  int transpose = 0;
  double gain = 1;
  int at_bar = -1;  // -1: repeat over the section
  int line = 0;
};

struct section_def {
  int bars = 0;
  std::vector<play_def> plays;
  int line = 0;
};

// "lead/+2*0.8@4" -> pattern lead, up two semitones, velocity 0.8, once from bar 4.
play_def parse_play(const std::string& s, int line) {
  play_def p;
  p.line = line;
  // With none of the separators present, end is npos and the whole word is the name.
  size_t end = s.find_first_of("/*@");
  p.pattern = s.substr(0, end);
  if (p.pattern.empty()) fail(line, "play needs a pattern name");
  while (end != std::string::npos) {
    const char kind = s[end];
    const size_t next = s.find_first_of("/*@", end + 1);
    const std::string v = s.substr(end + 1, next == std::string::npos ? std::string::npos : next - end - 1);
    if (kind == '/') {
      const double t = num(v, line);
      if (t != std::floor(t) || std::fabs(t) > 48) fail(line, "transpose by whole semitones, at most 48");
      p.transpose = static_cast<int>(t);
    } else if (kind == '*') {
      p.gain = num(v, line);
      if (p.gain < 0 || p.gain > 2) fail(line, "play gain must be 0..2");
    } else {
      // Bars count from 0 at the start of the section, so '@4' begins in its fifth bar.
      const double b = num(v, line);
      if (b < 0 || b != std::floor(b)) fail(line, "play bar must be a whole number >= 0");
      p.at_bar = static_cast<int>(b);
    }
    end = next;
  }
  return p;
}

// The sequence of a track or pattern with chords broken up as its arpeggio asks.
std::vector<step_event> sequence_of(const track_def& t, bool kit) {
  std::vector<step_event> seq;
  size_t i = 0;
  parse_tokens(t.tokens, i, t.line, seq, 0, kit);
  // Drum hits are left as they are, since their pieces have no order of pitch to run through.
  if (t.arp == arp_mode::none || kit) return seq;
  std::vector<step_event> out;
  // A fixed start for the 'alt' choice, so that the sequence comes out the same on every run.
  uint32_t alt = 0x2545F491u;
  for (const step_event& se : seq) {
    if (se.notes.size() < 2) {
      out.push_back(se);
      continue;
    }
    std::vector<int> notes = se.notes;
    std::sort(notes.begin(), notes.end());
    const size_t base = notes.size();
    // Repeats the sorted chord in higher octaves: 57, 60, 64 over two octaves goes on with 69, 72,
    // 76.
    for (int o = 1; o < t.arp_octaves; ++o)
      for (size_t k = 0; k < base; ++k) notes.push_back(notes[k] + 12 * o);
    std::vector<int> order;
    if (t.arp == arp_mode::down) order.assign(notes.rbegin(), notes.rend());
    else order = notes;
    // The way back leaves out both end notes, so they are not struck twice when the order repeats:
    // 57, 60, 64 becomes 57, 60, 64, 60.
    if (t.arp == arp_mode::updown && notes.size() > 2)
      for (size_t k = notes.size() - 2; k >= 1; --k) order.push_back(notes[k]);
    int left = se.steps;
    size_t k = 0;
    while (left > 0) {
      step_event n;
      // The last note is shortened to fit, so the arpeggio takes exactly the steps of its chord:
      // seven steps in twos give 2, 2, 2, 1. Track and section lengths depend on this.
      n.steps = std::min(t.arp_steps, left);
      n.velocity = se.velocity;
      if (t.arp == arp_mode::alt) {
        alt ^= alt << 13;
        alt ^= alt >> 17;
        alt ^= alt << 5;
        n.notes.push_back(order[alt % order.size()]);
      } else {
        n.notes.push_back(order[k % order.size()]);
      }
      out.push_back(n);
      left -= n.steps;
      ++k;
    }
  }
  return out;
}

int steps_of(const std::vector<step_event>& seq) {
  int total = 0;
  for (const step_event& se : seq) total += se.steps;
  return total;
}

// Turns sequences of steps into timed events on the song. The serial number goes up with every
// event, so each gets its own seed.
struct placer {
  song& sg;
  uint32_t serial = 0;
  double step;

  // Adds the events of `seq` on instrument `ins`, starting at step `pos`.
  void place(const instrument& ins, const std::vector<step_event>& seq, int pos, int transpose, double gain) {
    // Notes of one token all start at pos; only after them does pos move on, for rests as well.
    // The velocity of the token and the gain of the play multiply.
    for (const step_event& se : seq) {
      for (int n : se.notes) {
        event e;
        e.ins = &ins;
        e.start = pos * step;
        e.gate = se.steps * step * ins.legato;
        e.freq = n == k_hit ? 440.0 : note_freq(n + transpose);
        e.velocity = se.velocity * gain;
        // Unsigned arithmetic wraps round by design here. The seed depends on the order in which
        // events are added, so reordering tracks or plays changes the noise and phases of later
        // events.
        e.seed = sg.seed * 7919u + (++serial) * 104729u;
        sg.events.push_back(e);
      }
      for (const std::string& p : se.pieces) {
        auto g = ins.kit_gain.find(p);
        const double piece_gain = g == ins.kit_gain.end() ? 1.0 : g->second;
        for (const kit_layer& l : kit_pieces().at(p)) {
          // Each hit gets its own copy of the layer, carrying the gain, pan and sends of the
          // track's instrument. The part name goes along too, so that a solo render of the kit
          // finds these events.
          instrument li = l.ins;
          li.gain *= ins.gain * piece_gain;
          li.pan = ins.pan;
          li.send_echo = ins.send_echo;
          li.send_reverb = ins.send_reverb;
          li.part = ins.part;
          // A deque keeps its elements in place when it grows at the end. In a vector, the
          // pointers held by earlier events would break when it reallocates.
          sg.owned.push_back(li);
          event e;
          e.ins = &sg.owned.back();
          e.start = pos * step + l.offset;
          e.gate = l.gate;
          e.velocity = se.velocity * gain;
          e.seed = sg.seed * 7919u + (++serial) * 104729u;
          sg.events.push_back(e);
        }
      }
      pos += se.steps;
    }
  }
};

arp_mode arp_of(const std::string& s, int line) {
  if (s == "up") return arp_mode::up;
  if (s == "down") return arp_mode::down;
  if (s == "updown") return arp_mode::updown;
  if (s == "alt") return arp_mode::alt;
  fail(line, "arp is up, down, updown or alt");
}

// Works in two steps. The lines are first gathered into definitions, with cur naming the block
// that unknown first words belong to; then names are looked up and events made. So a section may
// play a pattern that is defined further down. Any broken rule throws, and no partial song is
// returned.
song parse(const std::string& text) {
  song sg;
  std::vector<voice_def> voices;
  std::vector<track_def> tracks;
  std::map<std::string, track_def> patterns;
  std::map<std::string, section_def> sections;
  std::vector<std::pair<std::string, int>> arrangement;
  enum class block { none, instrument, voice, track, pattern, section } cur = block::none;
  std::string cur_name;

  std::istringstream in(text);
  std::string raw;
  int line = 0;
  while (std::getline(in, raw)) {
    ++line;
    const std::string s = strip(raw);
    if (s.empty()) continue;
    const std::vector<std::string> w = split_ws(s);
    const std::string& k = w[0];
    if (k == "instrument") {
      if (w.size() != 2) fail(line, "instrument needs a name");
      if (sg.instruments.count(w[1])) fail(line, "instrument '" + w[1] + "' defined twice");
      sg.instruments[w[1]] = instrument{};
      sg.instruments[w[1]].part = w[1];
      cur = block::instrument;
      cur_name = w[1];
      continue;
    }
    if (k == "voice") {
      voices.push_back(voice_def{});
      voices.back().line = line;
      cur = block::voice;
      continue;
    }
    if (k == "track") {
      if (w.size() != 3) fail(line, "track needs a name and an instrument");
      tracks.push_back(track_def{w[1], w[2], {}, line});
      cur = block::track;
      continue;
    }
    if (k == "pattern") {
      if (w.size() != 3 && w.size() != 6 && w.size() != 7) fail(line, "pattern needs a name and an instrument");
      if (patterns.count(w[1])) fail(line, "pattern '" + w[1] + "' defined twice");
      track_def t{w[1], w[2], {}, line};
      if (w.size() > 3) {
        if (w[3] != "arp") fail(line, "unexpected '" + w[3] + "'");
        t.arp = arp_of(w[4], line);
        const double st = num(w[5], line);
        if (st < 1 || st > 16 || st != std::floor(st)) fail(line, "arp steps must be 1..16");
        t.arp_steps = static_cast<int>(st);
        if (w.size() == 7) {
          const double o = num(w[6], line);
          if (o < 1 || o > 3 || o != std::floor(o)) fail(line, "arp octaves must be 1..3");
          t.arp_octaves = static_cast<int>(o);
        }
      }
      patterns[w[1]] = t;
      cur = block::pattern;
      cur_name = w[1];
      continue;
    }
    if (k == "section") {
      if (w.size() != 3) fail(line, "section needs a name and a length in bars");
      if (sections.count(w[1])) fail(line, "section '" + w[1] + "' defined twice");
      const double bars = num(w[2], line);
      if (bars < 1 || bars > 64 || bars != std::floor(bars)) fail(line, "a section is 1..64 bars");
      sections[w[1]] = section_def{static_cast<int>(bars), {}, line};
      cur = block::section;
      cur_name = w[1];
      continue;
    }
    // Also closes the current block. Global keys are accepted only outside a block, so they belong
    // before the first block or after 'arrange'.
    if (k == "arrange") {
      if (w.size() < 2) fail(line, "arrange needs at least one section");
      for (size_t i = 1; i < w.size(); ++i) arrangement.emplace_back(w[i], line);
      cur = block::none;
      continue;
    }
    if (cur == block::track || cur == block::pattern) {
      // Lines add up to one token list, so a bracketed group may run over several lines.
      auto toks = tokenize_track(s);
      auto& dst = cur == block::track ? tracks.back().tokens : patterns[cur_name].tokens;
      dst.insert(dst.end(), toks.begin(), toks.end());
      continue;
    }
    if (cur == block::section) {
      if (k != "play") fail(line, "a section holds 'play' lines");
      for (size_t i = 1; i < w.size(); ++i) sections[cur_name].plays.push_back(parse_play(w[i], line));
      continue;
    }
    if (cur == block::instrument) {
      instrument_key(sg.instruments[cur_name], w, line);
      continue;
    }
    if (cur == block::voice) {
      voice_def& v = voices.back();
      if (k == "start" && w.size() == 2) v.start = num(w[1], line);
      else if (k == "dur" && w.size() == 2) v.dur = num(w[1], line);
      else if (k == "note" && w.size() == 2) {
        auto n = note_number(w[1]);
        if (!n) fail(line, "bad note '" + w[1] + "'");
        v.has_note = true;
        v.note = *n;
      } else instrument_key(v.ins, w, line);
      if (v.start < 0 || v.dur < 0) fail(line, "start and dur must be >= 0");
      continue;
    }
    // Global keys.
    if (k == "tempo" && w.size() == 2) {
      sg.tempo = num(w[1], line);
      if (sg.tempo < 20 || sg.tempo > 400) fail(line, "tempo must be 20..400");
    } else if (k == "bars" && w.size() == 2) {
      sg.bars = static_cast<int>(num(w[1], line));
      if (sg.bars < 1 || sg.bars > 128) fail(line, "bars must be 1..128");
    } else if (k == "loop" && w.size() == 1) {
      sg.loop = true;
    } else if (k == "length" && w.size() == 2) {
      sg.length = num(w[1], line);
      if (sg.length <= 0 || sg.length > 300) fail(line, "length must be in (0, 300] seconds");
    } else if (k == "channels" && w.size() == 2) {
      sg.channels = static_cast<int>(num(w[1], line));
      if (sg.channels != 1 && sg.channels != 2) fail(line, "channels must be 1 or 2");
    } else if (k == "peak" && w.size() == 2) {
      sg.peak = num(w[1], line);
      if (sg.peak <= 0 || sg.peak > 1) fail(line, "peak must be in (0, 1]");
    } else if (k == "limit" && w.size() == 2) {
      sg.limit_db = num(w[1], line);
      if (sg.limit_db < 0 || sg.limit_db > 24) fail(line, "limit must be 0..24 dB");
    } else if (k == "echo" && w.size() == 4) {
      std::string d = w[1];
      // Uses the tempo read so far, so 'tempo' has to come before an echo given in beats. At tempo
      // 120, '0.75b' is 0.75 * 0.5 = 0.375 s.
      const double beat = 60.0 / sg.tempo;
      if (!d.empty() && d.back() == 'b') sg.echo_delay = num(d.substr(0, d.size() - 1), line) * beat;
      else sg.echo_delay = num(d, line);
      sg.echo_fb = num(w[2], line);
      sg.echo_mix = num(w[3], line);
      // Feedback stays below 1 so that each repeat is quieter than the last and the echo dies out.
      if (sg.echo_delay <= 0 || sg.echo_delay > 2 || sg.echo_fb < 0 || sg.echo_fb >= 0.95)
        fail(line, "echo: delay in (0, 2] s, feedback in [0, 0.95)");
    } else if (k == "reverb" && w.size() == 4) {
      sg.rev_room = num(w[1], line);
      sg.rev_damp = num(w[2], line);
      sg.rev_mix = num(w[3], line);
      if (sg.rev_room < 0 || sg.rev_room > 1 || sg.rev_damp < 0 || sg.rev_damp > 1 || sg.rev_mix < 0 ||
          sg.rev_mix > 2)
        fail(line, "reverb: room and damp 0..1, mix 0..2");
    } else if (k == "quality" && w.size() == 2) {
      sg.quality = num(w[1], line);
      if (sg.quality < -0.1 || sg.quality > 1) fail(line, "quality must be -0.1..1");
    } else if (k == "seed" && w.size() == 2) {
      sg.seed = static_cast<uint32_t>(num(w[1], line));
    } else if (k == "key" && w.size() == 3) {
      static const char* modes[] = {"major", "minor", "dorian", "phrygian", "lydian", "mixolydian", "locrian"};
      // Only checked and kept for layout_of; the key changes no note.
      size_t used = 0;
      if (!pitch_class(w[1], used) || used != w[1].size()) fail(line, "key: bad tonic '" + w[1] + "'");
      if (std::find(std::begin(modes), std::end(modes), w[2]) == std::end(modes)) fail(line, "key: unknown mode '" + w[2] + "'");
      sg.key = w[1] + " " + w[2];
    } else {
      fail(line, "unknown or malformed key '" + k + "'");
    }
  }

  // The arrangement fixes the loop length.
  int arranged_bars = 0;
  // A section that is arranged twice counts its bars twice.
  for (const auto& [name, at] : arrangement) {
    auto f = sections.find(name);
    if (f == sections.end()) fail(at, "unknown section '" + name + "'");
    arranged_bars += f->second.bars;
  }
  if (!arrangement.empty()) {
    if (arranged_bars > 512) throw std::runtime_error("the arrangement is longer than 512 bars");
    // 'bars' may be left out when there is an arrangement, but if given it must agree.
    if (sg.bars != 0 && sg.bars != arranged_bars)
      throw std::runtime_error("'bars' (" + std::to_string(sg.bars) + ") differs from the arranged sections (" +
                               std::to_string(arranged_bars) + ")");
    sg.bars = arranged_bars;
  } else if (!sections.empty()) {
    throw std::runtime_error("sections need an 'arrange' line");
  }
  if (sg.loop && sg.bars == 0) throw std::runtime_error("a loop needs 'bars'");

  // Events from voices.
  uint32_t serial = 0;
  // Voices come first and take the first serial numbers; the placer carries on from there.
  for (const voice_def& v : voices) {
    sg.owned.push_back(v.ins);
    event e;
    e.ins = &sg.owned.back();
    e.start = v.start;
    e.gate = v.dur;
    e.freq = note_freq(v.note);
    if (!v.has_note && !v.ins.fixed)
      throw std::runtime_error("line " + std::to_string(v.line) + ": a voice needs 'freq' or 'note'");
    e.seed = sg.seed * 7919u + (++serial) * 104729u;
    sg.events.push_back(e);
  }

  // A step is a sixteenth note: 60 / 120 / 4 = 0.125 s at tempo 120.
  placer pl{sg, serial, 60.0 / sg.tempo / 4.0};
  auto instrument_of = [&](const std::string& name, int at) -> const instrument& {
    auto f = sg.instruments.find(name);
    if (f == sg.instruments.end()) fail(at, "unknown instrument '" + name + "'");
    return f->second;
  };

  // Events from tracks.
  const int loop_steps = sg.bars * 16;
  for (const track_def& t : tracks) {
    const instrument& ins = instrument_of(t.ins, t.line);
    const std::vector<step_event> seq = sequence_of(t, ins.w == wave::kit);
    const int total = steps_of(seq);
    // An empty track is passed over before its length is used as a divisor.
    if (total == 0) continue;
    int reps = 1;
    // With a length in bars the track repeats to fill it and must fit a whole number of times: in
    // 4 bars (64 steps) a track of 16 steps plays four times, and one of 24 is refused. Without
    // bars it plays once.
    if (loop_steps > 0) {
      if (total > loop_steps) fail(t.line, "track is longer than the loop");
      if (loop_steps % total != 0) fail(t.line, "track length does not divide the loop");
      reps = loop_steps / total;
    }
    for (int r = 0; r < reps; ++r) pl.place(ins, seq, r * total, 0, 1);
  }

  // Events from sections, in arrangement order.
  std::map<std::string, std::vector<step_event>> seqs;
  // Every pattern is expanded once, even one that no section plays, so mistakes in unused patterns
  // are reported too.
  for (const auto& [name, t] : patterns) seqs[name] = sequence_of(t, instrument_of(t.ins, t.line).w == wave::kit);
  // Counted in steps from the start of the piece, and moved on by the length of each arranged
  // section.
  int section_start = 0;
  for (const auto& [name, at] : arrangement) {
    const section_def& sec = sections.at(name);
    const int sec_steps = sec.bars * 16;
    sg.sections.push_back({name, section_start / 16, sec.bars});
    for (const play_def& p : sec.plays) {
      auto f = patterns.find(p.pattern);
      if (f == patterns.end()) fail(p.line, "unknown pattern '" + p.pattern + "'");
      const instrument& ins = instrument_of(f->second.ins, f->second.line);
      const std::vector<step_event>& seq = seqs.at(p.pattern);
      const int total = steps_of(seq);
      if (total == 0) continue;
      // A play with a bar number sounds once and must end inside the section; one without it has
      // to fill the section in whole repeats.
      if (p.at_bar >= 0) {
        if (p.at_bar * 16 + total > sec_steps)
          fail(p.line, "pattern '" + p.pattern + "' from bar " + std::to_string(p.at_bar) + " runs past the section");
        pl.place(ins, seq, section_start + p.at_bar * 16, p.transpose, p.gain);
        continue;
      }
      if (total > sec_steps) fail(p.line, "pattern '" + p.pattern + "' is longer than its section");
      if (sec_steps % total != 0) fail(p.line, "pattern '" + p.pattern + "' does not divide its section");
      for (int r = 0; r < sec_steps / total; ++r) pl.place(ins, seq, section_start + r * total, p.transpose, p.gain);
    }
    section_start += sec_steps;
  }
  if (sg.events.empty()) throw std::runtime_error("the sound has no voice and no note");
  return sg;
}

// Rendering -------------------------------------------------------------------

double polyblep(double t, double dt) {
  // A correction for a jump in a waveform, which would otherwise fold harsh false tones back into
  // the sound. It bends the one sample on either side of the jump and is 0 elsewhere; dt is the
  // phase step per sample. For the saw at phase 0 it gives -1, so -1 - (-1) = 0 puts that sample
  // halfway up the jump.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

struct xorshift {
  uint32_t s;
  // A state of 0 would stay 0 for good, so a seed of 0 is replaced.
  explicit xorshift(uint32_t seed) : s(seed ? seed : 0x9E3779B9u) {}
  double next() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return (s / 4294967295.0) * 2.0 - 1.0;
  }
};

struct oscillator {
  double phase = 0;
  // The random value that noise repeats until the phase wraps.
  double held = 0;
  // Returns the value at the present phase and then steps on. Callers keep dt at or below 0.45, so
  // the corrected zones at the two ends of a cycle do not overlap.
  double sample(wave w, double dt, double duty, xorshift& rng) {
    double v = 0;
    switch (w) {
      case wave::sine: v = std::sin(2.0 * k_pi * phase); break;
      case wave::triangle: v = 4.0 * std::fabs(phase - 0.5) - 1.0; break;
      case wave::saw: v = 2.0 * phase - 1.0 - polyblep(phase, dt); break;
      case wave::square: {
        v = phase < duty ? 1.0 : -1.0;
        v += polyblep(phase, dt);
        // The upward jump is at phase 0 and the downward one at duty; the shifted phase is 0
        // exactly there.
        v -= polyblep(std::fmod(phase + 1.0 - duty, 1.0), dt);
        // The mean of the pulse: for duty 0.25 it is 0.25 - 0.75 = -0.5, and taking it away leaves
        // levels of 1.5 and -0.5 that balance over a cycle.
        v -= 2.0 * duty - 1.0;  // a pulse of any width centred on zero
        break;
      }
      case wave::noise: v = held; break;
      default: break;
    }
    phase += dt;
    if (phase >= 1.0) {
      phase -= std::floor(phase);
      if (w == wave::noise) held = rng.next();
    }
    return v;
  }
};

// A plucked string: a delay line one period long, filled with a noise burst
// and smoothed on every pass, with an all-pass stage for the fraction of a
// sample the period does not fill.
struct string_model {
  std::vector<double> line;
  size_t pos = 0;
  double loss = 1, c = 0, ap_x = 0, ap_y = 0, last = 0;
  // Must run before sample, which indexes the line. The rng draws made here depend on the pitch,
  // as one is taken for each sample of the line.
  void init(double freq, double decay, double bright, xorshift& rng) {
    // The averaging in sample delays the loop by half a sample, so the line is made that much
    // shorter to keep the string in tune.
    const double period = k_rate / std::max(freq, 20.0) - 0.5;
    const size_t n = std::max<size_t>(2, static_cast<size_t>(std::floor(period)));
    const double frac = std::clamp(period - static_cast<double>(n), 0.0, 0.999);
    // The all-pass coefficient for a delay of frac samples: 0.5 gives 0.5 / 1.5, or about 0.33.
    c = (1.0 - frac) / (1.0 + frac);
    line.assign(n, 0.0);
    double lp = 0;
    for (double& v : line) {
      const double x = rng.next();
      // Brightness 1 makes the factor 1 and passes the noise unchanged; 0 makes it 0.15 and leaves
      // a dull burst.
      lp += (x - lp) * (0.15 + 0.85 * bright);
      v = lp;
    }
    // The averaging does not weaken a constant offset, so it would ring on as a slow shift; it is
    // removed from the burst.
    double mean = 0;
    for (double v : line) mean += v;
    mean /= static_cast<double>(n);
    for (double& v : line) v -= mean;
    // Fall by 60 dB over `decay` seconds: 1000x in decay * freq periods.
    loss = std::pow(0.001, 1.0 / std::max(1.0, decay * freq));
  }
  double sample() {
    const double out = line[pos];
    const double nxt = line[(pos + 1) % line.size()];
    // The mean of two neighbours weakens high tones more than low ones on each pass, so the string
    // grows darker as it fades.
    const double avg = 0.5 * (out + nxt) * loss;
    const double y = c * avg + ap_x - c * ap_y;  // fractional delay
    ap_x = avg;
    ap_y = y;
    line[pos] = y;
    pos = (pos + 1) % line.size();
    return out;
  }
};

// Smooth envelope: linear attack, quadratic decay to sustain and quadratic
// release to silence, so nothing clicks.
double envelope(const instrument& ins, double t, double gate, double& level_at_gate) {
  // Even an attack of 0 takes 2 ms, so the note does not start with a step.
  const double a = std::max(ins.a, 0.002);
  auto held = [&](double u) {
    if (u < a) return u / a;
    if (ins.d <= 0) return ins.s;
    const double v = std::min((u - a) / ins.d, 1.0);
    return ins.s + (1.0 - ins.s) * (1.0 - v) * (1.0 - v);
  };
  if (t < gate) return held(t);
  // Release starts from the level actually reached. With an attack of 0.1 s and a gate of 0.05 s
  // that is 0.5, so a note let go early does not jump to full level.
  level_at_gate = held(gate);
  // This 4 ms floor also appears in render_event and frame_count, which work out how long the note
  // lasts; the three must agree or the tail is cut.
  const double r = std::max(ins.r, 0.004);
  const double u = (t - gate) / r;
  if (u >= 1.0) return 0.0;
  return level_at_gate * (1.0 - u) * (1.0 - u);
}

double sweep_value(double a, double b, double t, double len, bool lin) {
  // Settles the ends first: past the sweep, or with no sweep time, the value is b. Equal ends skip
  // the power below.
  if (len <= 0 || t >= len || a == b) return t >= len || len <= 0 ? b : a;
  const double u = t / len;
  if (lin) return a + (b - a) * u;
  // Equal ratios in equal times, as the ear hears pitch: halfway from 160 to 46 Hz is about 86,
  // where the linear curve gives 103. Both ends must be above 0.
  return a * std::pow(b / a, u);
}

struct buses {
  std::vector<double>& dry;
  std::vector<double>* echo;    // null: the echo takes the dry mix
  std::vector<double>* reverb;  // null: no reverb
};

// Adds one event to the buffers and overwrites nothing, so events may overlap freely. With wrap
// set, whatever passes the end goes on at the start, which lets a note's tail ring over the loop
// point; otherwise it is cut off.
void render_event(const song& sg, const event& e, buses& out, size_t frames, bool wrap) {
  const instrument& ins = *e.ins;
  const double total = e.gate + std::max(ins.r, 0.004);
  const size_t n = static_cast<size_t>(std::ceil(total * k_rate));
  const size_t start = static_cast<size_t>(std::llround(e.start * k_rate));
  const int ch = sg.channels;
  // Equal-power panning: the squares of both sides add up to 1. The centre gives 0.707 on each
  // side and -1 gives 1 and 0. A mono song makes no use of it.
  const double pan_l = std::cos((ins.pan + 1.0) * k_pi / 4.0);
  const double pan_r = std::sin((ins.pan + 1.0) * k_pi / 4.0);
  const double amp = ins.gain * e.velocity;

  oscillator o1, o2;
  xorshift rng(e.seed);
  // These draws happen for every waveform. Adding, removing or moving a draw shifts all later ones
  // and so changes existing sounds.
  o1.held = rng.next();
  o2.held = rng.next();
  const double det = std::pow(2.0, ins.detune / 1200.0);
  // More oscillators for unison, spread evenly over the cents asked, each
  // starting at its own phase.
  std::vector<oscillator> uni;
  std::vector<double> uni_ratio;
  double uni_norm = 1.0;
  if (ins.unison > 1) {
    for (int k = 0; k < ins.unison; ++k) {
      oscillator o;
      o.phase = (rng.next() + 1.0) * 0.5;
      o.held = rng.next();
      uni.push_back(o);
      // Three oscillators with a spread of 20 cents sit at -10, 0 and 10.
      const double cents = ins.spread * (static_cast<double>(k) / (ins.unison - 1) - 0.5);
      uni_ratio.push_back(std::pow(2.0, cents / 1200.0));
    }
    // Oscillators with unrelated phases add up in power rather than amplitude, so the square root
    // keeps the loudness about level as their number grows.
    uni_norm = 1.0 / std::sqrt(static_cast<double>(ins.unison));
  }
  double fm_phase = 0, mod_phase = 0;
  double harm_norm = 0;
  // The sum of the sizes is the highest level the partials could reach together; dividing by it
  // keeps the additive wave within -1..1. An empty list falls back to 1 to avoid dividing by 0.
  for (double h : ins.harmonics) harm_norm += std::fabs(h);
  if (harm_norm <= 0) harm_norm = 1;
  string_model str;
  // The string is tuned once, from the pitch at the start, so sweep, bend and vibrato do not move
  // it.
  if (ins.w == wave::pluck) str.init(ins.fixed ? ins.p0 : e.freq, ins.pluck_decay, ins.pluck_bright, rng);
  // Cymbal metal: six squares at inharmonic ratios of the pitch.
  static constexpr std::array<double, 6> metal_ratio = {1.0, 1.4471, 1.617, 1.9265, 2.5028, 2.6637};
  std::array<oscillator, 6> metal{};
  if (ins.w == wave::metal)
    for (oscillator& o : metal) o.phase = (rng.next() + 1.0) * 0.5;

  double ic1 = 0, ic2 = 0;  // filter state
  double level_at_gate = 0;
  // Sweeps with no time of their own last as long as the note is held.
  const double fs_len = ins.fsweep >= 0 ? ins.fsweep : e.gate;
  const double ps_len = ins.sweep >= 0 ? ins.sweep : e.gate;
  // A filter that does not sweep keeps its coefficients.
  const bool fixed_filter = ins.f0 == ins.f1;
  double fa1 = 0, fa2 = 0, fa3 = 0, fk = 0;
  // Coefficients of a state-variable filter, which stays steady while its corner moves. The corner
  // is kept below 0.45 of the sample rate because the tangent runs off to infinity at one half.
  auto filter_coefs = [&](double fc) {
    const double g = std::tan(k_pi * fc / k_rate);
    fk = 1.0 / ins.q;
    fa1 = 1.0 / (1.0 + g * (g + fk));
    fa2 = g * fa1;
    fa3 = g * fa2;
  };
  if (ins.fk != filter_kind::none && fixed_filter) filter_coefs(std::clamp(ins.f0, 10.0, k_rate * 0.45));

  const bool to_echo = out.echo != nullptr && ins.send_echo > 0;
  const bool to_reverb = out.reverb != nullptr && ins.send_reverb > 0;
  for (size_t i = 0; i < n; ++i) {
    size_t idx = start + i;
    if (wrap) idx %= frames;
    else if (idx >= frames) break;
    const double t = static_cast<double>(i) / k_rate;
    const double env = envelope(ins, t, e.gate, level_at_gate);

    // The pitch is put together in order: the sweep or note, then the bend, then vibrato. The
    // clamp comes last so that no combination leaves the range the oscillators can take.
    double f = ins.fixed ? sweep_value(ins.p0, ins.p1, t, ps_len, ins.sweep_lin) : e.freq;
    if (ins.bend != 0 && t < ins.bend_time)
      f *= std::pow(2.0, ins.bend * (1.0 - t / ins.bend_time) / 12.0);
    if (ins.vib_depth > 0 && t > ins.vib_delay)
      f *= 1.0 + ins.vib_depth * std::sin(2.0 * k_pi * ins.vib_rate * (t - ins.vib_delay));
    f = std::clamp(f, 1.0, k_rate * 0.45);
    const double dt = f / k_rate;

    double v = 0;
    switch (ins.w) {
      case wave::fm: {
        // The index falls from fm_i0 towards fm_i1; after fm_time seconds about 37 percent of the
        // difference is left. A bright strike that mellows comes from a larger fm_i0.
        const double index = ins.fm_i1 + (ins.fm_i0 - ins.fm_i1) * std::exp(-t / ins.fm_time);
        v = std::sin(2.0 * k_pi * fm_phase + index * std::sin(2.0 * k_pi * mod_phase));
        fm_phase += dt;
        fm_phase -= std::floor(fm_phase);
        mod_phase += dt * ins.fm_ratio;
        mod_phase -= std::floor(mod_phase);
        break;
      }
      case wave::pluck: v = str.sample(); break;
      case wave::additive: {
        // Partials at or above 0.45 of the sample rate are left out, since they would fold back as
        // false tones.
        for (size_t h = 0; h < ins.harmonics.size(); ++h)
          if (dt * static_cast<double>(h + 1) < 0.45) v += ins.harmonics[h] * std::sin(2.0 * k_pi * (h + 1) * fm_phase);
        v /= harm_norm;
        fm_phase += dt;
        fm_phase -= std::floor(fm_phase);
        break;
      }
      case wave::metal: {
        for (size_t k = 0; k < metal.size(); ++k)
          v += metal[k].sample(wave::square, std::min(dt * metal_ratio[k], 0.45), 0.5, rng);
        v /= 6.0;
        break;
      }
      default: {
        if (ins.unison > 1) {
          for (size_t k = 0; k < uni.size(); ++k) v += uni[k].sample(ins.w, std::min(dt * uni_ratio[k], 0.45), ins.duty, rng);
          v *= uni_norm;
        } else {
          v = o1.sample(ins.w, dt, ins.duty, rng);
          // The mean of the two, so switching on detune does not raise the peak.
          if (ins.detune != 0) v = 0.5 * (v + o2.sample(ins.w, std::min(dt * det, 0.45), ins.duty, rng));
        }
        break;
      }
    }

    // Filtering comes before the envelope, so the filter's own ringing is faded out with the note.
    if (ins.fk != filter_kind::none) {
      if (!fixed_filter) filter_coefs(std::clamp(sweep_value(ins.f0, ins.f1, t, fs_len, false), 10.0, k_rate * 0.45));
      const double v3 = v - ic2;
      const double v1 = fa1 * ic1 + fa2 * v3;
      const double v2 = ic2 + fa2 * ic1 + fa3 * v3;
      // The two states carry the filter from sample to sample; all three outputs come from the
      // same step, so the kind only selects which is used. The band-pass is scaled by 1 / q to
      // keep its peak at 1.
      ic1 = 2.0 * v1 - ic1;
      ic2 = 2.0 * v2 - ic2;
      if (ins.fk == filter_kind::lowpass) v = v2;
      else if (ins.fk == filter_kind::bandpass) v = v1 * fk;
      else v = v - fk * v1 - v2;
    }
    v *= env * amp;
    if (ch == 1) {
      out.dry[idx] += v;
      if (to_echo) (*out.echo)[idx] += v * ins.send_echo;
      if (to_reverb) (*out.reverb)[idx] += v * ins.send_reverb;
    } else {
      const double l = v * pan_l, r = v * pan_r;
      out.dry[idx * 2] += l;
      out.dry[idx * 2 + 1] += r;
      if (to_echo) {
        (*out.echo)[idx * 2] += l * ins.send_echo;
        (*out.echo)[idx * 2 + 1] += r * ins.send_echo;
      }
      if (to_reverb) {
        (*out.reverb)[idx * 2] += l * ins.send_reverb;
        (*out.reverb)[idx * 2 + 1] += r * ins.send_reverb;
      }
    }
  }
}

// A stereo room after the well-known design of eight damped comb filters
// and four all-pass filters per side, the right side's delays a little
// longer. A loop runs it over the buffer twice and keeps the second pass,
// so the room's tail at the end rings on at the start.
void add_reverb(const song& sg, const std::vector<double>& send, std::vector<double>& out, size_t frames) {
  const int ch = sg.channels;
  static constexpr int comb_len[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
  static constexpr int ap_len[4] = {556, 441, 341, 225};
  // Runs from 0.7 to 0.98, below 1 even for the largest room, so the tail always fades.
  const double feedback = 0.7 + 0.28 * sg.rev_room;
  const double damp = 0.4 * sg.rev_damp;
  struct side {
    std::vector<std::vector<double>> comb, ap;
    std::vector<size_t> ci, ai;
    std::vector<double> store;
  };
  std::vector<side> sides(ch);
  for (int c = 0; c < ch; ++c) {
    // The second side's delays are 23 samples longer. Both sides get the same mono input, so this
    // difference is what makes the tail wide.
    const int spread = c == 1 ? 23 : 0;
    for (int k = 0; k < 8; ++k) sides[c].comb.emplace_back(comb_len[k] + spread, 0.0);
    for (int k = 0; k < 4; ++k) sides[c].ap.emplace_back(ap_len[k] + spread, 0.0);
    sides[c].ci.assign(8, 0);
    sides[c].ai.assign(4, 0);
    sides[c].store.assign(8, 0.0);
  }
  const int passes = sg.loop ? 2 : 1;
  for (int p = 0; p < passes; ++p) {
    for (size_t i = 0; i < frames; ++i) {
      double in = 0;
      for (int c = 0; c < ch; ++c) in += send[i * ch + c];
      in *= 0.015 / ch;
      for (int c = 0; c < ch; ++c) {
        side& s = sides[c];
        double acc = 0;
        for (int k = 0; k < 8; ++k) {
          std::vector<double>& buf = s.comb[k];
          const double y = buf[s.ci[k]];
          // A one-pole low-pass inside the feedback: each trip round the comb loses more treble,
          // as in a furnished room.
          s.store[k] = y * (1.0 - damp) + s.store[k] * damp;
          buf[s.ci[k]] = in + s.store[k] * feedback;
          s.ci[k] = (s.ci[k] + 1) % buf.size();
          acc += y;
        }
        for (int k = 0; k < 4; ++k) {
          std::vector<double>& buf = s.ap[k];
          const double b = buf[s.ai[k]];
          // The all-pass stages follow one another and multiply the echoes of the combs into a
          // dense tail, without favouring any pitch much.
          buf[s.ai[k]] = acc + b * 0.5;
          acc = b - acc;
          s.ai[k] = (s.ai[k] + 1) % buf.size();
        }
        // The first pass of a loop only fills the delay lines. The tail is added to what out holds
        // already.
        if (p == passes - 1) out[i * ch + c] += acc * sg.rev_mix;
      }
    }
  }
}

// Holds down peaks more than `limit_db` above the loud body of the mix: the
// gain follows the loudest sample 5 ms ahead (a running minimum of the
// wanted gain, then smoothed over the same 5 ms so it never jumps) and
// recovers over about 120 ms. A loop runs the gain round the buffer, so its
// value at the start continues the end.
void limit(const song& sg, std::vector<double>& out, size_t frames) {
  if (sg.limit_db <= 0) return;
  const int ch = sg.channels;
  // One level for all channels, the loudest of them, so they share one gain and the stereo image
  // does not shift.
  std::vector<double> level(frames, 0.0);
  double peak = 0;
  for (size_t i = 0; i < frames; ++i) {
    double m = 0;
    for (int c = 0; c < ch; ++c) m = std::max(m, std::fabs(out[i * ch + c]));
    level[i] = m;
    peak = std::max(peak, m);
  }
  if (peak <= 0) return;
  // Measured from the mix's own peak, as scaling comes later: 6 dB puts the threshold at about
  // half the peak.
  const double thr = peak * std::pow(10.0, -sg.limit_db / 20.0);
  const size_t look = static_cast<size_t>(k_rate / 200);  // 5 ms
  const double release = std::exp(-1.0 / (0.12 * k_rate));
  const bool wrap = sg.loop;
  auto wanted = [&](size_t i) {
    // Looking ahead past the end reads the start of a loop; a sound that ends repeats its last
    // frame.
    const size_t j = wrap ? i % frames : std::min(i, frames - 1);
    return level[j] > thr ? thr / level[j] : 1.0;
  };
  // Running minimum over [i, i + look] (a monotonic queue), pre-rolled once
  // round a loop.
  std::vector<double> g(frames, 1.0);
  std::deque<std::pair<size_t, double>> q;
  const size_t total = wrap ? frames * 2 : frames;
  double held = 1.0;
  std::vector<double> ring(look, 1.0);
  double ring_sum = static_cast<double>(look);
  size_t ring_at = 0;
  for (size_t i = 0; i < total + look; ++i) {
    // Larger or equal values behind the new one can no longer be a minimum and are dropped, so the
    // queue rises from front to back and its front is the lowest gain in the window.
    const double w = wanted(i);
    while (!q.empty() && q.back().second >= w) q.pop_back();
    q.emplace_back(i, w);
    // Waits until the window is full; from here on the gain is worked out for frame i - look.
    if (i < look) continue;
    const size_t at = i - look;
    while (q.front().first < at) q.pop_front();
    const double m = q.front().second;
    // Falls at once and recovers slowly. The minimum drops 5 ms before a peak arrives, which gives
    // the average below time to come all the way down by the peak itself.
    held = m < held ? m : m + (held - m) * release;
    ring_sum += held - ring[ring_at];
    ring[ring_at] = held;
    ring_at = (ring_at + 1) % look;
    const double smooth = ring_sum / static_cast<double>(look);
    if (!wrap || at >= frames) g[wrap ? at - frames : at] = smooth;
    if (!wrap && at + 1 >= frames) break;
  }
  for (size_t i = 0; i < frames; ++i)
    for (int c = 0; c < ch; ++c) out[i * ch + c] *= g[i];
}

// The length comes from the bars for a loop, otherwise from 'length', otherwise from the end of
// the last event plus room for the tails.
size_t frame_count(const song& sg) {
  const double step = 60.0 / sg.tempo / 4.0;
  size_t frames = 0;
  if (sg.loop) {
    // Eight bars at tempo 120 are 128 steps of 0.125 s, or 16 s. Rounding happens once for the
    // whole loop, not for each bar.
    frames = static_cast<size_t>(std::llround(sg.bars * 16 * step * k_rate));
  } else if (sg.length > 0) {
    frames = static_cast<size_t>(std::llround(sg.length * k_rate));
  } else {
    double end = 0;
    for (const event& e : sg.events) end = std::max(end, e.start + e.gate + std::max(e.ins->r, 0.004));
    if (sg.echo_mix > 0 && sg.echo_fb > 0) {
      // Until the echo has fallen below -48 dB.
      end += sg.echo_delay * std::ceil(std::log(0.004) / std::log(sg.echo_fb));
    } else if (sg.echo_mix > 0) {
      end += sg.echo_delay;
    }
    if (sg.rev_mix > 0) end += 2.5;
    frames = static_cast<size_t>(std::ceil(end * k_rate)) + 1;
  }
  if (frames == 0) throw std::runtime_error("the sound has no length");
  return frames;
}

// The mix before the limiter and the scaling: every event (or only those of
// the instrument `solo`), the echo and the reverb.
std::vector<double> mix(const song& sg, size_t frames, const std::string* solo) {
  const int ch = sg.channels;
  std::vector<double> dry(frames * ch, 0.0);
  // The echo takes the whole dry mix unless an instrument sends it less.
  bool echo_bus = false, reverb_bus = false;
  // Looks at every event even when one instrument is soloed, so a stem is routed just as it is in
  // the full mix.
  for (const event& e : sg.events) {
    echo_bus = echo_bus || e.ins->send_echo != 1.0;
    reverb_bus = reverb_bus || e.ins->send_reverb > 0;
  }
  echo_bus = echo_bus && sg.echo_mix > 0;
  reverb_bus = reverb_bus && sg.rev_mix > 0;
  std::vector<double> echo_send, reverb_send;
  if (echo_bus) echo_send.assign(frames * ch, 0.0);
  if (reverb_bus) reverb_send.assign(frames * ch, 0.0);
  buses b{dry, echo_bus ? &echo_send : nullptr, reverb_bus ? &reverb_send : nullptr};
  for (const event& e : sg.events)
    if (!solo || e.ins->part == *solo) render_event(sg, e, b, frames, sg.loop);
  const std::vector<double>& echo_in = echo_bus ? echo_send : dry;

  // A copy, because the echo may still be reading dry while out is being written.
  std::vector<double> out = dry;
  if (sg.echo_mix > 0) {
    // At least one frame, so that the delay line has a slot to read and write.
    const size_t d = std::max<size_t>(1, static_cast<size_t>(std::llround(sg.echo_delay * k_rate)));
    std::vector<double> line(d * ch, 0.0);
    size_t w = 0;
    // A loop runs the delay over the buffer twice and keeps the second pass,
    // so the echo of the end is heard at the start.
    const int passes = sg.loop ? 2 : 1;
    for (int p = 0; p < passes; ++p) {
      for (size_t i = 0; i < frames; ++i) {
        // Read before the slot is written again, so it holds what was stored d frames ago.
        double delayed[2] = {line[w * ch], ch == 2 ? line[w * ch + 1] : 0.0};
        for (int c = 0; c < ch; ++c) {
          // Stereo echoes cross over (ping-pong) for width.
          const double tap = delayed[ch == 2 ? 1 - c : c];
          const double in = echo_in[i * ch + c];
          if (p == passes - 1) out[i * ch + c] = dry[i * ch + c] + sg.echo_mix * tap;
          line[w * ch + c] = in + sg.echo_fb * tap;
        }
        w = (w + 1) % d;
      }
    }
  }
  // Has to follow the echo, which assigns to out and would wipe the reverb; the reverb only adds.
  if (reverb_bus) add_reverb(sg, reverb_send, out, frames);
  return out;
}

}  // namespace

// The whole path from text to finished samples. The limiter comes before the scaling, so the
// text's 'peak' is the level of the result whatever the limiter took away.
rendered render_source(const std::string& text) {
  const song sg = parse(text);
  const size_t frames = frame_count(sg);
  const int ch = sg.channels;
  std::vector<double> out = mix(sg, frames, nullptr);
  limit(sg, out, frames);

  double peak = 0;
  for (double v : out) peak = std::max(peak, std::fabs(v));
  // A silent mix stays silent instead of being divided by 0.
  const double scale = peak > 0 ? sg.peak / peak : 0.0;
  rendered r;
  r.channels = ch;
  r.loop = sg.loop;
  r.quality = sg.quality;
  r.samples.resize(out.size());
  // The last 10 ms fade to 0, so a sound cut short by 'length' ends without a click. A loop must
  // not fade, or there would be a dip at each turn.
  const size_t fade = sg.loop ? 0 : std::min<size_t>(frames, k_rate / 100);
  for (size_t i = 0; i < frames; ++i) {
    double g = scale;
    if (fade && i + fade >= frames) g *= static_cast<double>(frames - 1 - i) / fade;
    for (int c = 0; c < ch; ++c) {
      const double v = std::clamp(out[i * ch + c] * g, -1.0, 1.0);
      r.samples[i * ch + c] = static_cast<int16_t>(std::lround(v * 32767.0));
    }
  }
  return r;
}

// Names come in alphabetical order, since the instruments are in a map. Voices have no name and
// are not listed.
std::vector<std::string> instrument_names(const std::string& text) {
  const song sg = parse(text);
  std::vector<std::string> out;
  for (const auto& [name, ins] : sg.instruments) out.push_back(name);
  return out;
}

// The part's share of the mix with its echo and reverb, interleaved by channel and as long as the
// full mix. Without limiter and scaling, stems of one text can be compared with each other but not
// directly with the baked levels. An unknown name gives silence.
std::vector<double> render_stem(const std::string& text, const std::string& instrument) {
  const song sg = parse(text);
  return mix(sg, frame_count(sg), &instrument);
}

piece_layout layout_of(const std::string& text) {
  const song sg = parse(text);
  return {sg.tempo, sg.key, sg.bars, sg.sections};
}

// Writes the plain 44-byte header and then the samples, byte by byte in little-endian order
// whatever the machine. The loop flag and the quality are not stored.
std::vector<uint8_t> wav_bytes(const rendered& r) {
  const uint32_t data_size = static_cast<uint32_t>(r.samples.size() * 2);
  std::vector<uint8_t> b;
  b.reserve(44 + data_size);
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto u16 = [&](uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
  };
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(t[i]));
  };
  const uint16_t ch = static_cast<uint16_t>(r.channels);
  tag("RIFF");
  // The size counts everything after the first 8 bytes: the other 36 of the header plus the data.
  u32(36 + data_size);
  tag("WAVE");
  tag("fmt ");
  u32(16);
  u16(1);  // PCM
  u16(ch);
  u32(k_rate);
  // Bytes per second, then bytes per frame, at two bytes for each sample.
  u32(k_rate * ch * 2);
  u16(static_cast<uint16_t>(ch * 2));
  u16(16);
  tag("data");
  u32(data_size);
  for (int16_t s : r.samples) u16(static_cast<uint16_t>(s));
  return b;
}

// Hashes the bytes in order, mixing each in before the multiplication; the 64-bit overflow is part
// of the method. Empty input returns the starting value.
uint64_t fnv1a(const std::vector<uint8_t>& bytes) {
  uint64_t h = 1469598103934665603ull;
  for (uint8_t c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

}  // namespace bake::synth
