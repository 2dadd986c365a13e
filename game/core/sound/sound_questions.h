// What the core asks of the interface's sound players above it: the click
// of a button that passed the click gate, and the music and effect volumes
// the settings hold. The interface answers them in ns_ui::install_answers;
// unanswered, nothing plays and no volume changes.
#pragma once

namespace ns_sound {

class sound_questions {
 public:
  virtual ~sound_questions() = default;
  virtual void play_effect_btn_click() {}
  virtual void set_bgm_volume(float /*in_volume*/) {}
  virtual void set_effect_volume(float /*in_volume*/) {}
};

}  // namespace ns_sound
