// Music and sound effects on SDL2_mixer.
//
// Opening audio never fails the game: when the device cannot be opened the
// mixer is retried on SDL's "dummy" driver, and if that fails too the game
// runs silent. Every call is safe while silent (plays are refused, loads give
// silent clips, volumes are kept).
//
// Clips are resources: with install(rt), "sound/bgm/title" loads through the
// runtime's resource cache from "sound/bgm/title.ogg" or ".wav" under the
// asset folders. Open audio before loading clips: a clip loaded while the
// mixer is closed stays silent. Main thread only; one open audio object at
// a time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/resources.h"

struct Mix_Chunk;
struct _Mix_Music;
struct SDL_RWops;

namespace engine {

class runtime;

// A sound effect, decoded into the mixer's format at load time.
class sound_clip final : public resource {
 public:
  ~sound_clip() override;
  sound_clip(const sound_clip&) = delete;
  sound_clip& operator=(const sound_clip&) = delete;

  // Decodes WAV, OGG (and the mixer's other formats) from memory. Without
  // an open mixer the result is a silent clip of length 0.
  static load_result<sound_clip> from_memory(std::string_view data);
  // Loader for the resource cache: `path` without extension.
  static std::shared_ptr<sound_clip> load(resource_cache& cache, const std::string& path, std::string& error);

  float length() const { return length_; }  // seconds
  bool silent() const { return chunk_ == nullptr; }

 private:
  friend class audio;
  sound_clip() = default;
  Mix_Chunk* chunk_ = nullptr;
  float length_ = 0.0f;
};

// A music track. The mixer streams from the encoded bytes while playing, so
// the clip keeps them as long as its Mix_Music exists.
class music_clip final : public resource {
 public:
  ~music_clip() override;
  music_clip(const music_clip&) = delete;
  music_clip& operator=(const music_clip&) = delete;

  static load_result<music_clip> from_memory(std::string data);
  static std::shared_ptr<music_clip> load(resource_cache& cache, const std::string& path, std::string& error);

  // Seconds; 0 when unknown or silent.
  float length() const { return length_; }
  bool silent() const { return music_ == nullptr; }

 private:
  friend class audio;
  music_clip() = default;
  std::string data_;
  SDL_RWops* reader_ = nullptr;
  _Mix_Music* music_ = nullptr;
  float length_ = 0.0f;
};

struct audio_options {
  int frequency = 44100;
  int channels = 2;             // output channels (stereo)
  int chunk_size = 1024;        // samples per mixer buffer
  int mix_channels = 32;        // mixer channels for effects
  bool allow_dummy_fallback = true;
};

struct sound_play {
  float volume = 1.0f;      // 0..1, times the effect volume
  int max_concurrent = 0;   // refuse when this clip already plays that often (0: no limit)
  bool force = false;       // ignore both limits; takes the oldest channel if none is free
  int loops = 0;            // extra repetitions; -1 repeats until stopped
};

class audio {
 public:
  audio();
  ~audio();  // closes
  audio(const audio&) = delete;
  audio& operator=(const audio&) = delete;

  // Opens the output (retrying on the dummy driver); false means silent.
  bool open(const audio_options& opt);
  bool open() { return open(audio_options{}); }
  void close();
  bool silent() const { return !open_; }
  // The SDL audio driver in use ("pulseaudio", "dummy", ...), empty if silent.
  std::string driver() const;

  // Registers the clip loaders with the runtime's resources and runs
  // update() in its update phase. The audio object may be destroyed first.
  void install(runtime& rt, int order = 0);

  // Releases clips whose playback has ended (also done by every play call).
  void update();

  // --- music (one track at a time) ---------------------------------------
  // Starts a track, replacing the current one at once. True when it plays.
  bool play_music(std::shared_ptr<music_clip> clip, bool loop = true, float fade_in_seconds = 0.0f);
  // By resource path through the current runtime's cache.
  bool play_music(const std::string& path, bool loop = true, float fade_in_seconds = 0.0f);
  void stop_music(float fade_out_seconds = 0.0f);
  void pause_music();
  void resume_music();
  bool music_playing() const;  // true while paused, too
  const std::shared_ptr<music_clip>& current_music() const { return music_; }
  void set_music_volume(float volume);  // 0..1
  float music_volume() const { return music_volume_; }

  // --- sound effects ---------------------------------------------------------
  // The mixer channel, or -1 when refused (silent, a limit, a silent clip).
  int play_sound(const std::shared_ptr<sound_clip>& clip, const sound_play& how);
  int play_sound(const std::shared_ptr<sound_clip>& clip) { return play_sound(clip, sound_play{}); }
  int play_sound(const std::string& path, const sound_play& how);
  void stop_sound(int channel);
  // Changes the volume of one sounding play (0..1, times the effect volume);
  // false when the channel no longer plays that clip.
  bool set_sound_volume(int channel, const sound_clip& clip, float volume);
  // The channel still plays that clip.
  bool sound_playing(int channel, const sound_clip& clip) const;
  void stop_all_sounds();
  // Effects sounding now, in all or of one clip.
  int sounds_playing() const;
  int sounds_playing(const sound_clip& clip) const;
  // Effects allowed at once without `force`; the mixer channels bound it.
  void set_sound_limit(int n) { sound_limit_ = n < 0 ? 0 : n; }
  int sound_limit() const;
  // Scales every effect, including those already sounding.
  void set_sound_volume(float volume);
  float sound_volume() const { return sound_volume_; }

  // Pauses or resumes everything (application sent to the background).
  void pause_all();
  void resume_all();

 private:
  struct channel_state {
    std::shared_ptr<sound_clip> clip;
    float volume = 1.0f;
  };
  void apply_channel_volume(int ch);
  bool channel_busy(int ch) const;

  bool open_ = false;
  bool own_subsystem_ = false;
  std::vector<channel_state> channels_;
  std::shared_ptr<music_clip> music_;
  float music_volume_ = 1.0f;
  float sound_volume_ = 1.0f;
  int sound_limit_ = 1 << 30;
  bool music_paused_ = false;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace engine
