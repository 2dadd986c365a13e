// What the battle does where its rules had no way on: a game mode that
// refuses the clear or the fail, a stage without a living enemy, a buff that
// cannot be made, and waits whose answer never comes (a skill object, a
// background, the clash's end, the defeat talk).
#include "engine/motion/tween.h"
#include "game/battle/battle_mgr.h"
#include "game/battle/buff/buff_mgr.h"
#include "game/battle/skill_obj/skill_obj_list.h"
#include "game/battle/skill_obj/skill_obj_mgr.h"
#include "game/battle/team/team.h"
#include "game/core/game_info_mgr.h"
#include "game/core/scene_helpers/resource_loader.h"
#include "game/scenes/core/scene_mgr.h"
#include "game/units/pet/pet_stores.h"
#include "tests/game_turn_battle/battle_fixture.h"

namespace turn_battle_test {

namespace {

using sample_scene = ns_scene_sample::turn_battle_sample_scene;
using sample_controller = ns_scene_sample::turn_battle_sample_controller;

// A maze mode that refuses the outcome.
struct knobs {
  bool refuse_clear = false;
  bool refuse_fail = false;
};
knobs g_knobs;

class refusing_controller final : public sample_controller {
 public:
  using sample_controller::sample_controller;
  bool set_clear_real() override { return !g_knobs.refuse_clear && sample_controller::set_clear_real(); }
  bool set_fail_real() override { return !g_knobs.refuse_fail && sample_controller::set_fail_real(); }
};

class refusing_scene final : public sample_scene {
 protected:
  std::unique_ptr<ns_scene_control::controller_control_abstract> make_controller() override {
    return std::make_unique<refusing_controller>(this);
  }
};

constexpr const char* TEST_SCENE = "turn_battle_refusing";
constexpr int POPUP_NOTICE = 3;

class faults_fixture : public battle_fixture {
 protected:
  void SetUp() override {
    battle_fixture::SetUp();
    g_knobs = {};
    rt_->register_scene(TEST_SCENE, [](engine::runtime& r) {
      ns_scene_sample::build_turn_battle_sample(r, [](engine::game_object& o) { return o.add_component<refusing_scene>(); });
    });
    // The login scene the battle leaves to.
    rt_->register_scene("login_p", [this](engine::runtime&) { ++logins; });
  }
  int logins = 0;
};

const std::string notice_shown = "\"event\":\"popup_show\",\"index\":" + std::to_string(POPUP_NOTICE);

}  // namespace

TEST_F(faults_fixture, a_refused_clear_leaves_the_battle_to_the_login_scene) {
  g_knobs.refuse_clear = true;
  start(9, {.stage = 21, .pet_index = -1, .player_lv = 40, .player_skill_lv = 4}, TEST_SCENE);
  ASSERT_EQ(play_to_end(), static_cast<int>(state_type::CLEAR));
  // The maze's run is as it was: the player's creature is still in the store.
  const int pets = ns_unit::pet::pet_info_mgr_dungeon_maze_my::instance().count();
  for (int i = 0; i < 40 && logins == 0; ++i) step();
  EXPECT_EQ(logins, 1);
  EXPECT_TRUE(saw(notice_shown));
  EXPECT_GE(pets, 1);
}

TEST_F(faults_fixture, a_refused_fail_leaves_the_battle_to_the_login_scene) {
  g_knobs.refuse_fail = true;
  start(9, {.stage = 29, .pet_index = -1, .player_lv = 1, .player_skill_lv = 1}, TEST_SCENE);
  ASSERT_EQ(play_to_end(), static_cast<int>(state_type::FAIL));
  for (int i = 0; i < 40 && logins == 0; ++i) step();
  EXPECT_EQ(logins, 1);
  EXPECT_TRUE(saw(notice_shown));
}

TEST_F(faults_fixture, a_stage_without_a_living_enemy_goes_to_the_login_scene_not_the_game_scene) {
  int games = 0;
  rt_->register_scene("game_p", [&games](engine::runtime&) { ++games; });
  rt_->register_scene("abusing_delay", [](engine::runtime&) {});
  start(9);
  // The enemy is made, but no party slot holds it when the building ends.
  ns_battle::battle_event_mgr::instance().event_unit_add.add(this, [](ns_unit::unit* in_unit) {
    if (in_unit && in_unit->team() == 1) ns_battle::battle_info_mgr::instance().current_party_slot_enemy = -1;
  });
  for (int i = 0; i < 32 * 6 && logins == 0; ++i) step();
  ns_battle::battle_event_mgr::instance().event_unit_add.remove(this);
  EXPECT_EQ(logins, 1);
  EXPECT_EQ(games, 0);
  EXPECT_TRUE(saw(notice_shown));
}

TEST_F(faults_fixture, a_skill_object_that_never_comes_moves_the_launch_on) {
  start(5);
  ASSERT_TRUE(play_until(state_type::READY));
  // The skill-object list takes the requests but never makes anything.
  for (auto* list : rt_->find_components<ns_skill_obj::skill_obj_list>()) rt_->destroy(&list->owner());
  int requests = 0;
  ns_skill_obj::skill_obj_mgr::instance().event_make.add(this, [&requests](const auto&) { ++requests; });
  step();
  ASSERT_TRUE(play_until_trace("\"event\":\"timeout\"", 32 * 12));
  EXPECT_TRUE(saw("skill object"));
  // The battle goes on to the answer all the same.
  EXPECT_TRUE(play_until_trace("\"name\":\"BATTLE\"", 32 * 12));
  ns_skill_obj::skill_obj_mgr::instance().event_make.remove(this);
  EXPECT_GT(requests, 0);
}

TEST_F(faults_fixture, a_background_that_never_arrives_starts_the_battle_without_it) {
  start(5);
  // The load is asked for; the loader goes before it answers.
  for (int i = 0; i < 32 * 4 && !(scene() && scene()->is_bg_loading()); ++i) step();
  ASSERT_TRUE(scene() && scene()->is_bg_loading());
  auto* loader = ns_loader::resource_loader::instance();
  ASSERT_NE(loader, nullptr);
  rt_->destroy_immediate(&loader->owner());
  step();
  EXPECT_EQ(state(), -1);
  ASSERT_TRUE(play_until_trace("\"event\":\"timeout\"", 32 * 12));
  EXPECT_TRUE(saw("background"));
  EXPECT_FALSE(scene()->is_bg_loading());
  // The battle starts all the same and reaches its first command.
  EXPECT_TRUE(play_until(state_type::READY, 32 * 20)) << state();
}

TEST_F(faults_fixture, a_clash_that_never_ends_shows_its_result_after_five_seconds_of_game_time) {
  start(5);
  ASSERT_TRUE(play_until(state_type::BATTLE, 32 * 60));
  // The clash plays, but its timeline is gone before it reports its end.
  engine::tween_manager::of(*rt_).kill_all(false);
  // At game speed 2 the wait is 2.5 s of real time.
  game_info_mgr::instance().set_game_speed(2.0f);
  int frames = 0;
  while (in_state(state_type::BATTLE) && frames < 32 * 10) {
    play_frame();
    ++frames;
  }
  EXPECT_TRUE(saw("\"event\":\"timeout\""));
  EXPECT_TRUE(saw("clash"));
  EXPECT_GE(frames, 79);
  EXPECT_LE(frames, 81);
  // The turn's result follows as if the clash had ended.
  const auto events = trace.events("state");
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().value("name", std::string()).rfind("TURN_RESULT_", 0), 0u) << events.back().dump();
}

