// How each side gets its command: READY gives the first attack to the
// quicker creature (the enemy on a tie); a stunned player gets no menu and
// is stunned as its command after a second of real time; the enemy answers
// an attack with a skill, else defends with the MP for it, else waits.
#include "game/battle/buff/buff_mgr.h"
#include "game/battle/team/team.h"
#include "game/battle/battle_mgr.h"
#include "game/core/game_info_mgr.h"
#include "game/units/stat/unit_stat.h"
#include "game/units/unit/unit_play_view.h"
#include "tests/game_turn_battle/battle_fixture.h"

namespace turn_battle_test {

namespace {

// The creature's MP set to the value.
void set_mp(ns_unit::unit* in_unit, int in_mp) {
  in_unit->sub_mp(in_unit->mp());
  in_unit->add_mp(in_mp);
}

// The commands the trace holds for the side, in order.
std::vector<int> commands_of(const trace_capture& in_trace, team_type in_team) {
  std::vector<int> out;
  for (const auto& e : in_trace.events("command"))
    if (e.value("team", -1) == static_cast<int>(in_team)) out.push_back(e.value("type", -1));
  return out;
}

}  // namespace

TEST_F(battle_fixture, the_quicker_creature_attacks_first_and_the_enemy_on_a_tie) {
  struct row {
    int mine, theirs;
    team_type first;
  };
  player = nullptr;
  for (const row r : {row{41, 40, team_type::MY_TEAM}, row{40, 40, team_type::ENEMY_TEAM},
                      row{40, 41, team_type::ENEMY_TEAM}}) {
    SCOPED_TRACE(testing::Message() << r.mine << " / " << r.theirs);
    start(5);
    ASSERT_TRUE(play_until(state_type::APPEAR_ENEMY));
    unit_of(team_type::MY_TEAM)->stat()->set_origin_agility(static_cast<float>(r.mine));
    unit_of(team_type::ENEMY_TEAM)->stat()->set_origin_agility(static_cast<float>(r.theirs));
    ASSERT_TRUE(play_until(state_type::READY));
    ASSERT_EQ(unit_of(team_type::MY_TEAM)->stat()->agility(), r.mine);
    ASSERT_EQ(unit_of(team_type::ENEMY_TEAM)->stat()->agility(), r.theirs);
    play_frame();
    EXPECT_EQ(ns_battle::battle_info_mgr::instance().current_turn_team_type_start, r.first);
    EXPECT_EQ(ns_battle::battle_info_mgr::instance().current_turn_team_type_attack, r.first);
    EXPECT_TRUE(in_state(r.first == team_type::MY_TEAM ? state_type::TURN_MY : state_type::TURN_ENEMY_READY))
        << state();
  }
}

TEST_F(battle_fixture, a_stunned_player_gets_no_menu_and_is_stunned_a_second_of_real_time_later_at_any_speed) {
  player = nullptr;
  for (const float speed : {1.0f, 2.0f}) {
    SCOPED_TRACE(speed);
    start(5);
    ASSERT_TRUE(play_until(state_type::APPEAR_ENEMY));
    // The enemy's binding skill holds the player's creature, which opens the battle.
    ns_unit::unit* mine = unit_of(team_type::MY_TEAM);
    auto* side = ns_battle::battle_mgr::instance().get_team(team_type::MY_TEAM);
    ASSERT_TRUE(mine && side);
    mine->stat()->set_origin_agility(static_cast<float>(unit_of(team_type::ENEMY_TEAM)->stat()->agility() + 1));
    auto bind = std::make_shared<ns_skill::skill_info>(51, team_type::ENEMY_TEAM);
    ASSERT_TRUE(ns_buff::buff_mgr::instance().make_buff(bind, {side->get_unit_play_data(mine->unit_list_index())}));
    ASSERT_TRUE(play_until(state_type::READY));
    game_info_mgr::instance().set_game_speed(speed);
    source->next_ = 0.0f;  // the bind holds at the turn's start
    trace.clear();
    play_frame();
    ASSERT_TRUE(in_state(state_type::TURN_MY));
    ASSERT_TRUE(mine->is_stun_ing());
    int frames = 0;
    while (commands_of(trace, team_type::MY_TEAM).empty() && frames < 32 * 3) {
      play_frame();
      ++frames;
    }
    EXPECT_EQ(commands_of(trace, team_type::MY_TEAM), std::vector<int>{static_cast<int>(E::command_type::STUN)});
    EXPECT_GE(frames, 32);
    EXPECT_LE(frames, 33);
    EXPECT_FALSE(saw("\"event\":\"command_visible\",\"visible\":true"));
    game_info_mgr::instance().set_game_speed(1.0f);
  }
}

TEST_F(battle_fixture, the_enemy_answers_with_a_skill_else_defends_with_the_mp_for_it_else_waits) {
  struct row {
    bool defends;  // the enemy answers the player's attack
    int mp;
    E::command_type command;
  };
  const row rows[] = {{true, 1, E::command_type::WAIT},
                      {true, E::MP_NEED_DEFENSE, E::command_type::DEFENSE},
                      {true, 40, E::command_type::SKILL},
                      {false, 0, E::command_type::WAIT},
                      {false, 40, E::command_type::SKILL}};
  auto& info = ns_battle::battle_info_mgr::instance();
  for (const row& r : rows) {
    SCOPED_TRACE(testing::Message() << (r.defends ? "defends" : "attacks") << " with " << r.mp << " MP");
    // The player attacks with its first usable skill and answers with a wait.
    player = [&info] {
      if (info.current_turn_command == E::command_turn::DEFENSE) return command{E::command_type::WAIT, nullptr};
      return first_usable_skill();
    };
    // An enemy whose cheapest attack costs more MP than a defence.
    start(7, {.stage = 21, .pet_index = -1, .player_lv = 20, .player_skill_lv = 3});
    const auto enemy_turn = [&] {
      return in_state(state_type::TURN_ENEMY_READY) &&
             (info.current_turn_command == E::command_turn::DEFENSE) == r.defends;
    };
    for (int i = 0; i < 32 * 90 && !enemy_turn(); ++i) play_frame();
    ASSERT_TRUE(enemy_turn());
    ns_unit::unit* theirs = unit_of(team_type::ENEMY_TEAM);
    ASSERT_NE(theirs, nullptr);
    set_mp(theirs, r.mp);
    if (r.command != E::command_type::SKILL) {
      ASSERT_FALSE(theirs->make_skill_enable_list(r.defends) && !theirs->make_skill_enable_list(r.defends)->empty())
          << "a skill the enemy can pay for";
    }
    trace.clear();
    ASSERT_NE(play_out_of(state_type::TURN_ENEMY_READY, 32 * 3), -1);
    const auto commands = commands_of(trace, team_type::ENEMY_TEAM);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0], static_cast<int>(r.command));
  }
}

}  // namespace turn_battle_test
