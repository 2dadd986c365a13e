/*
 * Plays one music track and many overlapping effects through SDL2_mixer, and decodes the clips for
 * both. A path goes through the runtime's resource cache to a loader, which reads the bytes and
 * builds a clip; a play call then hands the clip to the mixer and keeps a shared reference, so the
 * data outlives the playback. update() polls the mixer and drops the references of playback that
 * has ended. channels_ runs parallel to the mixer's own channels: entry i holds the clip and
 * volume last played on mixer channel i, and the vector is empty while audio is closed.
 */
#include "engine/media/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

const std::vector<std::string> k_music_extensions = {".ogg", ".wav"};
const std::vector<std::string> k_sound_extensions = {".wav", ".ogg"};

// Bytes per second of the open mixer; 0 when it is closed.
double mixer_bytes_per_second() {
  // Mix_QuerySpec returns 0 while no mixer is open, and the clip factories below take the
  // resulting 0.0 as the sign to stay silent. For 44100 Hz stereo with 16-bit samples the result
  // is 44100 * 2 * (16 / 8) = 176400.
  int freq = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&freq, &format, &channels) == 0) return 0.0;
  return static_cast<double>(freq) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
}

// Maps 0..1 onto the mixer's 0..128 by rounding: 0.5 gives 64, while 0.003 gives 0.384 and so 0,
// which is mute.
int to_mix_volume(float v) {
  return static_cast<int>(std::lround(clamp01(v) * MIX_MAX_VOLUME));
}

bool read_resource(resource_cache& cache, const std::string& path, const std::vector<std::string>& extensions,
                   std::string& data, std::string& error) {
  const auto file = cache.resolve(path, extensions);
  if (!file) {
    error = "no sound file for \"" + path + "\"";
    return false;
  }
  return resource_cache::read_file(*file, data, error);
}

}  // namespace

// --- clips ------------------------------------------------------------------

sound_clip::~sound_clip() {
  if (chunk_) Mix_FreeChunk(chunk_);
}

load_result<sound_clip> sound_clip::from_memory(std::string_view data) {
  std::shared_ptr<sound_clip> clip(new sound_clip());
  const double bps = mixer_bytes_per_second();
  if (bps <= 0.0) return {clip, {}};  // silent: nothing to decode into
  SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
  if (!rw) return {nullptr, SDL_GetError()};
  // The reader is closed here in every case: the mixer does not close it
  // on some decoding failures even when asked to.
  clip->chunk_ = Mix_LoadWAV_RW(rw, 0);
  SDL_RWclose(rw);
  if (!clip->chunk_) return {nullptr, std::string("cannot decode sound: ") + Mix_GetError()};
  // alen counts bytes already converted to the mixer's format, so 88200 bytes at 176400 bytes per
  // second last 0.5 s.
  clip->length_ = static_cast<float>(clip->chunk_->alen / bps);
  return {clip, {}};
}

std::shared_ptr<sound_clip> sound_clip::load(resource_cache& cache, const std::string& path, std::string& error) {
  std::string data;
  if (!read_resource(cache, path, k_sound_extensions, data, error)) return nullptr;
  auto r = from_memory(data);
  // A silent clip comes back non-null with an empty error, so a closed mixer does not count as a
  // failed load.
  error = r.error;
  return r.asset;
}

music_clip::~music_clip() {
  if (music_) Mix_FreeMusic(music_);  // before the reader and data_ go
  if (reader_) SDL_RWclose(reader_);
}

load_result<music_clip> music_clip::from_memory(std::string data) {
  std::shared_ptr<music_clip> clip(new music_clip());
  if (mixer_bytes_per_second() <= 0.0) return {clip, {}};
  // The bytes move into the clip before the reader is made, because the reader only points at
  // them. Moving the string afterwards could change their address.
  clip->data_ = std::move(data);
  SDL_RWops* rw = SDL_RWFromConstMem(clip->data_.data(), static_cast<int>(clip->data_.size()));
  if (!rw) return {nullptr, SDL_GetError()};
  // Stored before decoding, so that when decoding fails the destructor of the dropped clip closes
  // the reader.
  clip->reader_ = rw;  // read by the mixer while the music exists
  clip->music_ = Mix_LoadMUS_RW(rw, 0);
  if (!clip->music_) return {nullptr, std::string("cannot decode music: ") + Mix_GetError()};
  const double d = Mix_MusicDuration(clip->music_);
  // The mixer reports an unknown duration as a negative number, which becomes 0 here.
  clip->length_ = d > 0.0 ? static_cast<float>(d) : 0.0f;
  return {clip, {}};
}

