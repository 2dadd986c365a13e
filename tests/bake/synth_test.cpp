// The synthesizer: a valid WAV, the same bytes on every run, seamless loops
// and readable errors; music in sections with chords, broken chords, the
// drum kit and the limiter; the Ogg Vorbis bake.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <stdexcept>

#include "scripts/bake/synth/ogg.h"
#include "scripts/bake/synth/synth.h"

namespace {

namespace sy = bake::synth;

// Renders short text sources with render_source and checks the 16-bit samples, either directly or
// after wav_bytes or ogg_bytes has packed them. k_effect, k_loop and k_piece are shared by several
// tests, so editing one of them moves the lengths, peaks and loudness expected elsewhere. The
// expected lengths rest on one sum: at tempo 120 a bar has 16 steps and lasts two seconds, so a
// step is 0.125 s. Stereo samples are interleaved, so frame i has its left sample at i * 2.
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

// The two chords of 8 steps fill the 16 steps of the single bar exactly. The 0.6 s release and the
// echo therefore run past the end, which is what the loop test needs in order to see tails wrap to
// the start.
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

// WAV fields are little-endian, lowest byte first. The top byte is cast to unsigned before the
// shift, because a byte of 128 or more moved up by 24 would not fit a signed int.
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
    // The RIFF size leaves out its own eight bytes of tag and length; the data size further down
    // leaves out the whole 44-byte header.
    EXPECT_EQ(u32(b, 4), b.size() - 8);
    EXPECT_EQ(std::memcmp(b.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(u32(b, 16), 16u);
    EXPECT_EQ(u16(b, 20), 1);  // PCM
    EXPECT_EQ(u16(b, 22), r.channels);
    EXPECT_EQ(u32(b, 24), 44100u);
    // Bytes per second: rate times two bytes per sample times channels, so 176400 for the stereo
    // loop.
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
  // The seed can show here because k_effect has a noise voice.
  EXPECT_NE(sy::fnv1a(sy::wav_bytes(sy::render_source(k_effect))),
            sy::fnv1a(sy::wav_bytes(sy::render_source(reseeded))));
}

TEST(synth, levels_and_lengths) {
  const auto fx = sy::render_source(k_effect);
  int peak = 0;
  for (int16_t s : fx.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  // The source's peak line sets the level of the loudest sample: 0.6 of 32767 is about 19660.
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
  // Only the left channel is measured, both for the steps and for the seam.
  int max_step = 0;
  for (size_t i = 1; i < frames; ++i)
    max_step = std::max(max_step, std::abs(r.samples[i * 2] - r.samples[(i - 1) * 2]));
  const int seam = std::abs(r.samples[0] - r.samples[(frames - 1) * 2]);
  EXPECT_LE(seam, max_step);
  // Without this check a loop that faded to silence at both ends would pass the seam test too.
  EXPECT_NE(r.samples[0], 0);  // the tail really is there at the start
}

// Some cases look for the line number and others for words of the message. The loop cases turn on
// the 16 steps of one bar: 8 + 16 = 24 is longer than the loop, and 3 does not divide it.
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
      // Reached only when the render did not throw. The failure is not fatal, so the remaining
      // cases still run.
      ADD_FAILURE() << "no error for: " << c.src;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.expect), std::string::npos) << c.src << " -> " << e.what();
    }
  }
}

// F sharp and G flat are the same pitch, so equal samples show that the # inside a note is kept
// while the one after a space starts a comment.
TEST(synth, sharps_are_notes_not_comments) {
  const auto a = sy::render_source("instrument a\ntrack t a\n  F#4:4 # a comment\n");
  const auto b = sy::render_source("instrument a\ntrack t a\n  Gb4:4\n");
  EXPECT_EQ(a.samples, b.samples);
}

// Two sections of different length, a pattern that repeats and one placed
// once, a chord, a broken chord, the kit and the room.
const char* k_piece = R"(
tempo 120
key A minor
loop
channels 2
peak 0.8
reverb 0.6 0.5 0.5
instrument keys
  wave fm
  fm 2 2 -> 0.2 0.2
  adsr 0.002 0.3 0.3 0.2
  gain 0.15
  send 0.5 0.6
instrument harp
  wave pluck
  pluck 0.8
instrument drums
  wave kit
  kit h 0.5
pattern chords keys
  %Am/3:8 %F/3:8
pattern broken harp arp up 2
  %Am/4:8
pattern beat drums
  k+h:4 s+h:4
pattern fill drums
  tl:4 tm:4 th:4 cr:4
section intro 1
  play chords
section theme 2
  play chords broken beat fill@1
arrange intro theme intro
)";

// The range is half open and counts samples, not frames, so stereo callers multiply times by two.
// It must not be empty and must end within the vector, as neither is checked.
double rms(const std::vector<int16_t>& s, size_t from, size_t to) {
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
  return std::sqrt(sum / static_cast<double>(to - from));
}

