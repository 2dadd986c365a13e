// A maze run played headless: the game's start-up on a manual clock with the
// game's tables and creature templates, a run set up as the setting scene
// leaves it (a trainer, the maze pet store and party), and the dungeon-maze
// scene. The player acts as at the screen: it answers each of its command
// steps with its strongest usable attack (or what a test chooses), taps each line of a trainer's talk
// away, taps the result popup away once it may be closed, and takes a reward
// after a boss. The fixture waits on the event
// trace, not on counts of frames.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/battle/battle_event_mgr.h"
#include "game/battle/battle_info_mgr.h"
#include "game/collection/install.h"
#include "game/collection/party/party_info.h"
#include "game/collection/party/party_preset.h"
#include "game/collection/trainer/trainer_info.h"
#include "game/core/boot.h"
#include "game/core/random/random_source.h"
#include "game/fx/unit/unit_templates.h"
#include "game/scenes/maze/dungeon_maze_info_mgr.h"
#include "game/scenes/maze/dungeon_maze_mgr.h"
#include "game/scenes/maze/maze_popups.h"
#include "game/scenes/maze/scene_dungeon_maze.h"
#include "game/scenes/tutorial/tutorial_overlay.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/units/pet/pet.h"
#include "game/units/skill/skill_info.h"
#include "game/units/pet/pet_info.h"
#include "game/units/pet/pet_stores.h"
#include "game/units/unit/unit.h"
#include "game/units/unit/unit_mgr.h"
#include "tests/game_core/core_fixture.h"
#include "tests/support/strongest_attack.h"
#include "tests/support/trace_capture.h"

namespace maze_test {

using team_type = ns_team::team_enum::team_type;
using E = ns_battle::battle_enum;
using ns_dungeon_maze::dungeon_maze_enum;
using ns_dungeon_maze::dungeon_maze_info_mgr;
using ns_dungeon_maze::dungeon_maze_mgr;
using ns_scene_control::state_type;
using popup_index = ns_popup::popup_enum::index;

class maze_fixture : public core_fixture {
 protected:
  void SetUp() override {
    core_fixture::SetUp();
    ns_core::load_local_tables(*rt_);
    ns_unit::pet::register_pet_templates(rt_->templates());
    ns_collection::register_trainer_templates(*rt_);
    ns_fx::register_pet_templates(*rt_);
  }
  void TearDown() override {
    game_random::set_global(nullptr);
    core_fixture::TearDown();
  }

  // A fresh run at the stage with one pet of that kind and level.
  void new_run(int in_stage, int in_pet_index, int in_lv, int in_skill_lv) {
    // The pet's stats are rolled from the seeded source too.
    game_random::seed(static_cast<std::uint64_t>(in_pet_index * 1000 + in_lv));
    auto& record = dungeon_maze_info_mgr::instance();
    record.init();
    auto& store = ns_unit::pet::pet_info_mgr_dungeon_maze_my::instance();
    store.reset();
    auto& party = ns_party::party_info_mgr_my::instance();
    party.reset(ns_scene::scene_enum::type::DUNGEON_MAZE);
    if (auto& trainer = ns_trainer::trainer_info_mgr_my::instance().item()) trainer->set_index(1);
    auto pet = store.add_item(in_pet_index, false, in_lv, in_skill_lv);
    ASSERT_TRUE(pet);
    party.equip_set(preset(), 0, pet->list_index());
    record.set_current_stage(in_stage);
    auto& info = ns_battle::battle_info_mgr::instance();
    info.current_party_slot_my = 0;
    info.current_party_slot_enemy = -1;
    info.trainer_index_enemy = -1;
  }
  // Another pet of that kind and level in the party's slot.
  std::shared_ptr<ns_unit::pet::pet_info> add_party_pet(int in_slot, int in_pet_index, int in_lv, int in_skill_lv) {
    auto pet = ns_unit::pet::pet_info_mgr_dungeon_maze_my::instance().add_item(in_pet_index, false, in_lv, in_skill_lv);
    if (pet) ns_party::party_info_mgr_my::instance().equip_set(preset(), in_slot, pet->list_index());
    return pet;
  }
  static int preset() {
    return ns_party_preset::party_preset_info_mgr::get_current_preset(team_type::MY_TEAM,
                                                                      ns_scene::scene_enum::type::DUNGEON_MAZE);
  }
  void enter(std::uint64_t in_seed) {
    game_random::seed(in_seed);
    ASSERT_TRUE(rt_->load_scene_now(ns_scene_dungeon_maze::SCENE_NAME_P));
  }

