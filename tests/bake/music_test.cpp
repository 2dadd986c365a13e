// The baked music: every track the game's scenes and results play, long
// enough not to repeat within a battle, in sections, each in its own key and
// tempo, looping without a click, below full scale, and decoded by the
// game's own mixer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/media/audio.h"
#include "scripts/bake/synth/ogg.h"
#include "scripts/bake/synth/synth.h"

namespace {

namespace fs = std::filesystem;
namespace sy = bake::synth;

const fs::path k_baked = CM_TEST_BAKED_DIR;
const fs::path k_sources = fs::path(CM_TEST_SOURCE_ASSETS_DIR) / "sound/bgm";
const char* const k_tracks[] = {"title", "maze", "battle", "boss", "result_win", "result_lose", "story"};

std::string read_text(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<uint8_t> read_bytes(const fs::path& p) {
  const std::string s = read_text(p);
  return {s.begin(), s.end()};
}

TEST(music, every_track_is_a_minute_of_sections_that_loops_without_a_click) {
  for (const char* name : k_tracks) {
    SCOPED_TRACE(name);
    const fs::path ogg = k_baked / "sound/bgm" / (std::string(name) + ".ogg");
    ASSERT_TRUE(fs::exists(ogg));
    const sy::rendered r = sy::decode_ogg(read_bytes(ogg));
    ASSERT_EQ(r.channels, 2);
    const size_t frames = r.samples.size() / 2;
    EXPECT_GE(frames, 60u * sy::k_rate);

    // An intro, two themes and a bridge, and the file is exactly the arranged bars.
    const sy::piece_layout lay = sy::layout_of(read_text(k_sources / (std::string(name) + ".snd")));
    std::set<std::string> names;
    for (const auto& s : lay.sections) names.insert(s.name);
    ASSERT_FALSE(lay.sections.empty());
    EXPECT_EQ(lay.sections.front().name, "intro");
    for (const char* part : {"theme_a", "theme_b", "bridge"}) EXPECT_TRUE(names.count(part)) << part;
    EXPECT_EQ(frames, static_cast<size_t>(std::llround(lay.bars * 240.0 / lay.tempo * sy::k_rate)));

    // Below full scale after decoding, and the last frame meets the first
    // within the steps the music itself takes.
    int peak = 0;
    std::vector<int> steps;
    for (size_t i = 0; i < r.samples.size(); ++i) {
      peak = std::max(peak, std::abs(static_cast<int>(r.samples[i])));
      if (i >= 2 && i % 61 == 0) steps.push_back(std::abs(r.samples[i] - r.samples[i - 2]));
    }
    EXPECT_LT(peak, 32767 * 95 / 100);
    std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
    const int median = steps[steps.size() / 2];
    for (int c = 0; c < 2; ++c) {
      const int seam = std::abs(r.samples[c] - r.samples[(frames - 1) * 2 + c]);
      EXPECT_LE(seam, std::max(3 * median, 64)) << "channel " << c << ", median step " << median;
    }
  }
}

TEST(music, each_track_has_its_own_key_and_tempo) {
  std::set<std::string> keys;
  std::vector<double> tempos;
  for (const char* name : k_tracks) {
    const sy::piece_layout lay = sy::layout_of(read_text(k_sources / (std::string(name) + ".snd")));
    EXPECT_FALSE(lay.key.empty()) << name;
    EXPECT_TRUE(keys.insert(lay.key).second) << name << " shares the key " << lay.key;
    for (double t : tempos) EXPECT_GE(std::fabs(t - lay.tempo), 4.0) << name << " is as fast as another track";
    tempos.push_back(lay.tempo);
  }
}

TEST(music, a_fresh_render_gives_the_baked_bytes) {
  // The bake is the same run to run: two tracks rendered and encoded again
  // here match the files the build baked.
  for (const char* name : {"result_win", "result_lose"}) {
    const sy::rendered r = sy::render_source(read_text(k_sources / (std::string(name) + ".snd")));
    EXPECT_EQ(sy::ogg_bytes(r, name), read_bytes(k_baked / "sound/bgm" / (std::string(name) + ".ogg"))) << name;
  }
}

TEST(music, the_game_mixer_plays_every_track) {
  engine::audio sound;
  ASSERT_TRUE(sound.open());
  for (const char* name : k_tracks) {
    const std::string data = read_text(k_baked / "sound/bgm" / (std::string(name) + ".ogg"));
    const auto clip = engine::sound_clip::from_memory(data);
    ASSERT_TRUE(clip.asset) << name << ": " << clip.error;
    EXPECT_FALSE(clip.asset->silent()) << name;
    EXPECT_GE(clip.asset->length(), 60.0f) << name;
  }
  sound.close();
}

}  // namespace
