// The synthesizer: a valid WAV, the same bytes on every run, seamless loops
// and readable errors.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "scripts/bake/synth/synth.h"

namespace {

namespace sy = bake::synth;

const char* k_effect = R"(
# a coin-like chime
peak 0.6
voice
  wave square
  duty 0.25
  note B5
  filter lowpass 3000 q 0.7
  adsr 0.001 0.05 0.2 0.04
  dur 0.04
voice
  wave noise
  freq 20000
  filter bandpass 2000 -> 500 q 1
  adsr 0.001 0.05 0 0.05
  dur 0.02
)";

const char* k_loop = R"(
tempo 120
bars 1
loop
channels 2
echo 0.5b 0.4 0.3
instrument pad
  wave saw
  detune 8
  filter lowpass 1200
  adsr 0.2 0.2 0.8 0.6
  legato 1
  pan -0.3
track a pad
  C4+E4+G4:8 F#3+A3:8
)";

uint32_t u32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t u16(const std::vector<uint8_t>& b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }

TEST(synth, wav_header_is_valid) {
  for (const char* src : {k_effect, k_loop}) {
    const auto r = sy::render_source(src);
    const auto b = sy::wav_bytes(r);
    ASSERT_GT(b.size(), 44u);
    EXPECT_EQ(std::memcmp(b.data(), "RIFF", 4), 0);
    EXPECT_EQ(u32(b, 4), b.size() - 8);
    EXPECT_EQ(std::memcmp(b.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(u32(b, 16), 16u);
    EXPECT_EQ(u16(b, 20), 1);  // PCM
    EXPECT_EQ(u16(b, 22), r.channels);
    EXPECT_EQ(u32(b, 24), 44100u);
    EXPECT_EQ(u32(b, 28), 44100u * 2 * r.channels);
    EXPECT_EQ(u16(b, 32), 2 * r.channels);
    EXPECT_EQ(u16(b, 34), 16);
    EXPECT_EQ(std::memcmp(b.data() + 36, "data", 4), 0);
    EXPECT_EQ(u32(b, 40), b.size() - 44);
    EXPECT_EQ((b.size() - 44) % (2 * r.channels), 0u);
  }
  EXPECT_EQ(sy::render_source(k_loop).channels, 2);
}

TEST(synth, same_source_same_bytes) {
  for (const char* src : {k_effect, k_loop}) {
    const uint64_t a = sy::fnv1a(sy::wav_bytes(sy::render_source(src)));
    const uint64_t b = sy::fnv1a(sy::wav_bytes(sy::render_source(src)));
    EXPECT_EQ(a, b);
  }
  // A different seed changes the noise and so the bytes.
  const std::string reseeded = std::string("seed 99\n") + k_effect;
  EXPECT_NE(sy::fnv1a(sy::wav_bytes(sy::render_source(k_effect))),
            sy::fnv1a(sy::wav_bytes(sy::render_source(reseeded))));
}

TEST(synth, levels_and_lengths) {
  const auto fx = sy::render_source(k_effect);
  int peak = 0;
  for (int16_t s : fx.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  EXPECT_NEAR(peak / 32767.0, 0.6, 0.01);
  EXPECT_EQ(fx.samples.front(), 0);  // starts from silence
  EXPECT_EQ(fx.samples.back(), 0);   // and fades out
  // One 4/4 bar at 120 bpm is exactly two seconds, in stereo.
  EXPECT_EQ(sy::render_source(k_loop).samples.size(), 2u * 2 * 44100);
}

TEST(synth, loop_end_joins_its_start) {
  // Long release and echo tails wrap round, so the jump from the last frame
  // to the first is no larger than an ordinary step inside the loop.
  const auto r = sy::render_source(k_loop);
  const size_t frames = r.samples.size() / 2;
  int max_step = 0;
  for (size_t i = 1; i < frames; ++i)
    max_step = std::max(max_step, std::abs(r.samples[i * 2] - r.samples[(i - 1) * 2]));
  const int seam = std::abs(r.samples[0] - r.samples[(frames - 1) * 2]);
  EXPECT_LE(seam, max_step);
  EXPECT_NE(r.samples[0], 0);  // the tail really is there at the start
}

TEST(synth, errors_carry_the_line) {
  struct tcase {
    const char* src;
    const char* expect;
  } cases[] = {
      {"voice\n  wave sine\n  note H4\n", "line 3"},
      {"voice\n  wave wobble\n", "line 2"},
      {"tempo fast\n", "line 1"},
      {"bars 1\nloop\ninstrument a\ntrack t a\n  C4:8 C4:16\n", "longer than the loop"},
      {"bars 1\nloop\ninstrument a\ntrack t a\n  C4:3\n", "divide"},
      {"instrument a\ntrack t b\n  C4:4\n", "unknown instrument"},
      {"instrument a\ntrack t a\n  [C4:4 D4:4\n", "]"},
      {"voice\n  wave sine\n", "freq"},
      {"peak 0.5\n", "no voice"},
      {"loop\nvoice\n note A4\n", "bars"},
  };
  for (const auto& c : cases) {
    try {
      sy::render_source(c.src);
      ADD_FAILURE() << "no error for: " << c.src;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.expect), std::string::npos) << c.src << " -> " << e.what();
    }
  }
}

TEST(synth, sharps_are_notes_not_comments) {
  const auto a = sy::render_source("instrument a\ntrack t a\n  F#4:4 # a comment\n");
  const auto b = sy::render_source("instrument a\ntrack t a\n  Gb4:4\n");
  EXPECT_EQ(a.samples, b.samples);
}

}  // namespace