  ns_scene_dungeon_maze::scene_dungeon_maze* scene() const {
    return rt_->find_component<ns_scene_dungeon_maze::scene_dungeon_maze>();
  }
  int state() const {
    auto* s = scene();
    return s ? s->current_state_type() : -1;
  }
  static int stage() { return dungeon_maze_info_mgr::instance().current_stage(); }

  // One frame as the player plays it.
  void play_frame(double in_dt = FRAME) {
    const std::size_t seen = trace.lines.size();
    step(in_dt);
    now_ += in_dt;
    for (std::size_t i = seen; i < trace.lines.size(); ++i) {
      // A copy: the answer below writes trace lines of its own.
      const std::string l = trace.lines[i];
      if (l.find("\"name\":\"TURN_MY\"") != std::string::npos && answer) answer();
      if (l.find("\"event\":\"popup_show\"") != std::string::npos) {
        if (l.find("\"index\":50") != std::string::npos) result_open_at_ = now_;
        if (l.find("\"index\":52") != std::string::npos) reward_open_at_ = now_;
      }
    }
    // The result closes by a tap on the dark layer once it allows it.
    if (result_open_at_ >= 0.0 && now_ - result_open_at_ > 0.8) {
      if (auto* p = dynamic_cast<ns_dungeon_maze::dungeon_maze_result_win*>(
              ns_popup::popup_mgr::instance().get_popup(popup_index::DUNGEON_MAZE_RESULT_WIN))) {
        p->onBgClick();
        result_open_at_ = -1.0;
      }
    }
    // A trainer's talk line is tapped away once read.
    auto* mask = rt_->find_component<ns_tutorial::tutorial_mask>();
    if (mask && mask->touch_enable_type() == ns_tutorial::tutorial_enum::mask_touch_type::ALL) {
      if (talk_shown_at_ < 0.0) talk_shown_at_ = now_;
      if (now_ - talk_shown_at_ > 0.5) {
        mask->onClick();
        talk_shown_at_ = -1.0;
      }
    } else {
      talk_shown_at_ = -1.0;
    }
    if (reward_open_at_ >= 0.0 && now_ - reward_open_at_ > 0.25) {
      reward_open_at_ = -1.0;
      for (auto* it : rt_->find_components<ns_dungeon_maze::reward::item>())
        if (it->type() == reward) it->onClick();
    }
  }
  // The player waits: the enemy's attack lands unanswered.
  static void answer_wait() {
    ns_battle::battle_event_mgr::instance().dispatch_command_select(team_type::MY_TEAM, E::command_type::WAIT,
                                                                    nullptr);
  }
  // The strongest attack it can use now, else any usable skill, else a wait.
  static void answer_command() { cm_test::answer_strongest_attack(); }
  // Plays until a trace line holds every text (true) or the frames run out.
  bool play_until_trace(const std::vector<std::string>& in_texts, int in_max_frames = 32 * 600) {
    for (int i = 0; i < in_max_frames; ++i) {
      for (std::size_t k = searched_; k < trace.lines.size(); ++k) {
        bool all = true;
        for (const auto& t : in_texts) all = all && trace.lines[k].find(t) != std::string::npos;
        if (all) {
          searched_ = k + 1;
          return true;
        }
      }
      play_frame();
    }
    return false;
  }
  bool play_until_stage(int in_stage, int in_max_frames = 32 * 600) {
    return play_until_trace({"\"event\":\"maze_stage\"", "\"stage\":" + std::to_string(in_stage) + ","},
                            in_max_frames);
  }
  // The last lines of the trace, for a failure's message.
  std::string tail(std::size_t in_count = 12) const {
    std::string out;
    const std::size_t from = trace.lines.size() > in_count ? trace.lines.size() - in_count : 0;
    for (std::size_t i = from; i < trace.lines.size(); ++i) out += trace.lines[i] + "\n";
    return out;
  }
  void clear_trace() {
    trace.clear();
    searched_ = 0;
  }
  std::vector<std::string> states() const { return trace.states(ns_scene_control::brain_control::TRACE_MACHINE); }

  trace_capture trace;
  // What the player does at each of its command steps (nothing when empty).
  std::function<void()> answer = [this] { answer_command(); };
  dungeon_maze_enum::reward_type reward = dungeon_maze_enum::reward_type::HP_ADD;

 private:
  double now_ = 0.0;
  double result_open_at_ = -1.0;
  double reward_open_at_ = -1.0;
  double talk_shown_at_ = -1.0;
  std::size_t searched_ = 0;
};

}  // namespace maze_test
