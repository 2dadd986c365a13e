// The sound facade every part of the game calls.
#pragma once

#include "game/ui/sound/sound_enum.h"

namespace ns_sound {

class sound_helper {
 public:
  static constexpr const char* TAG = "ns_sound.sound_helper";
  static sound_helper& instance();

  // False without an effect player.
  bool play_effect(sound_enum::effect_type in_type, float in_volume = 1.0f, bool in_is_force = false);
  bool play_effect_btn_click();

 private:
  sound_helper() = default;
};

}  // namespace ns_sound
