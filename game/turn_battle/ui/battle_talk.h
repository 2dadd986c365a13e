// The battle's own player of the talks before trainer battles: the lines of
// each talk, spoken in turn by the maze's figures in one talk box; a click,
// a touch or Enter goes to the next line, the skip button to the end. The
// end of the last line ends the talk (talk_events).
#pragma once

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

// The lines of a battle talk by its tutorial index; empty for any other.
const std::vector<talk_line>& battle_talk_lines(int in_tutorial_index);
// The portrait of a speaker in the interface atlas; empty without one.
std::string speaker_portrait(const char* in_speaker_key);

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