TEST_F(faults_fixture, a_lost_battle_with_nobody_to_show_the_defeat_talk_goes_to_the_login_scene) {
  start(9, {.stage = 29, .pet_index = -1, .player_lv = 1, .player_skill_lv = 1});
  // Neither the HUD's talk nor the sample's result hears the defeat.
  game_event_mgr::instance().event_hud_talk_show.clear();
  ASSERT_EQ(play_to_end(), static_cast<int>(state_type::FAIL));
  for (int i = 0; i < 40 && logins == 0; ++i) step();
  EXPECT_EQ(logins, 1);
  EXPECT_TRUE(saw("no defeat talk"));
}

TEST_F(faults_fixture, a_buff_that_cannot_be_made_spends_nothing) {
  start(5);
  ASSERT_TRUE(play_until(state_type::READY));
  player = nullptr;
  ASSERT_TRUE(play_until(state_type::TURN_MY, 32 * 20) || play_until(state_type::TURN_ENEMY_READY, 32 * 20));
  ASSERT_TRUE(play_until(state_type::TURN_MY, 32 * 20));
  ns_unit::unit* mine = unit_of(team_type::MY_TEAM);
  ASSERT_NE(mine, nullptr);
  // A defence buff whose row names an effect the buffs do not know: it cannot be made.
  const engine::text_asset unknown_effect(R"({"infos": [{"i": 40, "t": 0, "f": "buff_def_up"}]})");
  ASSERT_TRUE(ns_buff::local_data::instance().load_data(&unknown_effect));
  ns_skill::skill_info buff(48, team_type::MY_TEAM);
  ASSERT_TRUE(buff.is_type_buff());
  const int mp = mine->mp();
  const int uses = buff.exp_add_using_this_battle();
  auto& info = ns_battle::battle_info_mgr::instance();
  ASSERT_EQ(info.current_turn_command_team_type(), team_type::MY_TEAM);
  const state_type launch = info.current_turn_command == E::command_turn::ATTACK ? state_type::BATTLE_ANI_ATK
                                                                                 : state_type::BATTLE_ANI_DEF;
  ns_battle::battle_event_mgr::instance().dispatch_command_select(team_type::MY_TEAM, E::command_type::SKILL, &buff);
  step();
  EXPECT_EQ(mine->mp(), mp);
  EXPECT_EQ(buff.exp_add_using_this_battle(), uses);
  EXPECT_TRUE(in_state(state_type::TURN_MY));
  EXPECT_TRUE(play_until_trace(notice_shown, 8));
  // With its row the same buff is made, and paid for.
  ASSERT_TRUE(ns_buff::local_data::instance().load_data(false));
  ns_battle::battle_event_mgr::instance().dispatch_command_select(team_type::MY_TEAM, E::command_type::SKILL, &buff);
  step();
  EXPECT_EQ(mine->mp(), mp - buff.mp());
  EXPECT_EQ(buff.exp_add_using_this_battle(), uses + 1);
  EXPECT_TRUE(in_state(launch)) << state();
}

}  // namespace turn_battle_test
