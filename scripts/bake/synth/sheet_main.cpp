// cm_sound_sheet: a look at a baked sound, for listening with the eyes.
//   cm_sound_sheet SOURCE.snd BAKED.ogg|BAKED.wav OUT.png [--stems]
// Draws the waveform (left channel up, right down), a spectrogram (30 Hz
// to 16 kHz on a log scale, brighter is louder) and the piece's sections
// as coloured bands with a line at every bar, and prints the length, the
// peak, the loudness of each section and the step at the loop point. With
// --stems also each instrument's level in each section, in dB against the
// whole mix (a part at -20 is hard to hear, one at -3 covers the rest).
#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "scripts/bake/atlas/svg_render.h"
#include "scripts/bake/synth/ogg.h"
#include "scripts/bake/synth/synth.h"

namespace {

namespace sy = bake::synth;

std::vector<uint8_t> read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path + ": cannot open");
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An .ogg goes through the decoder; anything else is read as a WAV with the plain 44-byte header
// that wav_bytes writes: the channel count at byte 22 and 16-bit little-endian samples from byte
// 44. Headers with extra chunks do not fit this layout.
sy::rendered read_sound(const std::string& path) {
  const std::vector<uint8_t> b = read_bytes(path);
  if (std::filesystem::path(path).extension() == ".ogg") return sy::decode_ogg(b);
  if (b.size() < 44) throw std::runtime_error(path + ": not a WAV file");
  sy::rendered r;
  r.channels = b[22] | (b[23] << 8);
  const size_t n = (b.size() - 44) / 2;
  r.samples.resize(n);
  for (size_t i = 0; i < n; ++i) r.samples[i] = static_cast<int16_t>(b[44 + 2 * i] | (b[45 + 2 * i] << 8));
  return r;
}

// In-place radix-2 transform, so the size must be a power of two. The first loop puts the input in
// bit-reversed order (with 8 values, 1 swaps with 4 and 3 with 6); the second joins transforms of
// half the length until one spans the whole array.
void fft(std::vector<std::complex<double>>& a) {
  const size_t n = a.size();
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    const double ang = -2.0 * 3.14159265358979323846 / static_cast<double>(len);
    const std::complex<double> wl(std::cos(ang), std::sin(ang));
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> w(1.0);
      for (size_t k = 0; k < len / 2; ++k) {
        const std::complex<double> u = a[i + k], v = a[i + k + len / 2] * w;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
        w *= wl;
      }
    }
  }
}

// Clamps each part to 0..1, rounds it to 0..255 and packs it as opaque 0xAARRGGBB.
uint32_t rgb(double r, double g, double b) {
  auto c = [](double v) { return static_cast<uint32_t>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); };
  return 0xff000000u | (c(r) << 16) | (c(g) << 8) | c(b);
}

// Dark blue through purple and orange to pale yellow.
uint32_t heat(double u) {
  u = std::clamp(u, 0.0, 1.0);
  if (u < 0.33) return rgb(0.05 + u * 0.9, 0.04, 0.15 + u * 1.2);
  if (u < 0.66) return rgb(0.35 + (u - 0.33) * 1.9, 0.04 + (u - 0.33) * 1.0, 0.55 - (u - 0.33) * 1.2);
  return rgb(0.98, 0.37 + (u - 0.66) * 1.8, 0.15 + (u - 0.66) * 1.6);
}

// Amplitude to decibels: 0.5 gives about -6. Silence gives -180 instead of minus infinity, so the
// figures stay printable.
double db(double v) { return v > 1e-9 ? 20.0 * std::log10(v) : -180.0; }