std::shared_ptr<music_clip> music_clip::load(resource_cache& cache, const std::string& path, std::string& error) {
  std::string data;
  if (!read_resource(cache, path, k_music_extensions, data, error)) return nullptr;
  auto r = from_memory(std::move(data));
  error = r.error;
  return r.asset;
}

// --- device -----------------------------------------------------------------

namespace {
constexpr int k_silent_driver_chunk = 64;  // samples: under 2 ms at 44.1 kHz
}  // namespace

audio::audio() = default;

audio::~audio() { close(); }

bool audio::open(const audio_options& opt) {
  close();
  // SDL's silent driver sleeps one buffer's length between mixes, and
  // closing waits for that sleep: a short buffer keeps quitting quick.
  auto try_open = [&] {
    // Asked on each attempt, since the fallback below changes the driver between the two. On the
    // silent driver a request for 1024 samples becomes 64, and one for 32 stays 32.
    const char* driver = SDL_GetCurrentAudioDriver();
    const bool silent_driver = driver && std::string(driver) == "dummy";
    const int chunk = silent_driver ? std::min(opt.chunk_size, k_silent_driver_chunk) : opt.chunk_size;
    return Mix_OpenAudio(opt.frequency, AUDIO_S16SYS, opt.channels, chunk) == 0;
  };

  bool ok = false;
  // The subsystem is owned, and later shut down, only when it was started here; one that the
  // application had already started is left running.
  if (!SDL_WasInit(SDL_INIT_AUDIO)) own_subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (SDL_WasInit(SDL_INIT_AUDIO)) ok = try_open();
  if (!ok) CM_ENGINE_WARNING("audio", std::string("cannot open the audio device: ") + SDL_GetError());

  if (!ok && opt.allow_dummy_fallback) {
    // SDL_InitSubSystem takes no driver name and reads this hint instead. It is reset below so
    // that later audio starts choose their driver as usual.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (SDL_WasInit(SDL_INIT_AUDIO)) {
      // The subsystem is up but its device did not open, so only the driver is swapped. This
      // leaves the subsystem's reference count alone, and own_subsystem_ stays correct.
      ok = SDL_AudioInit("dummy") == 0 && try_open();
    } else {
      own_subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
      ok = own_subsystem_ && try_open();
    }
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!ok) CM_ENGINE_WARNING("audio", std::string("dummy audio failed too, running silent: ") + SDL_GetError());
  }
  if (!ok) {
    if (own_subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    own_subsystem_ = false;
    return false;
  }

  Mix_Init(MIX_INIT_OGG);
  open_ = true;
  // The mixer answers with the number of channels it really has, and channels_ takes that size so
  // that a channel number can serve as an index. At least one is requested, as 0 would free them
  // all and a negative number would only query the count.
  const int n = Mix_AllocateChannels(std::max(1, opt.mix_channels));
  channels_.assign(static_cast<std::size_t>(n), {});
  // Brings in a volume set while audio was closed. Effects need no such step, because each play
  // applies its own volume.
  Mix_VolumeMusic(to_mix_volume(music_volume_));
  return true;
}

