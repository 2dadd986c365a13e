// The sound-effect player: one scene object of the first scene, kept for the
// whole process.
#pragma once

#include "engine/core/object.h"
#include "game/ui/sound/sound_enum.h"

namespace ns_sound {

class sound_effect_mgr : public engine::component {
 public:
  static constexpr const char* TAG = "ns_sound.sound_effect_mgr";
  static sound_effect_mgr* instance() { return instance_.get(); }

  float volume() const { return volume_; }
  // Clamped to [0, 1]; a value approximately equal to the current one is ignored.
  void set_volume(float in_value);
  bool use_effect() const { return volume_ > 0.0f; }
  // Plays an effect at a factor of the player's volume; whether it played.
  bool play_effect(sound_enum::effect_type in_type, float in_volume, bool in_is_force);

  void awake() override;
  void on_destroy() override;

 private:
  static inline engine::ref<sound_effect_mgr> instance_;
  float volume_ = 1.0f;
};

}  // namespace ns_sound