// Each sample is widened to int first, so -32768 gives 32768 instead of overflowing 16 bits. An
// empty vector gives 0.
int peak_of(const std::vector<int16_t>& s) {
  int p = 0;
  for (int16_t v : s) p = std::max(p, std::abs(static_cast<int>(v)));
  return p;
}

TEST(synth_music, sections_play_in_their_arranged_order_and_length) {
  const auto lay = sy::layout_of(k_piece);
  EXPECT_EQ(lay.key, "A minor");
  EXPECT_EQ(lay.bars, 4);
  ASSERT_EQ(lay.sections.size(), 3u);
  EXPECT_EQ(lay.sections[1].name, "theme");
  // Bars count from zero: the intro takes bar 0, the theme bars 1 and 2, and the second intro bar
  // 3.
  EXPECT_EQ(lay.sections[1].first_bar, 1);
  EXPECT_EQ(lay.sections[2].first_bar, 3);
  const auto r = sy::render_source(k_piece);
  EXPECT_EQ(r.samples.size(), 4u * 2 * 2 * 44100);  // four bars of two seconds, stereo
  EXPECT_NEAR(peak_of(r.samples) / 32767.0, 0.8, 0.001);
  // The drums play only in the theme: it is louder than the intros around it.
  const size_t bar = 2 * 2 * 44100;
  // Compares samples 176400 to 529200, the two theme bars, with the last bar up to 705600.
  EXPECT_GT(rms(r.samples, bar, 3 * bar), 1.5 * rms(r.samples, 3 * bar, 4 * bar));
}

TEST(synth_music, chords_arpeggios_and_transposition_are_the_notes_they_name) {
  const std::string head = "tempo 120\ninstrument a\n  wave triangle\n  adsr 0.01 0.1 0.6 0.1\n";
  // Both spellings are rendered under the same head, so the instrument is identical and any
  // difference in the samples comes from the notes.
  auto same = [&](const std::string& x, const std::string& y) {
    EXPECT_EQ(sy::render_source(head + x).samples, sy::render_source(head + y).samples) << x << " vs " << y;
  };
  // The number after the slash is the octave of the root, and the other notes stack upward from
  // it: A3, then C4, E4 and G4.
  same("track t a\n  %Am7/3:8\n", "track t a\n  A3+C4+E4+G4:8\n");
  same("track t a\n  %F#dim/4:4 %Bbsus4/2:4\n", "track t a\n  F#4+A4+C5:4 Bb2+Eb3+F3:4\n");
  // A step of 2 splits the 8 steps into four notes; the chord has three, so the fourth starts over
  // at C4.
  same("pattern p a arp up 2\n  %C/4:8\nsection s 1\n  play p\narrange s\n",
       "pattern p a\n  C4:2 E4:2 G4:2 C4:2\nsection s 1\n  play p\narrange s\n");
  // The second number is the octave span: three notes over two octaves give six one-step notes,
  // from G5 down to C4, which fill the 6 steps.
  same("pattern p a arp down 1 2\n  %C/4:6 r:2\nsection s 1\n  play p\narrange s\n",
       "pattern p a\n  G5:1 E5:1 C5:1 G4:1 E4:1 C4:1 r:2\nsection s 1\n  play p\narrange s\n");
  // A number after a played pattern's name shifts it by semitones: 7 takes C4 to G4 and E4 to B4.
  same("pattern p a\n  C4:4 E4:4\nsection s 1\n  play p/7\narrange s\n",
       "pattern p a\n  G4:4 B4:4\nsection s 1\n  play p\narrange s\n");
}

TEST(synth_music, every_kit_piece_sounds_and_each_differs) {
  // Keyed by the whole rendering, so an insert fails only when two pieces give identical samples;
  // the stored name then tells which piece it matches.
  std::map<std::vector<int16_t>, std::string> seen;
  for (const char* piece : {"k", "s", "h", "oh", "cr", "rd", "tl", "tm", "th", "cp", "sh", "rim"}) {
    const auto r = sy::render_source(std::string("instrument d\n  wave kit\ntrack t d\n  ") + piece + ":4\n");
    EXPECT_GT(peak_of(r.samples), 20000) << piece;
    EXPECT_TRUE(seen.emplace(r.samples, piece).second) << piece << " sounds like " << seen[r.samples];
  }
}

