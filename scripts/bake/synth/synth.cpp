#include "scripts/bake/synth/synth.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace bake::synth {
namespace {

constexpr double k_pi = 3.14159265358979323846;

enum class wave { sine, square, saw, triangle, noise };
enum class filter_kind { none, lowpass, highpass, bandpass };

struct instrument {
  wave w = wave::sine;
  double duty = 0.5;
  double a = 0.005, d = 0.1, s = 0.7, r = 0.1;
  double gain = 1.0;
  double pan = 0.0;
  filter_kind fk = filter_kind::none;
  double f0 = 0, f1 = 0, q = 0.707;
  double fsweep = -1;  // < 0: over the note
  bool fixed = false;
  double p0 = 0, p1 = 0;  // fixed pitch sweep
  double sweep = -1;
  bool sweep_lin = false;
  double bend = 0, bend_time = 0;
  double vib_rate = 0, vib_depth = 0, vib_delay = 0;
  double detune = 0;
  double legato = 0.9;
};

struct event {
  const instrument* ins = nullptr;
  double start = 0;  // seconds
  double gate = 0;   // seconds held before release
  double freq = 440;
  double velocity = 1;
  uint32_t seed = 1;
};

struct song {
  double tempo = 120;
  int bars = 0;
  bool loop = false;
  double length = -1;
  int channels = 1;
  double peak = 0.8;
  double echo_delay = 0, echo_fb = 0, echo_mix = 0;
  uint32_t seed = 1;
  std::map<std::string, instrument> instruments;
  std::vector<instrument> voice_instruments;  // owned copies for voices
  std::vector<event> events;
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
  if (pos != s.size() || !std::isfinite(v)) fail(line, "expected a number, got '" + s + "'");
  return v;
}

// MIDI-style note number of "C4", "F#3", "Bb5" (A4 = 69).
std::optional<int> note_number(const std::string& s) {
  if (s.size() < 2) return std::nullopt;
  static const int base[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
  if (c < 'A' || c > 'G') return std::nullopt;
  int n = base[c - 'A'];
  size_t i = 1;
  if (s[i] == '#') { ++n; ++i; }
  else if (s[i] == 'b') { --n; ++i; }
  if (i >= s.size()) return std::nullopt;
  int oct = 0;
  bool neg = false;
  if (s[i] == '-') { neg = true; ++i; }
  if (i >= s.size()) return std::nullopt;
  for (; i < s.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return std::nullopt;
    oct = oct * 10 + (s[i] - '0');
    if (oct > 10) return std::nullopt;
  }
  if (neg) oct = -oct;
  return (oct + 1) * 12 + n;
}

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

void instrument_key(instrument& ins, const std::vector<std::string>& w, int line) {
  const std::string& k = w[0];
  auto need = [&](size_t n) {
    if (w.size() < n + 1) fail(line, "'" + k + "' needs " + std::to_string(n) + " value(s)");
  };
  if (k == "wave") {
    need(1);
    static const std::map<std::string, wave> m = {{"sine", wave::sine},         {"square", wave::square},
                                                  {"saw", wave::saw},           {"triangle", wave::triangle},
                                                  {"noise", wave::noise}};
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
    if (ins.f0 <= 0 || ins.f1 <= 0 || ins.q <= 0) fail(line, "filter values must be > 0");
  } else if (k == "fsweep") {
    need(1);
    ins.fsweep = num(w[1], line);
  } else if (k == "fixed" || k == "freq") {
    size_t i = 1;
    auto [a, b] = read_range(w, i, line);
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
  } else if (k == "legato") {
    need(1);
    ins.legato = std::clamp(num(w[1], line), 0.05, 1.0);
  } else {
    fail(line, "unknown key '" + k + "'");
  }
}

// Track token parsing ---------------------------------------------------------

struct step_event {
  std::vector<int> notes;  // empty: rest; -1: hit
  int steps = 0;
  double velocity = 1;
};

void parse_tokens(const std::vector<std::string>& toks, size_t& i, int line,
                  std::vector<step_event>& out, int depth) {
  while (i < toks.size()) {
    const std::string t = toks[i];
    if (t == "|") {
      ++i;
      continue;
    }
    if (t == "[") {
      ++i;
      std::vector<step_event> group;
      parse_tokens(toks, i, line, group, depth + 1);
      if (i >= toks.size()) fail(line, "missing ']'");
      const std::string close = toks[i++];  // "]" or "]*N"
      int times = 1;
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
    const size_t colon = body.find(':');
    if (colon == std::string::npos) fail(line, "token '" + t + "' needs ':<steps>'");
    const double steps = num(body.substr(colon + 1), line);
    if (steps < 1 || steps != std::floor(steps) || steps > 1024)
      fail(line, "token '" + t + "': steps must be a whole number 1..1024");
    ev.steps = static_cast<int>(steps);
    const std::string head = body.substr(0, colon);
    if (head == "r") {
      // rest
    } else if (head == "x") {
      ev.notes.push_back(-1);
    } else {
      std::string part;
      std::istringstream ps(head);
      while (std::getline(ps, part, '+')) {
        auto n = note_number(part);
        if (!n) fail(line, "bad note '" + part + "'");
        ev.notes.push_back(*n);
      }
    }
    out.push_back(ev);
  }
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
    if (close != std::string::npos && close > 0) {
      out.push_back(w.substr(0, close));
      w = w.substr(close);
    }
    if (!w.empty()) out.push_back(w);
  }
  return out;
}

struct voice_def {
  instrument ins;
  double start = 0, dur = 0.1;
  bool has_note = false;
  int note = 69;
  int line = 0;
};

struct track_def {
  std::string ins;
  std::vector<std::string> tokens;
  int line = 0;
};

song parse(const std::string& text) {
  song sg;
  std::vector<voice_def> voices;
  std::vector<track_def> tracks;
  enum class block { none, instrument, voice, track } cur = block::none;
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
      tracks.push_back(track_def{w[2], {}, line});
      cur = block::track;
      continue;
    }
    if (cur == block::track) {
      auto toks = tokenize_track(s);
      tracks.back().tokens.insert(tracks.back().tokens.end(), toks.begin(), toks.end());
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
    } else if (k == "echo" && w.size() == 4) {
      std::string d = w[1];
      const double beat = 60.0 / sg.tempo;
      if (!d.empty() && d.back() == 'b') sg.echo_delay = num(d.substr(0, d.size() - 1), line) * beat;
      else sg.echo_delay = num(d, line);
      sg.echo_fb = num(w[2], line);
      sg.echo_mix = num(w[3], line);
      if (sg.echo_delay <= 0 || sg.echo_delay > 2 || sg.echo_fb < 0 || sg.echo_fb >= 0.95)
        fail(line, "echo: delay in (0, 2] s, feedback in [0, 0.95)");
    } else if (k == "seed" && w.size() == 2) {
      sg.seed = static_cast<uint32_t>(num(w[1], line));
    } else {
      fail(line, "unknown or malformed key '" + k + "'");
    }
  }

