// The music player: one scene object of the first scene, kept for the whole
// process.
#pragma once

#include "engine/core/object.h"

namespace ns_sound {

class sound_bgm_mgr : public engine::component {
 public:
  static constexpr const char* TAG = "ns_sound.sound_bgm_mgr";
  static sound_bgm_mgr* instance() { return instance_.get(); }

  float volume() const { return volume_; }
  // Clamped to [0, 1].
  void set_volume(float in_value);
  bool use_bgm() const { return volume_ > 0.0f; }

  void awake() override;
  void on_destroy() override;

 private:
  static inline engine::ref<sound_bgm_mgr> instance_;
  float volume_ = 1.0f;
};

}  // namespace ns_sound
