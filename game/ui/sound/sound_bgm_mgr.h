// The music player: one scene object of the first scene, kept for the whole
// process. Scenes ask for a music group through sound_helper; the player
// loads the track by path, plays it, watches for its end and moves on.
#pragma once

#include <memory>

#include "engine/core/object.h"
#include "game/core/obj_list.h"
#include "game/ui/sound/audio_source.h"
#include "game/ui/sound/sound_enum.h"

namespace ns_sound {

class sound_bgm_mgr : public engine::component {
 public:
  static constexpr const char* TAG = "ns_sound.sound_bgm_mgr";
  static constexpr float FADE_DURATION = 0.7f;
  static sound_bgm_mgr* instance() { return instance_.get(); }

  // Set in the scene (made on creation when the scene gives none).
  std::unique_ptr<audio_source> audio_source_;

  // True when the load was started.
  bool play_bgm(sound_enum::bgm_type in_type, sound_enum::group_type in_group_type, bool in_is_force);
  // Always true; fades over the duration when it is above 0.
  bool stop_bgm(float fade_duration);
  bool pause();
  bool resume();

  float volume() const { return volume_; }
  // Clamped to [0, 1]; 0 stops the music, a rise from 0 asks the scene for
  // its music again.
  void set_volume(float in_value);
  bool use_bgm() const { return volume_ > 0.0f; }
  sound_enum::bgm_type current_bgm_type() const { return current_bgm_type_; }
  sound_enum::group_type current_group_type() const { return current_group_type_; }
  bool is_pause() const { return is_pause_; }
  bool is_resume_reserved() const { return is_resume_reserved_; }

  // The completion of a track load.
  void on_load_complete(const clip_ptr& in_clip, const obj_list& in_obj_list);

  void awake() override;
  void update() override;
  void on_destroy() override;

 private:
  bool start_bgm();
  void stop_now();

  static inline engine::ref<sound_bgm_mgr> instance_;
  float volume_ = 1.0f;
  bool is_pause_ = false;
  bool is_resume_reserved_ = false;
  sound_enum::group_type current_group_type_ = sound_enum::group_type::NONE;
  sound_enum::bgm_type current_bgm_type_ = sound_enum::bgm_type::NONE;
};

}  // namespace ns_sound
