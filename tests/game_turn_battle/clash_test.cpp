// From the launch to the turn's result: a buff as the attack takes no
// answer and the turn passes; a defence that wins strikes back in the same
// turn; a draw of the clash hits both sides nine times in ten and neither
// otherwise, and the turn passes; only a dodge rolls to avoid the hit that follows a lost
// defence. Each rule's one draw is fixed.
#include <cmath>

#include "game/battle/battle_mgr.h"
#include "tests/game_turn_battle/battle_fixture.h"

namespace turn_battle_test {

namespace {

constexpr float DRAW_DAMAGE_PROB = 0.9f;

}  // namespace

TEST_F(battle_fixture, a_buff_as_the_attack_takes_no_answer_and_the_other_side_opens_the_next_turn) {
  start(5);
  auto& info = ns_battle::battle_info_mgr::instance();
  ASSERT_TRUE(play_to_my_attack());
  ns_unit::unit* mine = unit_of(team_type::MY_TEAM);
  ASSERT_NE(mine, nullptr);
  ns_skill::skill_info buff(48, team_type::MY_TEAM);
  ASSERT_TRUE(buff.is_type_buff());
  mine->add_mp(buff.mp());
  const int turns = info.turn_count_total;
  ns_battle::battle_event_mgr::instance().dispatch_command_select(team_type::MY_TEAM, E::command_type::SKILL, &buff);
  ASSERT_TRUE(in_state(state_type::BATTLE_ANI_ATK));
  trace.clear();
  // The launch's second, then the 1.5 s of the turn's end: the enemy opens
  // the next turn as its attacker, and nobody answered the buff.
  int frames = 0;
  while (in_state(state_type::BATTLE_ANI_ATK) && frames < 32 * 5) {
    play_frame();
    ++frames;
  }
  EXPECT_EQ(states(), std::vector<std::string>{"TURN_ENEMY_READY"});
  EXPECT_EQ(info.turn_count_total, turns + 1);
  EXPECT_EQ(info.current_turn_team_type_start, team_type::ENEMY_TEAM);
  EXPECT_EQ(info.current_turn_command, E::command_turn::ATTACK);
  EXPECT_GE(frames, 32 + 48);
  EXPECT_LE(frames, 32 + 48 + 2);
}

TEST_F(battle_fixture, a_defence_that_wins_strikes_back_and_the_first_attacker_must_answer_in_the_same_turn) {
  start(5);
  auto& info = ns_battle::battle_info_mgr::instance();
  ASSERT_TRUE(play_until_skill_clash());
  const team_type first = info.current_turn_team_type_attack;
  const team_type second = ns_battle::battle_mgr::get_opponent_team_type(first);
  const int counter = info.skill_info_defense()->index();
  const int turns = info.turn_count_total;
  const int exchanges = info.turn_count_current;
  const int hp_first = unit_of(first)->hp(), hp_second = unit_of(second)->hp();
  // The defence wins the clash.
  info.current_turn_battle_result = E::turn_result::WIN_DEF;
  ASSERT_EQ(play_out_of(state_type::BATTLE), static_cast<int>(state_type::TURN_RESULT_WIN_DEF));
  const int mp_first = unit_of(first)->mp();
  int frames = 0;
  while (in_state(state_type::TURN_RESULT_WIN_DEF) && frames < 32 * 4) {
    play_frame();
    ++frames;
  }
  // After its 1.5 s the first attacker must answer the counter: the same
  // turn, one exchange more, the defender's skill now the attack.
  EXPECT_GE(frames, 48);
  EXPECT_LE(frames, 49);
  EXPECT_TRUE(in_state(first == team_type::MY_TEAM ? state_type::TURN_MY : state_type::TURN_ENEMY_READY)) << state();
  EXPECT_EQ(info.turn_count_total, turns);
  EXPECT_EQ(info.turn_count_current, exchanges + 1);
  EXPECT_EQ(info.current_turn_team_type_attack, second);
  EXPECT_EQ(info.current_turn_command, E::command_turn::DEFENSE);
  ASSERT_TRUE(info.skill_info_attack());
  EXPECT_EQ(info.skill_info_attack()->index(), counter);
  // Nobody was hurt by the defence's win; the first attacker's turn gave it MP.
  EXPECT_EQ(unit_of(first)->hp(), hp_first);
  EXPECT_EQ(unit_of(second)->hp(), hp_second);
  EXPECT_EQ(unit_of(first)->mp(), std::min(mp_first + E::MP_ADD_TURN, unit_of(first)->mp_max()));
}

TEST_F(battle_fixture, a_drawn_clash_hits_both_sides_up_to_nine_tenths_of_its_draw) {
  struct row {
    float draw;
    state_type next;
  };
  const row rows[] = {{0.0f, state_type::TURN_RESULT_DAMAGE_BOTH},
                      {DRAW_DAMAGE_PROB, state_type::TURN_RESULT_DAMAGE_BOTH},
                      {std::nextafter(DRAW_DAMAGE_PROB, 1.0f), state_type::TURN_RESULT_DRAW},
                      {1.0f, state_type::TURN_RESULT_DRAW}};
  auto& info = ns_battle::battle_info_mgr::instance();
  for (const row& r : rows) {
    SCOPED_TRACE(r.draw);
    start(5);
    ASSERT_TRUE(play_until_skill_clash());
    ns_unit::unit* mine = unit_of(team_type::MY_TEAM);
    ns_unit::unit* theirs = unit_of(team_type::ENEMY_TEAM);
    const int hp_mine = mine->hp(), hp_theirs = theirs->hp();
    const team_type opened = info.current_turn_team_type_start;
    // Whatever the skills, the clash is judged a draw; its end draws once.
    info.current_turn_battle_result = E::turn_result::DRAW;
    source->next_ = r.draw;
    ASSERT_EQ(play_out_of(state_type::BATTLE), static_cast<int>(r.next));
    EXPECT_FALSE(source->next_) << "the clash never drew";
    // Both skills hit the other side, or neither; then the turn passes.
    ASSERT_NE(play_out_of(r.next), -1);
    const bool hit = r.next == state_type::TURN_RESULT_DAMAGE_BOTH;
    EXPECT_EQ(mine->hp() < hp_mine, hit) << hp_mine << " -> " << mine->hp();
    EXPECT_EQ(theirs->hp() < hp_theirs, hit) << hp_theirs << " -> " << theirs->hp();
    EXPECT_EQ(info.current_turn_team_type_start, ns_battle::battle_mgr::get_opponent_team_type(opened));
  }
}

TEST_F(battle_fixture, only_a_dodge_rolls_to_avoid_the_hit_and_avoids_it_within_its_chance) {
  struct row {
    E::command_type defence;
    float draw;
    bool hit;
  };
  const float chance = E::DODGE_PROB;
  const row rows[] = {{E::command_type::DODGE, 0.0f, false},
                      {E::command_type::DODGE, chance, false},
                      {E::command_type::DODGE, std::nextafter(chance, 1.0f), true},
                      {E::command_type::DODGE, 1.0f, true},
                      // The same draw does not spare a creature that defends or waits.
                      {E::command_type::DEFENSE, 0.0f, true},
                      {E::command_type::WAIT, 0.0f, true}};
  auto& info = ns_battle::battle_info_mgr::instance();
  for (const row& r : rows) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(r.defence) << " " << r.draw);
    // The player waits as the attacker and answers the enemy's skill with the row's defence.
    int hp = -1;
    player = [&info, &hp, &r] {
      if (info.current_turn_command != E::command_turn::DEFENSE) return command{E::command_type::WAIT, nullptr};
      hp = unit_of(team_type::MY_TEAM)->hp();
      return command{r.defence, nullptr};
    };
    start(5, {.stage = 21, .pet_index = -1, .player_lv = 40, .player_skill_lv = 4});
    ASSERT_TRUE(play_until(state_type::TURN_RESULT_WIN_ATK, 32 * 90));
    ASSERT_GE(hp, 0) << "the player did not defend";
    ASSERT_EQ(info.command_type_defense, r.defence);
    source->next_ = r.draw;
    ASSERT_EQ(play_out_of(state_type::TURN_RESULT_WIN_ATK), static_cast<int>(state_type::TURN_RESULT_DAMAGE));
    ASSERT_NE(play_out_of(state_type::TURN_RESULT_DAMAGE, 32 * 4), -1);
    ns_unit::unit* mine = unit_of(team_type::MY_TEAM);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->hp() < hp, r.hit) << hp << " -> " << mine->hp();
    rt_->load_scene_now("ui_popup_sample");  // the battle scene goes
    step();
  }
}

}  // namespace turn_battle_test
