// The battle blackboard's turn transitions and the battle event bus, with
// its deferred deliveries stepped frame by frame.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/runtime.h"
#include "game/battle/battle_event_mgr.h"
#include "game/battle/battle_info_mgr.h"
#include "game/battle/skill_obj/skill_obj_mgr.h"
#include "game/core/seam/seam.h"
#include "game/units/pet/party_questions.h"
#include "game/units/pet/pet_info.h"
#include "game/units/pet/pet_stores.h"
#include "game/units/skill/skill_info.h"
#include "game/startup/startup.h"
#include "game/core/game_info_mgr.h"
#include "tests/game_units/pet_tables_fixture.h"
#include "tests/support/game_runtime.h"

namespace {

using ns_battle::battle_event_mgr;
using ns_battle::battle_info_mgr;
using E = ns_battle::battle_enum;
using team = ns_team::team_enum::team_type;

// Battle state and the event bus live in process-wide instances, so what one test leaves there is
// visible to the next. SetUp puts the blackboard into a known state and TearDown drops listeners,
// skills and party slots, while time moves only through frames().
struct turn_state : pet_test::tables {
  // A power of two, so frame times add up without rounding: 32 frames are exactly one second and
  // 16 exactly half a second.
  static constexpr double FRAME = 1.0 / 32.0;
  void SetUp() override {
    pet_test::tables::SetUp();
    // Fills in clock, which is null until this call and which frames() dereferences.
    rt = cm_test::make_game_runtime(clock);
    install_buff_types();
    auto& info = battle_info_mgr::instance();
    // With no starting team set, the first do_turn_next(NONE, ...) gives the turn to MY_TEAM
    // instead of alternating from an earlier test's value.
    info.current_turn_team_type_start = team::NONE;
    info.current_turn_team_type_attack = team::NONE;
    info.trainer_index_enemy = -1;
    info.reset_skill();
  }
  void TearDown() override {
    auto& ev = battle_event_mgr::instance();
    // The listeners capture locals of the test body by reference, and those are gone by now. A
    // listener left on the bus would write through dangling references at the next dispatch.
    ev.event_turn_end.clear();
    ev.event_unit_skill_data_set.clear();
    ev.event_command_selected_defense_etc.clear();
    ev.event_cut_show.clear();
    ev.event_command_select.clear();
    ev.event_capture_action_do.clear();
    ev.event_pet_select_succ.clear();
    battle_info_mgr::instance().reset_skill();
    auto& info = battle_info_mgr::instance();
    // The party slot test reads both slots before it sets them, so they have to be handed on as
    // -1.
    info.current_party_slot_my = -1;
    info.current_party_slot_enemy = -1;
    rt.reset();
    pet_test::tables::TearDown();
  }
  // The clock moves before the step, so each step sees 1/32 s of new time. Without the advance a
  // step would run with no time passed, and delayed deliveries would not come due.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock->advance(FRAME);
      rt->step();
    }
  }
  engine::manual_clock* clock = nullptr;
  std::unique_ptr<engine::runtime> rt;
};