  if (sg.loop && sg.bars == 0) throw std::runtime_error("a loop needs 'bars'");

  // Events from voices.
  sg.voice_instruments.reserve(voices.size());
  uint32_t serial = 0;
  for (const voice_def& v : voices) {
    sg.voice_instruments.push_back(v.ins);
    event e;
    e.ins = &sg.voice_instruments.back();
    e.start = v.start;
    e.gate = v.dur;
    e.freq = note_freq(v.note);
    if (!v.has_note && !v.ins.fixed)
      throw std::runtime_error("line " + std::to_string(v.line) + ": a voice needs 'freq' or 'note'");
    e.seed = sg.seed * 7919u + (++serial) * 104729u;
    sg.events.push_back(e);
  }

  // Events from tracks.
  const double step = 60.0 / sg.tempo / 4.0;
  const int loop_steps = sg.bars * 16;
  for (const track_def& t : tracks) {
    auto f = sg.instruments.find(t.ins);
    if (f == sg.instruments.end()) fail(t.line, "unknown instrument '" + t.ins + "'");
    std::vector<step_event> seq;
    size_t i = 0;
    parse_tokens(t.tokens, i, t.line, seq, 0);
    int total = 0;
    for (const step_event& se : seq) total += se.steps;
    if (total == 0) continue;
    int reps = 1;
    if (loop_steps > 0) {
      if (total > loop_steps) fail(t.line, "track is longer than the loop");
      if (loop_steps % total != 0) fail(t.line, "track length does not divide the loop");
      reps = loop_steps / total;
    }
    int pos = 0;
    for (int r = 0; r < reps; ++r) {
      for (const step_event& se : seq) {
        for (int n : se.notes) {
          event e;
          e.ins = &f->second;
          e.start = pos * step;
          e.gate = se.steps * step * f->second.legato;
          e.freq = n < 0 ? 440.0 : note_freq(n);
          e.velocity = se.velocity;
          e.seed = sg.seed * 7919u + (++serial) * 104729u;
          sg.events.push_back(e);
        }
        pos += se.steps;
      }
    }
  }
  if (sg.events.empty()) throw std::runtime_error("the sound has no voice and no note");
  return sg;
}

