// One audio source of a player: a clip slot, a volume in [0, 1], playing
// the slot's clip from the start, stopping, and one-shot plays of any clip
// over the rest. It plays through the runtime's audio service; without one
// (or with the mixer silent) every operation still keeps its state, so the
// players behave the same on a machine without sound.
#pragma once

#include <memory>

#include "engine/media/audio.h"

namespace engine {
class runtime;
}

namespace ns_sound {

using clip_ptr = std::shared_ptr<const engine::sound_clip>;

class audio_source {
 public:
  explicit audio_source(engine::runtime* in_rt = nullptr) : rt_(in_rt) {}

  const clip_ptr& clip() const { return clip_; }
  void set_clip(clip_ptr in_clip) { clip_ = std::move(in_clip); }
  float volume() const { return volume_; }
  // Also changes a play of the slot's clip that is sounding.
  void set_volume(float in_volume);

  // Plays the slot's clip from the start; false without a clip.
  bool play();
  void stop();
  bool is_playing() const;
  // Plays a clip once over whatever sounds, at volume × in_scale.
  bool play_one_shot(const clip_ptr& in_clip, float in_scale);
  // Cuts every one-shot play of this source.
  void stop_one_shots();

  // Plays started (tests read them; the mixer may refuse to sound them).
  int play_count() const { return play_count_; }
  int one_shot_count() const { return one_shot_count_; }

 private:
  engine::audio* device() const;

  engine::runtime* rt_ = nullptr;
  clip_ptr clip_;
  float volume_ = 1.0f;
  int channel_ = -1;
  bool playing_ = false;
  int play_count_ = 0;
  int one_shot_count_ = 0;
};

}  // namespace ns_sound