TEST_F(turn_state, turns_alternate_and_turn_end_follows_the_delay) {
  auto& info = battle_info_mgr::instance();
  std::vector<float> ends;
  battle_event_mgr::instance().event_turn_end.add(this, std::function<void(float)>([&](float d) { ends.push_back(d); }));
  // A negative delay still changes the turn but raises no turn end, which is why ends stays empty.
  // A delay of 0 does raise it, as the next call shows.
  info.do_turn_next(team::NONE, -1.0f);  // before any turn: the player starts
  EXPECT_EQ(info.current_turn_team_type_start, team::MY_TEAM);
  EXPECT_EQ(info.current_turn_team_type_attack, team::MY_TEAM);
  EXPECT_TRUE(ends.empty());
  info.do_turn_next(team::NONE, 0.0f);
  EXPECT_EQ(info.current_turn_team_type_start, team::ENEMY_TEAM);
  info.do_turn_next(team::NONE, 1.5f);
  EXPECT_EQ(info.current_turn_team_type_start, team::MY_TEAM);
  // Alternation would hand this turn to ENEMY_TEAM, since MY_TEAM has just started one. Naming a
  // team overrides that.
  info.do_turn_next(team::MY_TEAM, 1.0f);  // forced
  EXPECT_EQ(info.current_turn_team_type_start, team::MY_TEAM);
  // No frame has run, so the event is raised inside do_turn_next itself, with the delay passed on
  // as its argument for the listener to honour.
  EXPECT_EQ(ends, (std::vector<float>{0.0f, 1.5f, 1.0f}));

  // The total is zeroed because the blackboard outlives the test, and the action flag is set so
  // that its clearing by do_turn_start can be seen.
  info.turn_count_total = 0;
  info.did_action_this_turn_team_my = true;
  info.do_turn_start();
  EXPECT_EQ(info.turn_count_total, 1);
  EXPECT_EQ(info.turn_count_current, 1);
  EXPECT_FALSE(info.did_action_this_turn_team_my);
}

TEST_F(turn_state, winners_and_losers_of_a_clash) {
  auto& info = battle_info_mgr::instance();
  // Only the starting team is given; the defender is derived as the other side. Winner and loser
  // then follow from those roles: with the enemy attacking, WIN_ATK means ENEMY_TEAM and WIN_DEF
  // means MY_TEAM.
  info.reset_turn_info_start(team::ENEMY_TEAM);
  EXPECT_EQ(info.current_turn_team_type_defense(), team::MY_TEAM);
  info.current_turn_battle_result = E::turn_result::DRAW;
  EXPECT_EQ(info.current_turn_battle_result_team_type_win(), team::NONE);
  EXPECT_EQ(info.current_turn_battle_result_team_type_lose(), team::NONE);
  info.current_turn_battle_result = E::turn_result::WIN_ATK;
  EXPECT_EQ(info.current_turn_battle_result_team_type_win(), team::ENEMY_TEAM);
  EXPECT_EQ(info.current_turn_battle_result_team_type_lose(), team::MY_TEAM);
  info.current_turn_battle_result = E::turn_result::WIN_DEF;
  EXPECT_EQ(info.current_turn_battle_result_team_type_win(), team::MY_TEAM);
  EXPECT_EQ(info.current_turn_battle_result_team_type_lose(), team::ENEMY_TEAM);
  // Whose turn it is follows the side giving the command, not the attacker. The enemy still
  // attacks here, yet a DEFENSE command makes it the player's turn.
  info.current_turn_command = E::command_turn::DEFENSE;
  EXPECT_EQ(info.current_turn_command_team_type(), team::MY_TEAM);
  EXPECT_TRUE(info.is_current_turn_my());
  EXPECT_EQ(info.current_turn_command_team_type_opponent(), team::ENEMY_TEAM);

  EXPECT_FALSE(info.set_current_party_slot(team::NONE, 2));
  EXPECT_TRUE(info.set_current_party_slot(team::ENEMY_TEAM, 2));
  EXPECT_EQ(info.current_party_slot_enemy, 2);
  // Index 0 is a real trainer, so absence has to be -1, not zero. An enemy with a trainer cannot
  // be captured.
  info.trainer_index_enemy = 0;
  EXPECT_FALSE(info.is_capture_enable());
  EXPECT_TRUE(info.is_trainer_enemy_exist());
  // Clears the trainer and the enemy's party slot together: the trainer goes from 0 to none and
  // the slot from 2 to -1.
  info.reset_enemy_index();
  EXPECT_TRUE(info.is_capture_enable());
  EXPECT_EQ(info.current_party_slot_enemy, -1);
}

