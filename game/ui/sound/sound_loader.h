// Hands the preloaded effect clips to the effect player once, at login.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "game/ui/sound/audio_source.h"
#include "game/ui/sound/sound_enum.h"

namespace ns_sound {

class sound_loader : public engine::component {
 public:
  static constexpr const char* TAG = "ns_sound.sound_loader";
  static sound_loader* instance() { return instance_.get(); }

  // Set in the scene, paired by position.
  std::vector<sound_enum::effect_type> effect_type_items;
  std::vector<clip_ptr> effect_items;

  // Refused when already loaded or without a music player.
  bool load();
  bool did_load() const { return did_load_; }

  // Fills the two lists from the baked effect index ("sound/effect/index.json":
  // id to file name); the number of clips found.
  int fill_from_index();

  void awake() override;
  void on_destroy() override;

 private:
  static inline engine::ref<sound_loader> instance_;
  bool did_load_ = false;
};

}  // namespace ns_sound
