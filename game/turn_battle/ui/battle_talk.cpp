#include "game/turn_battle/ui/battle_talk.h"

#include <cstring>

#include "game/core/game_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/scene_helpers/util_input.h"
#include "game/turn_battle/frame/battle_mode_questions.h"
#include "game/turn_battle/states/talk.h"

namespace ns_scene_control {

namespace {

using A = talk_ani_type;
constexpr const char* MIRO = "CHARACTER_MIRO";
constexpr const char* BRAKKI = "CHARACTER_BRAKKI";
constexpr const char* TOLU = "CHARACTER_TOLU";

// Brakki keeps the outer gates (the elite stages), Miro the deep ones (the
// bosses); Tolu, the lantern sprite of the capsules, goes with the player.
// Read in order, the chapters tell why the maze was dug and what it guards.
const std::vector<talk_line> k_lines[] = {
    // trainer talks 1 to 5
    {{MIRO, A::ANGRY, "TALK_TRAINER_1_1"}, {MIRO, A::TOUGH, "TALK_TRAINER_1_2"}, {TOLU, A::NORMAL, "TALK_TRAINER_1_3"}},
    {{MIRO, A::TOUGH, "TALK_TRAINER_2_1"}, {MIRO, A::ANGRY, "TALK_TRAINER_2_2"}, {TOLU, A::NORMAL, "TALK_TRAINER_2_3"}},
    {{MIRO, A::NORMAL, "TALK_TRAINER_3_1"}, {MIRO, A::TOUGH, "TALK_TRAINER_3_2"}, {TOLU, A::NORMAL, "TALK_TRAINER_3_3"}},
    {{MIRO, A::NORMAL, "TALK_TRAINER_4_1"}, {MIRO, A::ANGRY, "TALK_TRAINER_4_2"}, {TOLU, A::NORMAL, "TALK_TRAINER_4_3"}},
    {{MIRO, A::TOUGH, "TALK_TRAINER_5_1"}, {MIRO, A::NORMAL, "TALK_TRAINER_5_2"}, {MIRO, A::TOUGH, "TALK_TRAINER_5_3"}},
    // elite talks 1 to 5
    {{BRAKKI, A::TOUGH, "TALK_ELITE_1_1"}, {TOLU, A::NORMAL, "TALK_ELITE_1_2"}, {BRAKKI, A::NORMAL, "TALK_ELITE_1_3"}},
    {{BRAKKI, A::NORMAL, "TALK_ELITE_2_1"},
     {BRAKKI, A::TOUGH, "TALK_ELITE_2_2"},
     {TOLU, A::NORMAL, "TALK_ELITE_2_3"},
     {BRAKKI, A::TOUGH, "TALK_ELITE_2_4"}},
    {{BRAKKI, A::NORMAL, "TALK_ELITE_3_1"},
     {BRAKKI, A::TOUGH, "TALK_ELITE_3_2"},
     {TOLU, A::NORMAL, "TALK_ELITE_3_3"},
     {BRAKKI, A::ANGRY, "TALK_ELITE_3_4"}},
    {{BRAKKI, A::NORMAL, "TALK_ELITE_4_1"}, {BRAKKI, A::TOUGH, "TALK_ELITE_4_2"}, {TOLU, A::NORMAL, "TALK_ELITE_4_3"}},
    {{BRAKKI, A::TOUGH, "TALK_ELITE_5_1"}, {BRAKKI, A::NORMAL, "TALK_ELITE_5_2"}, {BRAKKI, A::TOUGH, "TALK_ELITE_5_3"}},
};

}  // namespace

const std::vector<talk_line>& battle_talk_lines(int in_tutorial_index) {
  static const std::vector<talk_line> none;
  if (!talk_index::is_battle_talk(in_tutorial_index)) return none;
  return k_lines[in_tutorial_index - talk_index::TRAINER_BATTLE_1];
}

std::string speaker_portrait(const char* in_speaker_key) {
  if (!in_speaker_key) return {};
  if (std::strcmp(in_speaker_key, MIRO) == 0) return "profile_trainer_10";
  if (std::strcmp(in_speaker_key, BRAKKI) == 0) return "profile_trainer_11";
  if (std::strcmp(in_speaker_key, TOLU) == 0) return "profile_trainer_12";
  return {};
}

bool battle_talk_player::play(int in_tutorial_index) {
  if (!panel || battle_talk_lines(in_tutorial_index).empty()) return false;
  index_ = in_tutorial_index;
  line_ = 0;
  fresh_ = true;
  owner().set_active(true);
  return show_line();
}

bool battle_talk_player::show_line() {
  const auto& lines = battle_talk_lines(index_);
  if (line_ < 0 || line_ >= static_cast<int>(lines.size()) || !panel) return false;
  const talk_line& l = lines[static_cast<std::size_t>(line_)];
  auto& lang = lang_mgr::instance();
  return panel->set_info(lang.get_text(l.text), lang.get_text(l.speaker), l.ani);
}

bool battle_talk_player::next() {
  if (!is_playing()) return false;
  ++line_;
  if (line_ >= static_cast<int>(battle_talk_lines(index_).size())) {
    finish(false);
    return true;
  }
  return show_line();
}

bool battle_talk_player::skip() {
  if (!is_playing()) return false;
  finish(true);
  return true;
}

void battle_talk_player::finish(bool in_is_skip) {
  const int index = index_;
  index_ = -1;
  line_ = 0;
  owner().set_active(false);
  talk_events::instance().dispatch_talk_end(index, in_is_skip);
}

void battle_talk_player::update() {
  if (!is_playing()) return;
  if (fresh_) {
    fresh_ = false;
    return;
  }
  if (util_input::instance().is_enter_click()) next();
}

}  // namespace ns_scene_control