// Rendering -------------------------------------------------------------------

double polyblep(double t, double dt) {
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
  double held = 0;
  double sample(wave w, double dt, double duty, xorshift& rng) {
    double v = 0;
    switch (w) {
      case wave::sine: v = std::sin(2.0 * k_pi * phase); break;
      case wave::triangle: v = 4.0 * std::fabs(phase - 0.5) - 1.0; break;
      case wave::saw: v = 2.0 * phase - 1.0 - polyblep(phase, dt); break;
      case wave::square: {
        v = phase < duty ? 1.0 : -1.0;
        v += polyblep(phase, dt);
        v -= polyblep(std::fmod(phase + 1.0 - duty, 1.0), dt);
        v -= 2.0 * duty - 1.0;  // a pulse of any width centred on zero
        break;
      }
      case wave::noise: v = held; break;
    }
    phase += dt;
    if (phase >= 1.0) {
      phase -= std::floor(phase);
      if (w == wave::noise) held = rng.next();
    }
    return v;
  }
};

// Smooth envelope: linear attack, quadratic decay to sustain and quadratic
// release to silence, so nothing clicks.
double envelope(const instrument& ins, double t, double gate, double& level_at_gate) {
  const double a = std::max(ins.a, 0.002);
  auto held = [&](double u) {
    if (u < a) return u / a;
    if (ins.d <= 0) return ins.s;
    const double v = std::min((u - a) / ins.d, 1.0);
    return ins.s + (1.0 - ins.s) * (1.0 - v) * (1.0 - v);
  };
  if (t < gate) return held(t);
  level_at_gate = held(gate);
  const double r = std::max(ins.r, 0.004);
  const double u = (t - gate) / r;
  if (u >= 1.0) return 0.0;
  return level_at_gate * (1.0 - u) * (1.0 - u);
}

double sweep_value(double a, double b, double t, double len, bool lin) {
  if (len <= 0 || t >= len || a == b) return t >= len || len <= 0 ? b : a;
  const double u = t / len;
  if (lin) return a + (b - a) * u;
  return a * std::pow(b / a, u);
}