// The ear's weighting of loudness measurement (a high shelf of +4 dB above
// about 1.7 kHz and a high-pass at 38 Hz), so a bass line does not read
// louder than it sounds.
std::vector<double> k_weighted(const std::vector<double>& in, int ch) {
  // Coefficients with a0 already divided out. They are worked out from the corner frequencies at
  // k_rate, so the weighting follows the sample rate.
  struct biquad {
    double b0, b1, b2, a1, a2;
  };
  const double pi = 3.14159265358979323846, fs = sy::k_rate;
  biquad st[2];
  {
    const double f0 = 1681.974450955533, g = 3.999843853973347, q = 0.7071752369554196;
    const double k = std::tan(pi * f0 / fs), vh = std::pow(10.0, g / 20.0), vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    st[0] = {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
             2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
  }
  {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(pi * f0 / fs), a0 = 1.0 + k / q + k * k;
    st[1] = {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
  }
  std::vector<double> out(in.size());
  for (int c = 0; c < ch; ++c) {
    // Two stages in series, with their state reset for each channel; the samples are interleaved,
    // so the inner loop steps by the channel count.
    double z[2][2] = {{0, 0}, {0, 0}};
    for (size_t i = c; i < in.size(); i += ch) {
      double x = in[i];
      for (int k = 0; k < 2; ++k) {
        const double y = st[k].b0 * x + z[k][0];
        z[k][0] = st[k].b1 * x - st[k].a1 * y + z[k][1];
        z[k][1] = st[k].b2 * x - st[k].a2 * y;
        x = y;
      }
      out[i] = x;
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  const bool stems = argc == 5 && std::string(argv[4]) == "--stems";
  if (argc != 4 && !stems) {
    std::fprintf(stderr, "usage: cm_sound_sheet SOURCE.snd BAKED.ogg|BAKED.wav OUT.png [--stems]\n");
    return 2;
  }
  try {
    const std::vector<uint8_t> src = read_bytes(argv[1]);
    const sy::piece_layout lay = sy::layout_of(std::string(src.begin(), src.end()));
    const sy::rendered r = read_sound(argv[2]);
    const int ch = r.channels;
    const size_t frames = r.samples.size() / static_cast<size_t>(ch);
    // The minimum length gives each of the 1600 columns at least one frame and leaves the list of
    // sampled steps non-empty for the median.
    if (frames < 2048) throw std::runtime_error("too short for a sheet");
    auto sample = [&](size_t i, int c) { return r.samples[i * ch + c] / 32768.0; };

    // The report.
    double peak = 0, sum = 0;
    int max_step = 0;
    std::vector<int> steps;
    for (size_t i = 0; i < frames; ++i)
      for (int c = 0; c < ch; ++c) {
        const double v = sample(i, c);
        peak = std::max(peak, std::fabs(v));
        sum += v * v;
        if (i > 0) {
          const int s = std::abs(r.samples[i * ch + c] - r.samples[(i - 1) * ch + c]);
          max_step = std::max(max_step, s);
          // Every 97th frame is enough for a median and keeps the list to be sorted short.
          if (i % 97 == 0) steps.push_back(s);
        }
      }
    std::sort(steps.begin(), steps.end());
    // The jump from the last frame back to the first, the largest over the channels. Set beside
    // the median and largest steps inside the piece, it shows whether a loop would click.
    int seam = 0;
    for (int c = 0; c < ch; ++c) seam = std::max(seam, std::abs(r.samples[c] - r.samples[(frames - 1) * ch + c]));
    const double seconds = static_cast<double>(frames) / sy::k_rate;
    std::printf("%s: %.1f s, %d channel(s), peak %.2f dBFS, loudness %.1f dB RMS\n", argv[2], seconds, ch, db(peak),
                db(std::sqrt(sum / static_cast<double>(frames * ch))));
    std::printf("  loop point step %d (median step %d, largest %d)\n", seam, steps[steps.size() / 2], max_step);
    // A bar is four beats of 60 / tempo seconds: 2 s at tempo 120.
    const double bar_s = 240.0 / lay.tempo;
    for (const sy::section_mark& m : lay.sections) {
      // Both ends are held to the frame count, so a section beyond the end of the sound becomes
      // empty and prints -180 dB instead of reading past the samples.
      const size_t a = std::min(frames, static_cast<size_t>(m.first_bar * bar_s * sy::k_rate));
      const size_t b = std::min(frames, static_cast<size_t>((m.first_bar + m.bars) * bar_s * sy::k_rate));
      double s2 = 0;
      for (size_t i = a; i < b; ++i)
        for (int c = 0; c < ch; ++c) s2 += sample(i, c) * sample(i, c);
      std::printf("  %-10s bars %2d-%2d  %5.1f s  %.1f dB RMS\n", m.name.c_str(), m.first_bar + 1,
                  m.first_bar + m.bars, (b - a) / static_cast<double>(sy::k_rate),
                  db(std::sqrt(s2 / std::max<double>(1, static_cast<double>((b - a) * ch)))));
    }

    if (stems) {
      const std::string text(src.begin(), src.end());
      auto level = [&](const std::vector<double>& buf, size_t a, size_t b) {
        double s2 = 0;
        for (size_t i = a * ch; i < b * ch && i < buf.size(); ++i) s2 += buf[i] * buf[i];
        return std::sqrt(s2 / std::max<double>(1, static_cast<double>((b - a) * ch)));
      };
      // Each stem is rendered from the source, not from the baked sound, so it has neither limiter
      // nor peak scaling. The reference is the sum of the weighted stems; the weighting is linear,
      // so this equals weighting their sum. Voices belong to no named instrument and are in
      // neither.
      std::vector<std::pair<std::string, std::vector<double>>> parts;
      std::vector<double> all;
      for (const std::string& name : sy::instrument_names(text)) {
        parts.emplace_back(name, k_weighted(sy::render_stem(text, name), ch));
        // The stems come from one text and so share one length, which lets the first one size the
        // sum.
        if (all.empty()) all.assign(parts.back().second.size(), 0.0);
        for (size_t i = 0; i < all.size(); ++i) all[i] += parts.back().second[i];
      }
      std::printf("  %-10s", "stem dB(K)");
      for (const sy::section_mark& m : lay.sections) std::printf(" %9.9s", m.name.c_str());
      std::printf("\n");
      for (const auto& [name, buf] : parts) {
        std::printf("  %-10s", name.c_str());
        for (const sy::section_mark& m : lay.sections) {
          const size_t a = static_cast<size_t>(m.first_bar * bar_s * sy::k_rate);
          const size_t b = static_cast<size_t>((m.first_bar + m.bars) * bar_s * sy::k_rate);
          const double v = level(buf, a, b), ref = level(all, a, b);
          // A part that is silent in this section prints a dash, which also avoids dividing zero
          // by zero where the whole mix is silent.
          if (v < 1e-7) std::printf(" %9s", "-");
          else std::printf(" %9.1f", db(v / ref));
        }
        std::printf("\n");
      }
    }

    // The picture.
    const int w = 1600, band_h = 24, wave_h = 180, spec_h = 360;
    const int h = band_h + wave_h + spec_h;
    bake::image img;
    img.w = w;
    img.h = h;
    img.px.assign(static_cast<size_t>(w) * h, rgb(0.08, 0.07, 0.12));
    // Frames per column is kept as a fraction, so rounding does not add up across the width.
    const double per_col = static_cast<double>(frames) / w;
    const uint32_t band_colors[6] = {rgb(0.42, 0.75, 0.96), rgb(0.48, 0.85, 0.65), rgb(1.0, 0.83, 0.36),
                                     rgb(0.72, 0.61, 0.92), rgb(1.0, 0.54, 0.48), rgb(0.8, 0.74, 0.63)};
    for (size_t s = 0; s < lay.sections.size(); ++s) {
      const auto& m = lay.sections[s];
      const int x0 = static_cast<int>(m.first_bar * bar_s * sy::k_rate / per_col);
      const int x1 = std::min(w, static_cast<int>((m.first_bar + m.bars) * bar_s * sy::k_rate / per_col));
      for (int x = x0; x < x1; ++x)
        for (int y = 0; y < band_h; ++y) img.at(x, y) = band_colors[s % 6];
    }
    for (int bar = 0; bar <= lay.bars; ++bar) {
      // The last bar line of a loop falls at column 1600, one past the picture, and is pulled back
      // to 1599.
      const int x = std::min(w - 1, static_cast<int>(bar * bar_s * sy::k_rate / per_col));
      for (int y = band_h; y < h; y += 2) img.at(x, y) = rgb(0.3, 0.28, 0.4);
    }
    for (int x = 0; x < w; ++x) {
      const size_t a = static_cast<size_t>(x * per_col), b = static_cast<size_t>((x + 1) * per_col);
      for (int c = 0; c < std::min(ch, 2); ++c) {
        // Starting from 0 makes the bar touch the centre line even where all samples of a column
        // lie on one side of it. The RMS bar is drawn afterwards, on top of the peaks.
        double lo = 0, hi = 0, s2 = 0;
        for (size_t i = a; i < b && i < frames; ++i) {
          const double v = sample(i, c);
          lo = std::min(lo, v);
          hi = std::max(hi, v);
          s2 += v * v;
        }
        const double rms = std::sqrt(s2 / std::max<double>(1, static_cast<double>(b - a)));
        const int mid = band_h + (c == 0 ? wave_h / 4 : 3 * wave_h / 4);
        // Full scale is 43 pixels, two short of the quarter height, so the two channels' waves
        // stay apart. The red dot marks a column that comes within one percent of full scale.
        const double k = wave_h / 4.0 - 2;
        for (int y = static_cast<int>(mid - hi * k); y <= static_cast<int>(mid - lo * k); ++y)
          img.at(x, y) = rgb(0.45, 0.42, 0.6);
        for (int y = static_cast<int>(mid - rms * k); y <= static_cast<int>(mid + rms * k); ++y)
          img.at(x, y) = rgb(0.95, 0.85, 0.6);
        if (hi > 0.99 || lo < -0.99) img.at(x, mid - static_cast<int>(k)) = rgb(1, 0, 0);
      }
    }
    // A power of two, as fft needs.
    const size_t n = 4096;
    std::vector<double> window(n);
    // A Hann window fades both ends of the slice, so cutting it out of the sound does not smear
    // tones over the whole spectrum.
    for (size_t i = 0; i < n; ++i) window[i] = 0.5 - 0.5 * std::cos(2.0 * 3.14159265358979323846 * i / (n - 1));
    const double f_lo = 30, f_hi = 16000;
    for (int x = 0; x < w; ++x) {
      const size_t centre = static_cast<size_t>((x + 0.5) * per_col);
      std::vector<std::complex<double>> a(n);
      for (size_t i = 0; i < n; ++i) {
        // Signed, because the windows of the first columns begin before frame 0; what lies outside
        // the sound counts as silence.
        const long at = static_cast<long>(centre) - static_cast<long>(n / 2) + static_cast<long>(i);
        double v = 0;
        if (at >= 0 && static_cast<size_t>(at) < frames)
          for (int c = 0; c < ch; ++c) v += sample(static_cast<size_t>(at), c);
        a[i] = v / ch * window[i];
      }
      fft(a);
      for (int y = 0; y < spec_h; ++y) {
        // Each row covers the band from f0 to f1 in equal frequency ratios; the bottom row starts
        // at 30 Hz and the top one ends at 16 kHz.
        const double f0 = f_lo * std::pow(f_hi / f_lo, (spec_h - 1 - y) / static_cast<double>(spec_h));
        const double f1 = f_lo * std::pow(f_hi / f_lo, (spec_h - y) / static_cast<double>(spec_h));
        // Low rows are narrower than one bin, so each takes at least one and neighbours may share
        // it. High rows span several and keep the loudest, so a thin tone is not averaged away.
        const size_t k0 = static_cast<size_t>(f0 * n / sy::k_rate), k1 = std::max(k0 + 1, static_cast<size_t>(f1 * n / sy::k_rate));
        double m = 0;
        for (size_t k = k0; k < k1 && k < n / 2; ++k) m = std::max(m, std::abs(a[k]));
        // A full-scale sine under the Hann window peaks at n / 4, so dividing by that puts it at 0
        // dB. The colours run from -80 to 0 dB: -40 dB gives 0.5.
        const double level = db(m / (n / 4.0));
        img.at(x, band_h + wave_h + y) = heat((level + 80.0) / 80.0);
      }
    }
    bake::save_png(img, argv[3]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "cm_sound_sheet: %s\n", e.what());
    return 1;
  }
  return 0;
}
