/*
 * Plays a battle talk line by line in one panel and resolves speakers to their portrait and
 * figure. play selects a talk by tutorial index, show_line fills the panel, and update turns
 * clicks into next. Both next and skip end in finish, which hides the box and reports the end
 * through talk_events. An index_ of -1 means that no talk is running.
 */
#include "game/turn_battle/ui/battle_talk.h"

#include <cstring>

#include "game/battle/trainer/trainer.h"
#include "game/collection/trainer/trainer_info.h"
#include "game/collection/trainer/trainer_mgr.h"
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
// The position in this table is the tutorial index minus TRAINER_BATTLE_1, so rows must stay in
// index order. The empty last row keeps its index inside the table.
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

struct cast_row {
  const char* name_key;
  const char* portrait;
  const char* figure;
};
constexpr cast_row k_cast[] = {
    {SPEAKER_MIRO, "profile_trainer_10", "rig/trainer/talk_miro"},
    {SPEAKER_BRAKKI, "profile_trainer_3", "rig/trainer/trainer_warden"},
    {SPEAKER_TOLU, "profile_trainer_12", "rig/trainer/talk_tolu"},
};

// The look the player picked for their trainer, once picked.
std::optional<talk_speaker> player_look() {
  // Gives nothing when no trainer is picked, its data row is missing or the row has no file name;
  // the caller then uses the fixed cast row.
  auto& mine = ns_trainer::trainer_info_mgr_my::instance();
  if (!mine.is_valid()) return std::nullopt;
  const auto row = ns_trainer::trainer_mgr::instance().get_data(mine.index());
  if (!row || row->filename().empty()) return std::nullopt;
  return talk_speaker{SPEAKER_MIRO, ns_trainer::trainer_mgr::get_icon_name(mine.index()),
                      ns_trainer::trainer_factory::RIG_PATH + row->filename()};
}

}  // namespace

const std::vector<talk_line>& battle_talk_lines(int in_tutorial_index) {
  static const std::vector<talk_line> none;
  if (!talk_index::is_battle_talk(in_tutorial_index)) return none;
  // For example, TRAINER_BATTLE_1 + 5 gives the first elite talk. The reference points to static
  // data and stays valid.
  return k_lines[in_tutorial_index - talk_index::TRAINER_BATTLE_1];
}

std::optional<talk_speaker> find_talk_speaker(const char* in_name_key) {
  if (!in_name_key) return std::nullopt;
  for (const auto& s : k_cast) {
    // Compares the text, since equal keys need not share one address.
    if (std::strcmp(s.name_key, in_name_key) != 0) continue;
    if (std::strcmp(s.name_key, SPEAKER_MIRO) == 0)
      if (auto look = player_look()) return look;
    return talk_speaker{s.name_key, s.portrait, s.figure};
  }
  return std::nullopt;
}

bool battle_talk_player::play(int in_tutorial_index) {
  // Refuses before touching any state, so a running talk goes on undisturbed.
  if (!panel || battle_talk_lines(in_tutorial_index).empty()) return false;
  index_ = in_tutorial_index;
  line_ = 0;
  fresh_ = true;
  // finish deactivates the owner, so each new talk has to switch it on again.
  owner().set_active(true);
  return show_line();
}

bool battle_talk_player::show_line() {
  const auto& lines = battle_talk_lines(index_);
  if (line_ < 0 || line_ >= static_cast<int>(lines.size()) || !panel) return false;
  const talk_line& l = lines[static_cast<std::size_t>(line_)];
  auto& lang = lang_mgr::instance();
  // An unknown speaker or a missing sprite leaves the previous portrait standing; the text is
  // still set.
  if (const auto who = find_talk_speaker(l.speaker); who && panel->img_speaker)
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
  // The index is saved and the player cleared before the event goes out. A listener thus finds no
  // talk playing and can start another from its handler without this method wiping it afterwards.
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
