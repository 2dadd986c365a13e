/*
 * Checks the audio layer against SDL_mixer, using short square waves built in memory, so apart
 * from the resource path test no sound files are needed. The fixture opens the device before each
 * test; sounds then play in real time, so tests either poll for an end with wait_for() or loop a
 * clip so that machine speed does not matter. Clips are shared between caller and player, and
 * update() is called after a sound ends before its clip is expected to be released. The last tests
 * make the driver unusable to check the dummy fallback and the silent mode.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/core/runtime.h"
#include "engine/media/audio.h"
#include "temp_dir.h"

namespace {

using namespace std::chrono_literals;

// A 16-bit mono PCM WAV of a square wave, `ms` milliseconds long.
std::string make_wav(int ms, int rate = 44100) {
  // Integer arithmetic: 20 ms at 44100 gives 882 samples. At that rate the product overflows an
  // int beyond 48695 ms.
  const int samples = rate * ms / 1000;
  // WAV fields are little-endian, and writing them byte by byte keeps the result independent of
  // the host's byte order: 1764 (0x06E4) becomes E4 06 00 00.
  const auto u32 = [](std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
  };
  const auto u16 = [](std::string& s, std::uint16_t v) {
    s += static_cast<char>(v & 0xff);
    s += static_cast<char>(v >> 8);
  };
  std::string w = "RIFF";
  // The RIFF size covers what follows this field: 4 bytes of "WAVE", 24 of the format chunk and 8
  // of the data header make 36, plus two bytes per sample. For 882 samples that is 1800.
  u32(w, 36 + static_cast<std::uint32_t>(samples) * 2);
  w += "WAVEfmt ";
  u32(w, 16);
  u16(w, 1);  // PCM
  u16(w, 1);  // mono
  u32(w, static_cast<std::uint32_t>(rate));
  // Bytes per second: one channel of two-byte samples, so 88200 at the default rate. The next
  // field is the size of one such frame.
  u32(w, static_cast<std::uint32_t>(rate) * 2);
  u16(w, 2);
  u16(w, 16);
  w += "data";
  u32(w, static_cast<std::uint32_t>(samples) * 2);
  // The sign flips every 50 samples, giving a 100-sample period, 441 Hz at 44100. The cast turns
  // -0x2000 into its two's complement form, 0xE000.
  for (int i = 0; i < samples; ++i) u16(w, (i / 50) % 2 ? 0x2000 : static_cast<std::uint16_t>(-0x2000));
  return w;
}

// The dummy driver plays in real time: wait, with a bound, for a condition.
template <class F>
bool wait_for(F&& done, std::chrono::milliseconds limit = 3000ms) {
  // The steady clock keeps the limit unaffected by system time changes. The condition is tested
  // before the deadline, so it is evaluated at least once, and one that turns true during the last
  // sleep still counts.
  const auto until = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

// Runs a test with SDL_AUDIODRIVER set to a value, restoring it afterwards.
class driver_env {
 public:
  explicit driver_env(const char* value) {
    // The old value is copied because setenv may invalidate the pointer getenv returned. had_
    // tells a variable that was unset from one that was set but empty, so the destructor can
    // restore either state.
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) saved_ = old, had_ = true;
    ::setenv("SDL_AUDIODRIVER", value, 1);
  }
  ~driver_env() {
    if (had_) {
      ::setenv("SDL_AUDIODRIVER", saved_.c_str(), 1);
    } else {
      ::unsetenv("SDL_AUDIODRIVER");
    }
  }

 private:
  std::string saved_;
  bool had_ = false;
};

class AudioTest : public ::testing::Test {
 protected:
  // A fatal failure here makes GoogleTest skip the test body, so the tests can rely on an open
  // device.
  void SetUp() override { ASSERT_TRUE(sound.open()); }
  engine::audio sound;
};

TEST_F(AudioTest, OpensOnDummyDriver) {
  EXPECT_FALSE(sound.silent());
  EXPECT_EQ(sound.driver(), "dummy");
}

TEST_F(AudioTest, EffectPlaysForItsLengthThenFrees) {
  auto clip = engine::sound_clip::from_memory(make_wav(20)).asset;
  ASSERT_TRUE(clip);
  ASSERT_FALSE(clip->silent());
  EXPECT_NEAR(clip->length(), 0.020f, 0.001f);

  const int ch = sound.play_sound(clip);
  ASSERT_GE(ch, 0);
  EXPECT_EQ(sound.sounds_playing(), 1);
  EXPECT_EQ(sound.sounds_playing(*clip), 1);
  // A weak pointer watches the clip without owning it, so after the reset below only the player's
  // share can keep it alive.
  std::weak_ptr<engine::sound_clip> weak = clip;
  clip.reset();  // the channel keeps the clip alive while it sounds
  EXPECT_FALSE(weak.expired());
  ASSERT_TRUE(wait_for([&] { return sound.sounds_playing() == 0; }));
  sound.update();
  EXPECT_TRUE(weak.expired());
}

TEST_F(AudioTest, ConcurrencyLimitsRefuseUnlessForced) {
  auto a = engine::sound_clip::from_memory(make_wav(5)).asset;
  auto b = engine::sound_clip::from_memory(make_wav(5)).asset;
  ASSERT_TRUE(a && b);
  engine::sound_play looped;
  looped.loops = -1;  // keeps sounding until stopped, whatever the machine speed
  looped.max_concurrent = 2;

  EXPECT_GE(sound.play_sound(a, looped), 0);
  EXPECT_GE(sound.play_sound(a, looped), 0);
  EXPECT_EQ(sound.play_sound(a, looped), -1);  // third of one clip
  looped.force = true;
  EXPECT_GE(sound.play_sound(a, looped), 0);  // forced, and it counts
  EXPECT_EQ(sound.sounds_playing(*a), 3);
  looped.force = false;

  sound.set_sound_limit(4);
  // Three of a and this one of b fill the limit of 4. The next b is refused by the overall limit,
  // although b is still under its own limit of 2.
  EXPECT_GE(sound.play_sound(b, looped), 0);
  EXPECT_EQ(sound.play_sound(b, looped), -1);  // fifth overall
  EXPECT_EQ(sound.sounds_playing(), 4);

  sound.stop_all_sounds();
  EXPECT_EQ(sound.sounds_playing(), 0);
  EXPECT_GE(sound.play_sound(b, looped), 0);
}

TEST_F(AudioTest, ForcedPlayTakesTheOldestChannelWhenAllAreBusy) {
  // SetUp has already opened the device with default options, so it is closed and reopened with
  // just two channels, which two looping plays fill.
  sound.close();
  engine::audio_options opt;
  opt.mix_channels = 2;
  ASSERT_TRUE(sound.open(opt));
  auto clip = engine::sound_clip::from_memory(make_wav(5)).asset;
  engine::sound_play looped;
  looped.loops = -1;
  const int first = sound.play_sound(clip, looped);
  std::this_thread::sleep_for(5ms);  // start times differ by a tick at least
  ASSERT_GE(sound.play_sound(clip, looped), 0);
  EXPECT_EQ(sound.play_sound(clip, looped), -1);
  looped.force = true;
  // The forced play reuses the channel started first, so the count stays at 2: the old sound is
  // replaced, not joined.
  EXPECT_EQ(sound.play_sound(clip, looped), first);
  EXPECT_EQ(sound.sounds_playing(), 2);
}

TEST_F(AudioTest, PerPlayAndEffectVolumesCombine) {
  auto clip = engine::sound_clip::from_memory(make_wav(5)).asset;
  engine::sound_play how;
  how.loops = -1;
  how.volume = 0.5f;
  const int ch = sound.play_sound(clip, how);
  ASSERT_GE(ch, 0);
  // Passing -1 reads the volume without changing it. SDL_mixer's full volume is 128, so 0.5 gives
  // 64, and the effect volume of 0.5 halves that to 32. Below, 3.0 is clamped to 1.0, and 128 *
  // 0.5 gives 64 again.
  EXPECT_EQ(Mix_Volume(ch, -1), 64);
  sound.set_sound_volume(0.5f);  // applies to effects already sounding
  EXPECT_EQ(Mix_Volume(ch, -1), 32);
  how.volume = 3.0f;  // clamped
  const int ch2 = sound.play_sound(clip, how);
  EXPECT_EQ(Mix_Volume(ch2, -1), 64);
}

TEST_F(AudioTest, MusicPlaysOnceOrLoopsWithFadesAndVolume) {
  auto once = engine::music_clip::from_memory(make_wav(30)).asset;
  ASSERT_TRUE(once);
  EXPECT_NEAR(once->length(), 0.030f, 0.002f);
  ASSERT_TRUE(sound.play_music(once, false));
  EXPECT_TRUE(sound.music_playing());
  ASSERT_TRUE(wait_for([&] { return !sound.music_playing(); }));

  auto looped = engine::music_clip::from_memory(make_wav(10)).asset;
  ASSERT_TRUE(sound.play_music(looped, true, 0.01f));
  std::this_thread::sleep_for(40ms);  // several loops of a 10 ms track
  EXPECT_TRUE(sound.music_playing());

  sound.set_music_volume(0.25f);
  EXPECT_EQ(Mix_VolumeMusic(-1), 32);

  // A paused track still counts as playing, and update() must not mistake the pause for the end
  // and drop the clip.
  sound.pause_music();
  sound.update();
  EXPECT_TRUE(sound.music_playing());
  EXPECT_EQ(sound.current_music(), looped);
  sound.resume_music();

  sound.stop_music(0.02f);
  ASSERT_TRUE(wait_for([&] { return !sound.music_playing(); }));
  sound.update();
  EXPECT_EQ(sound.current_music(), nullptr);
}

TEST_F(AudioTest, MusicBytesOutliveTheCallersClip) {
  // The mixer streams from the clip's bytes; dropping the caller's handle
  // must not free them under the playing track (ASan would report it).
  auto clip = engine::music_clip::from_memory(make_wav(60)).asset;
  ASSERT_TRUE(sound.play_music(clip, true));
  clip.reset();
  // Longer than the 60 ms track, so playback wraps and needs the clip's bytes again after the
  // caller's handle is gone.
  std::this_thread::sleep_for(100ms);
  EXPECT_TRUE(sound.music_playing());
  sound.stop_music();
  EXPECT_FALSE(sound.music_playing());
}

TEST_F(AudioTest, NewTrackDuringFadeOutStartsAtOnce) {
  auto a = engine::music_clip::from_memory(make_wav(50)).asset;
  auto b = engine::music_clip::from_memory(make_wav(50)).asset;
  ASSERT_TRUE(sound.play_music(a, true));
  sound.stop_music(5.0f);
  const auto t0 = std::chrono::steady_clock::now();
  ASSERT_TRUE(sound.play_music(b, true));
  // The mixer alone would wait for the 5 s fade; this must not freeze.
  EXPECT_LT(std::chrono::steady_clock::now() - t0, 1000ms);
  EXPECT_EQ(sound.current_music(), b);
}

TEST_F(AudioTest, ClipsLoadByResourcePath) {
  cm_test::temp_dir assets;
  std::filesystem::create_directories(assets.path() / "sound/bgm");
  std::filesystem::create_directories(assets.path() / "sound/se");
  std::ofstream(assets.path() / "sound/bgm/title.wav", std::ios::binary) << make_wav(20);
  std::ofstream(assets.path() / "sound/se/click.wav", std::ios::binary) << make_wav(5);
  // This file exists but cannot be decoded, a different failure from the absent "none" track. Both
  // must be refused when played by path and report an error when loaded directly.
  std::ofstream(assets.path() / "sound/se/broken.wav", std::ios::binary) << "not a sound";

  engine::runtime rt(std::make_unique<engine::manual_clock>());
  rt.resources().set_roots({assets.path()});
  // Plays by path need the runtime's resources, so the roots are set and the audio installed
  // before the first one.
  sound.install(rt);

  EXPECT_TRUE(sound.play_music("sound/bgm/title", false));
  EXPECT_GE(sound.play_sound("sound/se/click", {}), 0);
  EXPECT_FALSE(sound.play_music("sound/bgm/none"));
  EXPECT_EQ(sound.play_sound("sound/se/broken", {}), -1);
  const auto r = rt.resources().load<engine::sound_clip>("sound/se/broken");
  EXPECT_FALSE(r);
  EXPECT_FALSE(r.error.empty());
  const auto missing = rt.resources().load<engine::music_clip>("sound/bgm/none");
  EXPECT_NE(missing.error.find("sound/bgm/none"), std::string::npos) << missing.error;
  rt.step();  // update() runs as a system
}

TEST(AudioFallback, UnusableDriverFallsBackToDummy) {
  // Must come before open(), which is when the driver is chosen.
  const driver_env env("no_such_driver");
  engine::audio sound;
  EXPECT_TRUE(sound.open());
  EXPECT_EQ(sound.driver(), "dummy");
}

TEST(AudioFallback, SilentModeAcceptsEveryCall) {
  const driver_env env("no_such_driver");
  engine::audio sound;
  engine::audio_options opt;
  opt.allow_dummy_fallback = false;
  EXPECT_FALSE(sound.open(opt));
  EXPECT_TRUE(sound.silent());
  EXPECT_EQ(sound.driver(), "");

  // Loading still succeeds in silent mode, but the clip has length 0, and playing it gives the
  // ordinary refusal, -1.
  const auto clip = engine::sound_clip::from_memory(make_wav(5));
  ASSERT_TRUE(clip);  // a silent clip, so game code keeps working
  EXPECT_TRUE(clip.asset->silent());
  EXPECT_EQ(clip.asset->length(), 0.0f);
  const auto music = engine::music_clip::from_memory(make_wav(5));
  ASSERT_TRUE(music);
  EXPECT_EQ(sound.play_sound(clip.asset), -1);
  EXPECT_FALSE(sound.play_music(music.asset));
  EXPECT_FALSE(sound.play_music("sound/bgm/title"));
  sound.stop_music(1.0f);
  sound.pause_all();
  sound.resume_all();
  sound.set_music_volume(0.3f);
  sound.set_sound_volume(0.3f);
  sound.stop_sound(3);
  sound.stop_all_sounds();
  sound.update();
  // The volume set above is remembered even though no device is open.
  EXPECT_FLOAT_EQ(sound.music_volume(), 0.3f);
  EXPECT_EQ(sound.sounds_playing(), 0);
  EXPECT_FALSE(sound.music_playing());
}

}  // namespace