TEST(synth_music, the_limiter_lifts_the_body_under_a_lone_hit_without_clipping) {
  // A soft tone for four bars and one loud hit.
  const std::string body = R"(
tempo 120
channels 2
length 4
instrument tone
  wave sine
  adsr 0.01 0.1 1 0.1
  gain 0.1
instrument hit
  wave noise
  fixed 20000
  adsr 0.001 0.02 0 0.02
  gain 2
track a tone
  A3:64
track b hit
  r:30 x:2 r:32
)";
  // Without the limiter the lone hit sets the peak, which leaves the tone far below it. The
  // limited render has to raise the tone while its own peak stays at 0.8.
  const auto plain = sy::render_source(body);
  const auto held = sy::render_source("limit 12\n" + body);
  // In samples, not frames: 132300 interleaved values are 66150 frames, or 1.5 s.
  const size_t quiet_end = 44100 * 2 * 3 / 2;  // the first 1.5 s, before the hit
  EXPECT_GT(rms(held.samples, 0, quiet_end), 2.5 * rms(plain.samples, 0, quiet_end));
  EXPECT_NEAR(peak_of(held.samples) / 32767.0, 0.8, 0.001);
  // The gain comes down smoothly before the hit (at 3.75 s): the tone's
  // steps grow by no more than a smooth fade adds.
  auto largest_step = [&](double from, double to) {
    // Times are in seconds and the left channel alone is read. The start must be later than zero,
    // since each frame is compared with the one before it.
    int step = 0;
    for (size_t i = static_cast<size_t>(from * 44100); i < static_cast<size_t>(to * 44100); ++i)
      step = std::max(step, std::abs(held.samples[i * 2] - held.samples[(i - 1) * 2]));
    return step;
  };
  // The hit falls on step 30, at 30 * 0.125 = 3.75 s. The window stops 2 ms earlier, so the noise
  // itself is not measured, only the tone while the gain falls.
  EXPECT_LT(largest_step(1.0, 3.748), 1.15 * largest_step(0.5, 1.0));
}

// The same substring check for patterns, sections, chords and the kit. In the second case p@1
// starts at bar 1, counted from zero, but the section has only bar 0, so the pattern runs past its
// end.
TEST(synth_music, music_errors_name_what_is_wrong) {
  struct tcase {
    const char* src;
    const char* expect;
  } cases[] = {
      {"instrument a\npattern p a\n  C4:3\nsection s 1\n  play p\narrange s\n", "does not divide"},
      {"instrument a\npattern p a\n  C4:16\nsection s 1\n  play p@1\narrange s\n", "runs past"},
      {"instrument a\nsection s 1\n  play q\narrange s\n", "unknown pattern"},
      {"instrument a\npattern p a\n  C4:4\nsection s 1\n  play p\narrange s t\n", "unknown section"},
      {"instrument a\npattern p a\n  C4:4\nsection s 1\n  play p\n", "arrange"},
      {"instrument a\ntrack t a\n  %Hm/3:4\n", "bad chord"},
      {"instrument a\ntrack t a\n  %Cwobble/3:4\n", "bad chord"},
      {"instrument d\n  wave kit\ntrack t d\n  bongo:4\n", "unknown kit piece"},
      {"instrument a\npattern p a arp sideways 2\n  C4:4\n", "arp is"},
      {"key H major\ninstrument a\ntrack t a\n  C4:4\n", "tonic"},
      {"limit 40\n", "limit"},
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

TEST(synth_ogg, encodes_the_same_bytes_every_time_and_decodes_to_the_same_length) {
  const auto r = sy::render_source(k_piece);
  const auto a = sy::ogg_bytes(r, "piece");
  // The title is the same in both calls, so a difference could only come from the encoder run.
  EXPECT_EQ(a, sy::ogg_bytes(r, "piece"));
  EXPECT_LT(a.size(), sy::wav_bytes(r).size() / 5);
  ASSERT_GT(a.size(), 4u);
  EXPECT_EQ(std::memcmp(a.data(), "OggS", 4), 0);
  const std::string text(a.begin(), a.end());
  // The loop length tag counts frames, not samples: four bars of 88200 frames give 352800.
  EXPECT_NE(text.find("LOOPLENGTH=" + std::to_string(r.samples.size() / 2)), std::string::npos);
  const auto back = sy::decode_ogg(a);
  EXPECT_EQ(back.channels, 2);
  EXPECT_EQ(back.samples.size(), r.samples.size());
  // Lossy, but close: the decoded peak stays below full scale and the
  // signal is the same to within a few per cent of its level.
  EXPECT_LT(peak_of(back.samples), 32767);
  double diff = 0;
  for (size_t i = 0; i < r.samples.size(); ++i) diff += std::pow(double(r.samples[i]) - back.samples[i], 2);
  // The root mean square of the error must stay under a tenth of that of the original signal. A
  // shift in time would fail this even with the length right.
  EXPECT_LT(std::sqrt(diff / r.samples.size()), 0.1 * rms(r.samples, 0, r.samples.size()));
  // A hundred bytes of 7 hold no OggS marker, so the decoder must throw and not return an empty
  // sound.
  EXPECT_THROW(sy::decode_ogg(std::vector<uint8_t>(100, 7)), std::runtime_error);
}

}  // namespace