TEST_F(turn_state, skills_in_play_announce_themselves_once_a_frame) {
  auto& info = battle_info_mgr::instance();
  std::vector<E::command_turn> seen;
  // Set before a listener exists. Were this announcement kept for later, the listener added below
  // would receive an extra ATTACK.
  info.set_skill_info_attack(std::make_shared<ns_skill::skill_info>(1, team::MY_TEAM));
  frames(2);  // nobody listens: nothing is scheduled
  battle_event_mgr::instance().event_unit_skill_data_set.add(
      this, std::function<void(E::command_turn)>([&](E::command_turn t) { seen.push_back(t); }));
  // Both skills are set within one frame. The second announcement takes the place of the pending
  // first, so a listener has to read both skills from the blackboard and not count on one event
  // for each.
  info.set_skill_info_attack(std::make_shared<ns_skill::skill_info>(1, team::MY_TEAM));
  info.set_skill_info_defense(std::make_shared<ns_skill::skill_info>(4, team::ENEMY_TEAM));
  // Delivery is deferred, so setting a skill does not call listeners from inside the setter.
  EXPECT_TRUE(seen.empty());
  frames(2);
  EXPECT_EQ(seen, std::vector<E::command_turn>{E::command_turn::DEFENSE});  // only the later one
  EXPECT_TRUE(info.is_skill_type_buff(E::command_turn::DEFENSE));
  EXPECT_FALSE(info.is_skill_type_buff(E::command_turn::ATTACK));

  // The defender strikes back with its skill.
  seen.clear();
  // The change of sides flips this team, so it needs a real one to start from; SetUp left it at
  // NONE.
  info.current_turn_team_type_attack = team::MY_TEAM;
  // Skill 4 moves from the defence place to the attack place, defence becomes empty and the
  // attacking team flips from MY_TEAM to ENEMY_TEAM. The command stays DEFENSE although the skill
  // now sits under ATTACK.
  info.do_turn_change_def_to_atk();
  EXPECT_EQ(info.get_skill_info(E::command_turn::ATTACK)->index(), 4);
  EXPECT_EQ(info.get_skill_info(E::command_turn::DEFENSE), nullptr);
  EXPECT_EQ(info.current_turn_team_type_attack, team::ENEMY_TEAM);
  EXPECT_EQ(info.current_turn_command, E::command_turn::DEFENSE);
  frames(2);
  EXPECT_EQ(seen, std::vector<E::command_turn>{E::command_turn::ATTACK});
  // With no defence skill both stay empty and nothing is raised.
  seen.clear();
  info.reset_skill();
  info.do_turn_change_def_to_atk();
  EXPECT_EQ(info.get_skill_info(E::command_turn::ATTACK), nullptr);
  frames(2);
  EXPECT_TRUE(seen.empty());
}

TEST_F(turn_state, defense_commands_arrive_after_a_second_and_restart) {
  auto& ev = battle_event_mgr::instance();
  std::vector<E::command_type> seen;
  EXPECT_FALSE(ev.dispatch_command_selected_defense_etc(E::command_type::DEFENSE, 1.0f));  // nobody listens
  ev.event_command_selected_defense_etc.add(
      this, std::function<void(E::command_type)>([&](E::command_type t) { seen.push_back(t); }));
  EXPECT_FALSE(ev.dispatch_command_selected_defense_etc(E::command_type::NONE, 1.0f));
  // True means the command was accepted and scheduled, not that the listener has been called.
  EXPECT_TRUE(ev.dispatch_command_selected_defense_etc(E::command_type::DEFENSE, 1.0f));
  frames(16);  // half a second
  EXPECT_TRUE(ev.dispatch_command_selected_defense_etc(E::command_type::DODGE, 1.0f));  // restarts
  // Now 24 frames, or 0.75 s, after the restart but 1.25 s after the first dispatch. An empty list
  // therefore proves that the first delivery was dropped and not merely joined by a second.
  frames(24);
  EXPECT_TRUE(seen.empty());
  // Makes 34 frames since the restart, about 1.06 s, which leaves two frames of slack past the one
  // second delay.
  frames(10);
  EXPECT_EQ(seen, std::vector<E::command_type>{E::command_type::DODGE});
}

