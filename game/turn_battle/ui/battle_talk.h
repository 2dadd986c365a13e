// The battle's own player of the talks before trainer battles, for a scene
// whose tutorials cannot play them: the same lines the talk tutorials speak,
// by the same speakers, in one talk box with the speaker's portrait; a click,
// a touch or Enter goes to the next line, the skip button to the end. The
// end of the last line ends the talk (talk_events). Also the story's cast:
// who speaks, with which portrait and figure.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/turn_battle/ui/narration.h"

namespace ns_scene_control {

struct talk_line {
  const char* speaker;  // the speaker's name key (CHARACTER_...)
  talk_ani_type ani;
  const char* text;     // the line's key
};

// The lines of a battle talk by its tutorial index; empty for any other,
// and for a talk whose speaking side has no trainer (the last elite's).
const std::vector<talk_line>& battle_talk_lines(int in_tutorial_index);

// A speaker of the story: Miro, the player's own trainer, in the look the
// player picked (before a pick, in Miro's own); Brakki, the warden of the
// deepest gate who leads the boss battles (the trainer of index 3, the
// figure on the field); Tolu, the lantern sprite who gives the advice.
struct talk_speaker {
  std::string name_key;  // CHARACTER_...
  std::string portrait;  // the portrait in the interface atlas
  std::string figure;    // the figure's rig
};
inline constexpr const char* SPEAKER_MIRO = "CHARACTER_MIRO";
inline constexpr const char* SPEAKER_BRAKKI = "CHARACTER_BRAKKI";
inline constexpr const char* SPEAKER_TOLU = "CHARACTER_TOLU";
// The speaker of a name key as the screen shows it now; none for any other key.
std::optional<talk_speaker> find_talk_speaker(const char* in_name_key);

class battle_talk_player : public engine::component {
 public:
  static constexpr const char* TAG = "ns_scene_control.battle_talk_player";
  talk_panel* panel = nullptr;

  // Starts the talk of that index; false when it has no lines or no panel.
  bool play(int in_tutorial_index);
  // The next line, or the end after the last.
  bool next();
  // Straight to the end.
  bool skip();
  bool is_playing() const { return index_ >= 0; }
  int line() const { return line_; }
  void update() override;

 private:
  bool show_line();
  void finish(bool in_is_skip);

  int index_ = -1;
  int line_ = 0;
  // The talk's opening frame does not take the click that opened the stage.
  bool fresh_ = false;
};

}  // namespace ns_scene_control