void render_event(const song& sg, const event& e, std::vector<double>& buf, size_t frames, bool wrap) {
  const instrument& ins = *e.ins;
  const double total = e.gate + std::max(ins.r, 0.004);
  const size_t n = static_cast<size_t>(std::ceil(total * k_rate));
  const size_t start = static_cast<size_t>(std::llround(e.start * k_rate));
  const int ch = sg.channels;
  const double pan_l = std::cos((ins.pan + 1.0) * k_pi / 4.0);
  const double pan_r = std::sin((ins.pan + 1.0) * k_pi / 4.0);
  const double amp = ins.gain * e.velocity;

  oscillator o1, o2;
  xorshift rng(e.seed);
  o1.held = rng.next();
  o2.held = rng.next();
  const double det = std::pow(2.0, ins.detune / 1200.0);
  double ic1 = 0, ic2 = 0;  // filter state
  double level_at_gate = 0;
  const double fs_len = ins.fsweep >= 0 ? ins.fsweep : e.gate;
  const double ps_len = ins.sweep >= 0 ? ins.sweep : e.gate;

  for (size_t i = 0; i < n; ++i) {
    size_t idx = start + i;
    if (wrap) idx %= frames;
    else if (idx >= frames) break;
    const double t = static_cast<double>(i) / k_rate;
    const double env = envelope(ins, t, e.gate, level_at_gate);

    double f = ins.fixed ? sweep_value(ins.p0, ins.p1, t, ps_len, ins.sweep_lin) : e.freq;
    if (ins.bend != 0 && t < ins.bend_time)
      f *= std::pow(2.0, ins.bend * (1.0 - t / ins.bend_time) / 12.0);
    if (ins.vib_depth > 0 && t > ins.vib_delay)
      f *= 1.0 + ins.vib_depth * std::sin(2.0 * k_pi * ins.vib_rate * (t - ins.vib_delay));
    f = std::clamp(f, 1.0, k_rate * 0.45);
    const double dt = f / k_rate;

    double v = o1.sample(ins.w, dt, ins.duty, rng);
    if (ins.detune != 0) v = 0.5 * (v + o2.sample(ins.w, std::min(dt * det, 0.45), ins.duty, rng));

    if (ins.fk != filter_kind::none) {
      const double fc = std::clamp(sweep_value(ins.f0, ins.f1, t, fs_len, false), 10.0, k_rate * 0.45);
      const double g = std::tan(k_pi * fc / k_rate);
      const double k = 1.0 / ins.q;
      const double a1 = 1.0 / (1.0 + g * (g + k));
      const double a2 = g * a1;
      const double a3 = g * a2;
      const double v3 = v - ic2;
      const double v1 = a1 * ic1 + a2 * v3;
      const double v2 = ic2 + a2 * ic1 + a3 * v3;
      ic1 = 2.0 * v1 - ic1;
      ic2 = 2.0 * v2 - ic2;
      if (ins.fk == filter_kind::lowpass) v = v2;
      else if (ins.fk == filter_kind::bandpass) v = v1 * k;
      else v = v - k * v1 - v2;
    }
    v *= env * amp;
    if (ch == 1) {
      buf[idx] += v;
    } else {
      buf[idx * 2] += v * pan_l;
      buf[idx * 2 + 1] += v * pan_r;
    }
  }
}

}  // namespace

rendered render_source(const std::string& text) {
  const song sg = parse(text);
  const double step = 60.0 / sg.tempo / 4.0;
  size_t frames = 0;
  if (sg.loop) {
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
    frames = static_cast<size_t>(std::ceil(end * k_rate)) + 1;
  }
  if (frames == 0) throw std::runtime_error("the sound has no length");
  const int ch = sg.channels;
  std::vector<double> dry(frames * ch, 0.0);
  for (const event& e : sg.events) render_event(sg, e, dry, frames, sg.loop);

  std::vector<double> out = dry;
  if (sg.echo_mix > 0) {
    const size_t d = std::max<size_t>(1, static_cast<size_t>(std::llround(sg.echo_delay * k_rate)));
    std::vector<double> line(d * ch, 0.0);
    size_t w = 0;
    // A loop runs the delay over the buffer twice and keeps the second pass,
    // so the echo of the end is heard at the start.
    const int passes = sg.loop ? 2 : 1;
    for (int p = 0; p < passes; ++p) {
      for (size_t i = 0; i < frames; ++i) {
        double delayed[2] = {line[w * ch], ch == 2 ? line[w * ch + 1] : 0.0};
        for (int c = 0; c < ch; ++c) {
          // Stereo echoes cross over (ping-pong) for width.
          const double tap = delayed[ch == 2 ? 1 - c : c];
          const double in = dry[i * ch + c];
          if (p == passes - 1) out[i * ch + c] = in + sg.echo_mix * tap;
          line[w * ch + c] = in + sg.echo_fb * tap;
        }
        w = (w + 1) % d;
      }
    }
  }

  double peak = 0;
  for (double v : out) peak = std::max(peak, std::fabs(v));
  const double scale = peak > 0 ? sg.peak / peak : 0.0;
  rendered r;
  r.channels = ch;
  r.samples.resize(out.size());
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
  auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
  const uint16_t ch = static_cast<uint16_t>(r.channels);
  tag("RIFF");
  u32(36 + data_size);
  tag("WAVE");
  tag("fmt ");
  u32(16);
  u16(1);  // PCM
  u16(ch);
  u32(k_rate);
  u32(k_rate * ch * 2);
  u16(static_cast<uint16_t>(ch * 2));
  u16(16);
  tag("data");
  u32(data_size);
  for (int16_t s : r.samples) u16(static_cast<uint16_t>(s));
  return b;
}

uint64_t fnv1a(const std::vector<uint8_t>& bytes) {
  uint64_t h = 1469598103934665603ull;
  for (uint8_t c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

}  // namespace bake::synth