TEST_F(turn_state, refused_dispatches_call_nobody) {
  auto& ev = battle_event_mgr::instance();
  // One counter serves the four listeners, so a single zero below covers them together.
  int calls = 0;
  ev.event_cut_show.add(this, std::function<void(team, const std::string&)>([&](team, const std::string&) { ++calls; }));
  ev.event_command_select.add(
      this, std::function<void(team, E::command_type, ns_skill::skill_info*)>(
                [&](team, E::command_type, ns_skill::skill_info*) { ++calls; }));
  ev.event_capture_action_do.add(
      this, std::function<void(team, E::capture_state, bool)>([&](team, E::capture_state, bool) { ++calls; }));
  ev.event_pet_select_succ.add(this, std::function<void(team, int)>([&](team, int) { ++calls; }));
  // Each call has a listener but one unusable argument: an empty text, no team, no command, no
  // capture state, a negative slot. The frames that follow rule out a late delivery as well as an
  // immediate one.
  EXPECT_FALSE(ev.dispatch_cut_show(team::MY_TEAM, ""));
  EXPECT_FALSE(ev.dispatch_cut_show(team::NONE, "Here you go!!"));
  EXPECT_FALSE(ev.dispatch_command_select(team::MY_TEAM, E::command_type::NONE, nullptr));
  EXPECT_FALSE(ev.dispatch_capture_action_do(team::MY_TEAM, E::capture_state::NONE, true));
  EXPECT_FALSE(ev.dispatch_pet_select_succ(team::MY_TEAM, -1));
  frames(2);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(ev.dispatch_cut_show(team::MY_TEAM, "Here you go!!"));
  EXPECT_TRUE(ev.dispatch_pet_select_succ(team::ENEMY_TEAM, 3));
  // Two dispatches were accepted but one call has arrived: one event is delivered inside its
  // dispatch and the other waits for the coming frames.
  EXPECT_EQ(calls, 1);
  frames(2);
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(ev.dispatch_escape_action_do());  // no listener
}

}  // namespace

#include "game/battle/cooltime/countdown.h"

