// A turn battle played headless: the game's start-up on a manual clock, the
// game's tables and creature templates, and the sample battle scene with
// parties from a fixed seed. The player acts as the command menu does: when
// the machine enters the player's turn, the fixture raises the command the
// chosen policy picks (by default the first usable skill). Frames are read
// through the event trace.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/battle/battle_event_mgr.h"
#include "game/battle/battle_info_mgr.h"
#include "game/core/boot.h"
#include "game/core/random/random_source.h"
#include "game/collection/install.h"
#include "game/fx/unit/unit_templates.h"
#include "app/content/popup_sample.h"
#include "app/content/turn_battle_sample.h"
#include "game/turn_battle/frame/brain_control.h"
#include "game/units/pet/pet.h"
#include "game/units/skill/skill_info.h"
#include "game/units/unit/unit.h"
#include "game/units/unit/unit_mgr.h"
#include "tests/game_core/core_fixture.h"
#include "game/core/event/game_event_mgr.h"
#include "game/ui/popup/popup_mgr.h"
#include "tests/support/trace_capture.h"

namespace turn_battle_test {

using team_type = ns_team::team_enum::team_type;
using E = ns_battle::battle_enum;
using ns_scene_control::state_type;

// What the player does at each of its command steps; nothing is raised for NONE.
struct command {
  E::command_type type = E::command_type::NONE;
  ns_skill::skill_info* skill = nullptr;
};
using policy = std::function<command()>;

// The game's draws from a seed, except the next float draw when a test fixes
// it (a capture, an escape, a clash's draw, a dodge).
class forcing_source final : public random_source {
 public:
  explicit forcing_source(std::uint64_t in_seed) : inner_(in_seed) {}
  int range_int(int a, int b) override { return inner_.range_int(a, b); }
  float range_float(float a, float b) override {
    if (next_) {
      const float v = *next_;
      next_.reset();
      return v;
    }
    return inner_.range_float(a, b);
  }
  std::optional<float> next_;

 private:
  seeded_random_source inner_;
};

// The first usable skill of the player's creature (any action type), else a wait.
inline command first_usable_skill() {
  ns_unit::unit* mine = ns_unit::unit_mgr::instance().get_alive_unit(0);
  if (!mine) return {};
  const auto list = mine->make_skill_enable_list(false);
  if (list && !list->empty()) return {E::command_type::SKILL, list->front()};
  return {E::command_type::WAIT, nullptr};
}

class battle_fixture : public core_fixture {
 protected:
  void SetUp() override {
    core_fixture::SetUp();
    ns_core::load_local_tables(*rt_);
    ns_unit::pet::register_pet_templates(rt_->templates());
    ns_collection::register_trainer_templates(*rt_);
    ns_fx::register_pet_templates(*rt_);
    // The battle is played on the sample battle; a plain screen follows it.
    ns_scene_sample::register_turn_battle_sample(*rt_);
    ns_ui::register_popup_sample_scene(*rt_);
  }
  void TearDown() override {
    ns_scene_sample::set_turn_battle_sample_setup({});
    game_random::set_global(nullptr);
    core_fixture::TearDown();
  }

  // Loads the sample (or a test's scene built on it) with the seed and the setup.
  void start(std::uint64_t in_seed, ns_scene_sample::turn_battle_sample_setup in_setup = {},
             const char* in_scene = ns_scene_sample::turn_battle_sample_scene::SCENE_NAME) {
    source = std::make_shared<forcing_source>(in_seed);
    game_random::set_global(source);
    ns_scene_sample::set_turn_battle_sample_setup(in_setup);
    ASSERT_TRUE(rt_->load_scene_now(in_scene));
  }

  ns_scene_sample::turn_battle_sample_scene* scene() const {
    return rt_->find_component<ns_scene_sample::turn_battle_sample_scene>();
  }
  int state() const {
    auto* s = scene();
    return s ? s->current_state_type() : -1;
  }
  bool in_state(state_type in_type) const { return state() == static_cast<int>(in_type); }

  // One frame; a player's command step entered in it is answered after it.
  void play_frame() {
    const std::size_t seen = trace.lines.size();
    step();
    if (!player) return;
    for (std::size_t i = seen; i < trace.lines.size(); ++i) {
      if (trace.lines[i].find("\"name\":\"TURN_MY\"") == std::string::npos) continue;
      const command c = player();
      if (c.type != E::command_type::NONE)
        ns_battle::battle_event_mgr::instance().dispatch_command_select(team_type::MY_TEAM, c.type, c.skill);
    }
  }
  // Plays until the state is entered (true) or the frames run out (false).
  bool play_until(state_type in_type, int in_max_frames = 32 * 120) {
    for (int i = 0; i < in_max_frames; ++i) {
      if (in_state(in_type)) return true;
      play_frame();
    }
    return in_state(in_type);
  }
  // Plays until the state is left; the state entered after it, or -1.
  int play_out_of(state_type in_type, int in_max_frames = 32 * 10) {
    for (int i = 0; i < in_max_frames && in_state(in_type); ++i) play_frame();
    return in_state(in_type) ? -1 : state();
  }
  // Plays until the trace holds a line with the text (at most the frames).
  bool play_until_trace(const std::string& in_text, int in_max_frames = 32 * 120) {
    for (int i = 0; i < in_max_frames; ++i) {
      for (const auto& l : trace.lines)
        if (l.find(in_text) != std::string::npos) return true;
      play_frame();
    }
    return false;
  }
  // Plays until the player must give its attack (false when it never must);
  // the player answers every defence on the way, and then gives nothing.
  bool play_to_my_attack(int in_max_frames = 32 * 120) {
    auto& info = ns_battle::battle_info_mgr::instance();
    const auto my_attack = [this, &info] {
      return in_state(state_type::TURN_MY) && info.current_turn_command == E::command_turn::ATTACK;
    };
    player = [&info] {
      if (info.current_turn_command == E::command_turn::ATTACK) return command{};
      return first_usable_skill();
    };
    for (int i = 0; i < in_max_frames && !my_attack(); ++i) play_frame();
    return my_attack();
  }
  // Plays until a clash in which the defender answered with a skill of its
  // own (false when none comes in a dozen clashes).
  bool play_until_skill_clash() {
    auto& info = ns_battle::battle_info_mgr::instance();
    for (int clashes = 0; clashes < 12; ++clashes) {
      if (!play_until(state_type::BATTLE, 32 * 30)) return false;
      const auto& defence = info.skill_info_defense();
      if (defence && !defence->is_type_buff()) return true;
      if (play_out_of(state_type::BATTLE) < 0) return false;
    }
    return false;
  }
  // Plays until CLEAR or FAIL; the state reached, or -1.
  int play_to_end(int in_max_frames = 32 * 600) {
    for (int i = 0; i < in_max_frames; ++i) {
      if (in_state(state_type::CLEAR) || in_state(state_type::FAIL)) return state();
      play_frame();
    }
    return -1;
  }
  std::vector<std::string> states() const { return trace.states(ns_scene_control::brain_control::TRACE_MACHINE); }
  // Whether a line of the trace holds the text.
  bool saw(const std::string& in_text) const {
    for (const auto& l : trace.lines)
      if (l.find(in_text) != std::string::npos) return true;
    return false;
  }

  static ns_unit::unit* unit_of(team_type in_team) {
    return ns_unit::unit_mgr::instance().get_alive_unit(static_cast<int>(in_team));
  }

  trace_capture trace;
  policy player = first_usable_skill;
  // The game's random source from the seed of the last start.
  std::shared_ptr<forcing_source> source;
};

}  // namespace turn_battle_test
