// The sound-effect player: one scene object of the first scene, kept for the
// whole process. It holds the effect clips from login on and keeps many
// identical effects from stacking: at most 30 plays sounding at once, 10 of
// one type and 5 gold pick-ups.
#pragma once

#include <memory>

#include "engine/core/object.h"
#include "game/core/data_struct.h"
#include "game/ui/sound/audio_source.h"
#include "game/ui/sound/sound_enum.h"

namespace ns_sound {

class sound_effect_mgr : public engine::component {
 public:
  static constexpr const char* TAG = "ns_sound.sound_effect_mgr";
  static constexpr int MAX_SAME_EFFECT_COUNT = 10;
  static constexpr int MAX_TOTAL_EFFECT_COUNT = 30;
  static constexpr int MAX_GOLD_PICK_COUNT = 5;
  static sound_effect_mgr* instance() { return instance_.get(); }

  // Set in the scene (made on creation when the scene gives none).
  std::unique_ptr<audio_source> audio_source_;

  bool add_effect(sound_enum::effect_type in_type, clip_ptr in_clip);
  clip_ptr get_effect(sound_enum::effect_type in_type) const;
  // Plays an effect at a factor of the player's volume; whether it played.
  bool play_effect(sound_enum::effect_type in_type, float in_volume, bool in_is_force);
  // Drops every pending count release and empties the counts.
  bool stop_effect();
  void pause();
  void resume();
  bool is_pause() const { return is_pause_; }

  float volume() const { return volume_; }
  // Clamped to [0, 1]; a value approximately equal to the current one is ignored.
  void set_volume(float in_value);
  bool use_effect() const { return volume_ > 0.0f; }
  int total_playing_effect_count() const;
  int effect_use_count(sound_enum::effect_type in_type) const;
  bool add_effect_use_item(sound_enum::effect_type in_type, bool in_is_force);
  bool sub_effect_use_item(sound_enum::effect_type in_type);
  void reset_effect_use_items();

  void awake() override;
  void on_destroy() override;

 private:
  static inline engine::ref<sound_effect_mgr> instance_;
  std::unique_ptr<data_struct<sound_enum::effect_type, clip_ptr>> effect_items_;
  std::unique_ptr<data_struct<sound_enum::effect_type, int>> effect_use_items_;
  float volume_ = 1.0f;
  bool is_pause_ = false;
};

}  // namespace ns_sound