namespace {

// A countdown that writes down what it is told.
class logged_countdown : public ns_cooltime::cooltime_abstract {
 public:
  // bind() runs in this constructor's body, when log and updates are already built and virtual
  // calls already reach the overrides below.
  explicit logged_countdown(timer_type in_type) : cooltime_abstract(in_type, true) { bind(); }
  void onComplete(timer_type) override { log.push_back("complete"); }
  void onUpdate(timer_type, float) override { ++updates; }
  // The cast drops the fraction, so the log holds whole seconds, and the "no time left" value
  // -1.0f appears as "-1".
  void onUpdateSec(timer_type) override { log.push_back(std::to_string(static_cast<int>(cooltime_remain_sec()))); }
  std::vector<std::string> log;
  int updates = 0;
};

TEST_F(turn_state, a_countdown_reports_whole_seconds_and_its_end) {
  logged_countdown c(ns_timer::timer_enum::type::RESET_COOLTIME_DAILY);
  EXPECT_FALSE(c.start_timer(0.5f));
  EXPECT_FALSE(c.is_playing());
  EXPECT_TRUE(c.log.empty());
  ASSERT_TRUE(c.start_timer(3.0f));
  EXPECT_TRUE(c.is_playing());
  // 100 frames are 3.125 s, a little past the 3 s countdown, so its end falls inside the run.
  frames(32 * 3 + 4);
  // There is no "0": at the end the remaining time already reads -1, and that last second update
  // comes before onComplete. Code in onUpdateSec has to expect the negative value.
  EXPECT_EQ(c.log, (std::vector<std::string>{"3", "2", "1", "-1", "complete"}));
  EXPECT_GT(c.updates, 90);
  EXPECT_FALSE(c.is_playing());
  c.log.clear();
  EXPECT_FALSE(c.stop_timer());  // already stopped: nothing raised
  EXPECT_TRUE(c.log.empty());
  // A countdown without a timer type does nothing.
  logged_countdown none(ns_timer::timer_enum::type::NONE);
  EXPECT_FALSE(none.start_timer(5.0f));
  EXPECT_EQ(none.cooltime_remain_sec(), -1.0f);
  c.dispose();
}

TEST_F(turn_state, party_slot_lookups_and_the_skill_object_reset) {
  auto& info = battle_info_mgr::instance();
  auto& skill_objs = ns_skill_obj::skill_obj_mgr::instance();
  // Unset, every side has no pet and nothing is cleared.
  EXPECT_EQ(info.pet_info_my(), nullptr);
  EXPECT_EQ(info.pet_list_index_enemy(), -1);
  EXPECT_FALSE(skill_objs.dispatch_reset_skill_battle());

  ns_unit::pet::pet_info_mgr_my::instance().init();
  auto mine = ns_unit::pet::pet_info_mgr::add_item(team::MY_TEAM, 0, false, 1, 1);
  auto theirs = ns_unit::pet::pet_info_mgr::add_item(team::ENEMY_TEAM, 3, false, 1, 1);
  std::vector<std::pair<int, int>> asked;
  struct party_of final : ns_unit::pet::party_questions {
    // Must be set before the first question, since calling an empty std::function throws.
    std::function<std::shared_ptr<ns_unit::pet::pet_info>(team, int)> pets;
    std::shared_ptr<ns_unit::pet::pet_info> party_pet_info(team t, int slot) const override { return pets(t, slot); }
  };
  auto answers = std::make_unique<party_of>();
  // Only slot 2 holds a pet on either side. Each question is noted first, so the test can also
  // check which ones reached the party.
  answers->pets = [&](team t, int slot) -> std::shared_ptr<ns_unit::pet::pet_info> {
    asked.emplace_back(static_cast<int>(t), slot);
    if (slot != 2) return nullptr;
    return t == team::MY_TEAM ? mine : theirs;
  };
  // Declared after the locals the lambda captures by reference, so it is destroyed before them.
  ns_seam::scoped_answer<ns_unit::pet::party_questions> party(std::move(answers));
  info.set_current_party_slot(team::MY_TEAM, 2);
  info.set_current_party_slot(team::ENEMY_TEAM, 2);
  EXPECT_EQ(info.pet_info_my(), mine);
  EXPECT_EQ(info.pet_list_index_my(), mine->list_index());
  EXPECT_EQ(info.pet_index_my(), 0);
  EXPECT_EQ(info.pet_info_enemy(), theirs);
  EXPECT_EQ(info.pet_index_enemy(), 3);
  EXPECT_EQ(info.get_pet_info(team::NONE), nullptr);
  EXPECT_EQ(info.get_pet_index(team::NONE), -1);
  EXPECT_FALSE(info.set_current_party_slot(team::NONE, 2));
  // The slot is accepted without checking that a pet stands there; the lookups turn the missing
  // pet into null and -1.
  info.set_current_party_slot(team::ENEMY_TEAM, 4);  // an empty slot
  EXPECT_EQ(info.pet_info_enemy(), nullptr);
  EXPECT_EQ(info.pet_list_index_enemy(), -1);
  EXPECT_EQ(info.pet_index_enemy(), -1);
  // Shows that the -1 came from asking the party about slot 4 and not from an earlier refusal.
  EXPECT_EQ(asked.back(), std::make_pair(static_cast<int>(team::ENEMY_TEAM), 4));
  for (const auto& a : asked) EXPECT_NE(a.first, static_cast<int>(team::NONE)) << "NONE never asks the party";

  // Every way skills leave play clears the battle's skill objects.
  int resets = 0;
  // The address of the counter is the listener's key. TearDown does not clear this event, so the
  // listener has to be removed below before resets goes out of scope.
  skill_objs.event_reset_skill_battle.add(&resets, [&] { ++resets; });
  info.reset_skill();
  info.do_turn_start();
  // The negative delay suppresses the turn end event but not the reset, giving one reset for each
  // of the three calls.
  info.do_turn_next(team::NONE, -1.0f);
  EXPECT_EQ(resets, 3);
  skill_objs.event_reset_skill_battle.remove(&resets);
  ns_unit::pet::pet_info_mgr_my::instance().init();
  ns_unit::pet::pet_info_mgr_enemy::instance().init();
}

}  // namespace