void audio::close() {
  if (!open_) return;
  // Playback stops before the references go, and they go before the mixer closes, so a clip owned
  // only by this object is freed when nothing reads it and the mixer is still open.
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  channels_.clear();
  music_.reset();
  music_paused_ = false;
  Mix_CloseAudio();
  open_ = false;
  if (own_subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  own_subsystem_ = false;
}

std::string audio::driver() const {
  if (!open_) return {};
  const char* d = SDL_GetCurrentAudioDriver();
  return d ? d : "";
}

void audio::install(runtime& rt, int order) {
  resource_cache& cache = rt.resources();
  cache.register_loader<sound_clip>(
      [&cache](const std::string& path, std::string& error) { return sound_clip::load(cache, path, error); });
  cache.register_loader<music_clip>(
      [&cache](const std::string& path, std::string& error) { return music_clip::load(cache, path, error); });
  // The system holds a raw this, so it first checks a token that dies with the audio object; after
  // that the callback does nothing. The loaders above capture only the cache and do not depend on
  // this object.
  std::weak_ptr<int> alive = alive_;
  rt.add_system(phase::update, order, [alive, this](runtime&) {
    if (alive.lock()) update();
  });
}

void audio::update() {
  if (!open_) return;
  for (std::size_t ch = 0; ch < channels_.size(); ++ch) {
    // The mixer counts a paused channel as playing, so paused effects keep their clips.
    if (channels_[ch].clip && !Mix_Playing(static_cast<int>(ch))) channels_[ch].clip.reset();
  }
  // A paused track is kept whatever the mixer reports, so that it can be resumed.
  if (music_ && !music_paused_ && !Mix_PlayingMusic()) music_.reset();
}

// --- music --------------------------------------------------------------------

bool audio::play_music(std::shared_ptr<music_clip> clip, bool loop, float fade_in_seconds) {
  if (!open_ || !clip || clip->silent()) return false;
  // Starting a track while another fades out makes the mixer wait for the
  // fade to end; cut the old one off instead.
  if (Mix_FadingMusic() == MIX_FADING_OUT) Mix_HaltMusic();
  // For music the count is the number of plays, so 1 means once; for effects it is the number of
  // repeats, where 0 means once.
  const int loops = loop ? -1 : 1;
  // 1.5 s gives 1500 ms. Negative times, and those that round to 0 ms, start the track at full
  // volume.
  const int fade_ms = static_cast<int>(std::lround(std::max(0.0f, fade_in_seconds) * 1000.0f));
  const int rc = fade_ms > 0 ? Mix_FadeInMusic(clip->music_, loops, fade_ms) : Mix_PlayMusic(clip->music_, loops);
  if (rc != 0) {
    CM_ENGINE_WARNING("audio", std::string("cannot play music: ") + Mix_GetError());
    return false;
  }
  music_ = std::move(clip);  // the old track, now halted, may be freed
  music_paused_ = false;
  Mix_VolumeMusic(to_mix_volume(music_volume_));
  return true;
}

bool audio::play_music(const std::string& path, bool loop, float fade_in_seconds) {
  runtime* rt = runtime::current_or_null();
  if (!open_ || !rt) return false;
  auto r = rt->resources().load<music_clip>(path);
  if (!r) {
    CM_ENGINE_WARNING("audio", r.error);
    return false;
  }
  return play_music(std::move(r.asset), loop, fade_in_seconds);
}

void audio::stop_music(float fade_out_seconds) {
  if (!open_) return;
  if (!Mix_PlayingMusic() && !music_paused_) {
    music_.reset();
    return;
  }
  const int fade_ms = static_cast<int>(std::lround(std::max(0.0f, fade_out_seconds) * 1000.0f));
  // A fade advances only while the track is being mixed, so a paused track would never finish one;
  // it is halted at once instead.
  if (fade_ms > 0 && !music_paused_) {
    Mix_FadeOutMusic(fade_ms);  // the clip is released by update() once silent
  } else {
    Mix_HaltMusic();
    music_.reset();
    music_paused_ = false;
  }
}

void audio::pause_music() {
  if (!open_ || !music_) return;
  Mix_PauseMusic();
  music_paused_ = true;
}

void audio::resume_music() {
  if (!open_) return;
  Mix_ResumeMusic();
  music_paused_ = false;
}

bool audio::music_playing() const { return open_ && music_ && (music_paused_ || Mix_PlayingMusic() != 0); }

void audio::set_music_volume(float volume) {
  music_volume_ = clamp01(volume);
  if (open_) Mix_VolumeMusic(to_mix_volume(music_volume_));
}

// --- effects --------------------------------------------------------------------

bool audio::channel_busy(int ch) const { return Mix_Playing(ch) != 0; }

int audio::sounds_playing() const {
  if (!open_) return 0;
  int n = 0;
  for (std::size_t ch = 0; ch < channels_.size(); ++ch) n += channel_busy(static_cast<int>(ch)) ? 1 : 0;
  return n;
}

int audio::sounds_playing(const sound_clip& clip) const {
  if (!open_) return 0;
  int n = 0;
  for (std::size_t ch = 0; ch < channels_.size(); ++ch) {
    // Both tests are needed, because an entry keeps its clip after the sound ends until the next
    // update().
    if (channels_[ch].clip.get() == &clip && channel_busy(static_cast<int>(ch))) ++n;
  }
  return n;
}

int audio::play_sound(const std::shared_ptr<sound_clip>& clip, const sound_play& how) {
  if (!open_ || !clip || clip->silent()) return -1;
  update();
  if (!how.force) {
    // The limit never exceeds the channel count, so with 32 channels and the default limit the
    // 33rd simultaneous effect is refused here unless forced.
    if (sounds_playing() >= sound_limit()) return -1;
    if (how.max_concurrent > 0 && sounds_playing(*clip) >= how.max_concurrent) return -1;
  }
  int ch = Mix_PlayChannel(-1, clip->chunk_, how.loops);
  if (ch < 0 && how.force) {
    // All channels are busy, so the one that started longest ago is halted and its number reused.
    // Its entry still holds the old clip at this point, which keeps the data alive until the sound
    // has stopped.
    const int oldest = Mix_GroupOldest(-1);
    if (oldest >= 0) {
      Mix_HaltChannel(oldest);
      ch = Mix_PlayChannel(oldest, clip->chunk_, how.loops);
    }
  }
  if (ch < 0 || ch >= static_cast<int>(channels_.size())) return -1;
  channels_[static_cast<std::size_t>(ch)] = {clip, clamp01(how.volume)};
  // A mixer channel keeps its volume from one play to the next, so it must be set again for each
  // new sound.
  apply_channel_volume(ch);
  return ch;
}

int audio::play_sound(const std::string& path, const sound_play& how) {
  runtime* rt = runtime::current_or_null();
  if (!open_ || !rt) return -1;
  auto r = rt->resources().load<sound_clip>(path);
  if (!r) {
    CM_ENGINE_WARNING("audio", r.error);
    return -1;
  }
  return play_sound(r.asset, how);
}

bool audio::sound_playing(int channel, const sound_clip& clip) const {
  if (!open_ || channel < 0 || channel >= static_cast<int>(channels_.size())) return false;
  // Comparing the clip detects a channel that has since been given to another sound. A later play
  // of the same clip on that channel still matches.
  return channels_[static_cast<std::size_t>(channel)].clip.get() == &clip && channel_busy(channel);
}

bool audio::set_sound_volume(int channel, const sound_clip& clip, float volume) {
  if (!sound_playing(channel, clip)) return false;
  channels_[static_cast<std::size_t>(channel)].volume = clamp01(volume);
  apply_channel_volume(channel);
  return true;
}

void audio::apply_channel_volume(int ch) {
  // The play's own volume is stored unscaled, so the effect volume can change at any time without
  // losing it: 0.5 * 0.5 = 0.25, which is 32 for the mixer.
  Mix_Volume(ch, to_mix_volume(channels_[static_cast<std::size_t>(ch)].volume * sound_volume_));
}

void audio::stop_sound(int channel) {
  // This also turns away the -1 of a refused play, which Mix_HaltChannel would take to mean every
  // channel.
  if (!open_ || channel < 0 || channel >= static_cast<int>(channels_.size())) return;
  Mix_HaltChannel(channel);
  channels_[static_cast<std::size_t>(channel)].clip.reset();
}

void audio::stop_all_sounds() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& c : channels_) c.clip.reset();
}

// 0 while closed, since channels_ is empty then.
int audio::sound_limit() const { return std::min(sound_limit_, static_cast<int>(channels_.size())); }

void audio::set_sound_volume(float volume) {
  sound_volume_ = clamp01(volume);
  // Needs no check for an open mixer: channels_ is empty while closed, so only the value is
  // stored, for later plays.
  for (std::size_t ch = 0; ch < channels_.size(); ++ch) apply_channel_volume(static_cast<int>(ch));
}

void audio::pause_all() {
  if (!open_) return;
  Mix_Pause(-1);
  pause_music();
}

void audio::resume_all() {
  if (!open_) return;
  Mix_Resume(-1);
  // Also resumes a track that pause_music() had paused before pause_all().
  resume_music();
}

}  // namespace engine
