#include "game/turn_battle/ui/battle_talk.h"

#include <cstring>

#include "game/core/game_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/scene_helpers/util_input.h"
#include "game/turn_battle/frame/battle_mode_questions.h"
#include "game/turn_battle/states/talk.h"
#include "game/ui/skin/skin.h"

namespace ns_scene_control {

namespace {

// The talk tutorials' own lines and speakers: the boss's warden speaks the
// trainer talks, the player's trainer the first four elite talks; the last
// elite's speaking side, the enemy's, has no trainer and so no talk.
constexpr talk_ani_type N = talk_ani_type::NORMAL;
const std::vector<talk_line> k_lines[] = {
    // trainer talks 1 to 5
    {{SPEAKER_BRAKKI, N, "TRAINER_BATTLE_1_TALK_1"}, {SPEAKER_BRAKKI, N, "TRAINER_BATTLE_1_TALK_2"}},
    {{SPEAKER_BRAKKI, N, "TRAINER_BATTLE_2_TALK_1"}},
    {{SPEAKER_BRAKKI, N, "TRAINER_BATTLE_3_TALK_1"}},
    {{SPEAKER_BRAKKI, N, "TRAINER_BATTLE_4_TALK_1"}},
    {{SPEAKER_BRAKKI, N, "TRAINER_BATTLE_5_TALK_1"}},
    // elite talks 1 to 5
    {{SPEAKER_MIRO, N, "ELITE_BATTLE_1_TALK_1"}},
    {{SPEAKER_MIRO, N, "ELITE_BATTLE_2_TALK_1"}},
    {{SPEAKER_MIRO, N, "ELITE_BATTLE_3_TALK_1"}},
    {{SPEAKER_MIRO, N, "ELITE_BATTLE_4_TALK_1"}},
    {},
};

constexpr talk_speaker k_cast[] = {
    {SPEAKER_MIRO, "profile_trainer_10", "rig/trainer/talk_miro"},
    {SPEAKER_BRAKKI, "profile_trainer_3", "rig/trainer/trainer_warden"},
    {SPEAKER_TOLU, "profile_trainer_12", "rig/trainer/talk_tolu"},
};

}  // namespace

const std::vector<talk_line>& battle_talk_lines(int in_tutorial_index) {
  static const std::vector<talk_line> none;
  if (!talk_index::is_battle_talk(in_tutorial_index)) return none;
  return k_lines[in_tutorial_index - talk_index::TRAINER_BATTLE_1];
}

const talk_speaker* find_talk_speaker(const char* in_name_key) {
  if (!in_name_key) return nullptr;
  for (const auto& s : k_cast)
    if (std::strcmp(s.name_key, in_name_key) == 0) return &s;
  return nullptr;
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
  if (const talk_speaker* who = find_talk_speaker(l.speaker); who && panel->img_speaker)
    if (auto face = ns_skin::sprite(who->portrait)) panel->img_speaker->set_sprite(face);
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
