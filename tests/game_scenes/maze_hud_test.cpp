// The maze's battle HUD as the battle's events drive it: the command menu
// and the capture button on the player's turns, the side panels, the split
// view's border, and the boss warning of the effect list.
#include "maze_fixture.h"

#include "engine/ui/text.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/fx/camera/camera_split.h"
#include "game/fx/unit/gauges.h"
#include "game/turn_battle/ui/hud.h"

namespace maze_test {
namespace {

class maze_hud_test : public maze_fixture {
 protected:
  ns_scene_dungeon_maze::hud_dungeon_maze* hud() const {
    return rt_->find_component<ns_scene_dungeon_maze::hud_dungeon_maze>();
  }
  static bool shown(const engine::component* in_c) { return in_c && in_c->owner().active_self(); }
  static bool shown(const engine::game_object* in_o) { return in_o && in_o->active_self(); }

  // What the HUD showed at the player's first command steps of a stage. The
  // player waits on its attack turns and answers attacks with its strongest
  // skill, so that turns of both kinds come.
  struct turn_seen {
    bool is_attack;
    bool menu;
    bool capture;
  };
  std::vector<turn_seen> watch_turns(int in_stage, std::uint64_t in_seed, std::size_t in_count) {
    std::vector<turn_seen> seen;
    new_run(in_stage, 7, 50, 5);
    answer = [this, &seen] {
      auto* h = hud();
      const bool is_attack =
          ns_battle::battle_info_mgr::instance().current_turn_team_type_attack == team_type::MY_TEAM;
      seen.push_back({is_attack, h && shown(h->command_controller_), h && shown(h->btn_capture_)});
      if (is_attack) {
        answer_wait();
      } else {
        answer_command();
      }
    };
    enter(in_seed);
    for (int i = 0; i < 32 * 60 * 4 && seen.size() < in_count; ++i) play_frame();
    answer = nullptr;
    EXPECT_GE(seen.size(), in_count) << tail();
    return seen;
  }
};

TEST_F(maze_hud_test, the_capture_button_shows_only_on_the_players_attack_turns_without_a_warden) {
  // A plain stage: a wild creature.
  const auto wild = watch_turns(2, 21, 4);
  int attacks = 0, defences = 0;
  for (const auto& t : wild) {
    SCOPED_TRACE(std::string("a ") + (t.is_attack ? "attack" : "defence") + " turn");
    EXPECT_TRUE(t.menu);
    EXPECT_EQ(t.capture, t.is_attack);
    (t.is_attack ? attacks : defences)++;
  }
  EXPECT_GT(attacks, 0);
  EXPECT_GT(defences, 0);
  clear_trace();
  // The boss's creature has its warden: never a capsule.
  const auto boss = watch_turns(10, 22, 4);
  ASSERT_FALSE(boss.empty());
  for (const auto& t : boss) {
    EXPECT_TRUE(t.menu);
    EXPECT_FALSE(t.capture);
  }
}

TEST_F(maze_hud_test, panels_menu_and_border_follow_their_events) {
  answer = nullptr;
  new_run(2, 7, 30, 3);
  enter(23);
  ASSERT_TRUE(play_until_trace({"\"event\":\"command_visible\"", "\"visible\":true"}, 32 * 60 * 2)) << tail();
  auto* h = hud();
  ASSERT_NE(h, nullptr);
  ASSERT_TRUE(shown(h->hud_team_my_));
  ASSERT_TRUE(shown(h->hud_team_enemy_));
  // The enemy's MP is never shown; the player's is.
  EXPECT_TRUE(shown(h->hud_team_my_->mp_gauge_));
  EXPECT_FALSE(shown(h->hud_team_enemy_->mp_gauge_));
  EXPECT_TRUE(h->hud_team_my_->txt_pet_name_->get_text() == ns_unit::unit_mgr::instance().get_alive_unit(0)->unit_name());

  // A capsule on its way or caught hides the menu; a creature still
  // shaking the capsule, or one that broke free, leaves it.
  const bool capture_before = shown(h->btn_capture_);
  for (auto state : {E::capture_state::ING, E::capture_state::FAIL}) {
    h->onCaptureStateRefresh(state);
    EXPECT_TRUE(shown(h->command_controller_));
    EXPECT_EQ(shown(h->btn_capture_), capture_before);
  }
  h->onCaptureStateRefresh(E::capture_state::START);
  EXPECT_FALSE(shown(h->command_controller_));
  EXPECT_FALSE(shown(h->btn_capture_));

  // A change on a side that is neither changes nothing.
  ns_battle::battle_event_mgr::instance().dispatch_pet_change_succ(static_cast<team_type>(5), false);
  EXPECT_TRUE(shown(h->hud_team_my_));
  EXPECT_TRUE(shown(h->hud_team_enemy_));
  // The team set-up hides both panels at once; the battle start shows them.
  game_event_mgr::instance().dispatch_hud_team_visible(false, true);
  EXPECT_FALSE(shown(h->hud_team_my_));
  EXPECT_FALSE(shown(h->hud_team_enemy_));
  EXPECT_TRUE(h->set_battle_start());
  EXPECT_TRUE(shown(h->hud_team_my_));
  EXPECT_TRUE(shown(h->hud_team_enemy_));

  // The split view's border answers also while the HUD is hidden.
  game_event_mgr::instance().dispatch_hud_visible(false, true);
  ASSERT_FALSE(h->owner().active_self());
  ns_camera::camera_split_mgr::instance().dispatch_view_target_visible(true);
  EXPECT_TRUE(shown(h->game_obj_camera_border_));
  game_event_mgr::instance().dispatch_hud_visible(true, true);
  ns_camera::camera_split_mgr::instance().dispatch_view_target_visible(false);
  EXPECT_FALSE(shown(h->game_obj_camera_border_));
}

TEST_F(maze_hud_test, the_boss_warning_shows_once_and_leaves_after_three_seconds) {
  answer = nullptr;
  new_run(10, 7, 50, 5);
  enter(24);
  ASSERT_TRUE(play_until_trace({"\"name\":\"SETTING\""}, 32 * 60)) << tail();
  auto* list = rt_->find_component<ns_scene_ingame::ui_effect_list>();
  ASSERT_NE(list, nullptr);
  auto& events = game_event_mgr::instance();
  events.dispatch_effect_boss_appear_visible(true, false);
  engine::game_object* warning = list->game_obj_boss_appear();
  ASSERT_NE(warning, nullptr);
  EXPECT_NE(warning->get_component_in_children<ns_scene_ingame::boss_appear>(true), nullptr);
  // A second call while it shows makes no second warning.
  events.dispatch_effect_boss_appear_visible(true, false);
  EXPECT_EQ(list->game_obj_boss_appear(), warning);
  // Three seconds of real time, whatever the game's speed or pause.
  game_info_mgr::instance().set_is_pause(true);
  steps(32 * 2);
  EXPECT_NE(list->game_obj_boss_appear(), nullptr);
  steps(32 + 8);
  EXPECT_EQ(list->game_obj_boss_appear(), nullptr);
  game_info_mgr::instance().set_is_pause(false);
}

TEST_F(maze_hud_test, the_boss_stage_and_no_other_opens_under_the_boss_warning) {
  answer = nullptr;
  struct stage_case {
    int stage;
    bool warned;
  };
  for (const stage_case c : {stage_case{10, true}, stage_case{5, false}, stage_case{2, false}}) {
    SCOPED_TRACE("stage " + std::to_string(c.stage));
    new_run(c.stage, 7, 50, 5);
    enter(24);
    ASSERT_TRUE(play_until_trace({"\"name\":\"READY\""}, 32 * 60)) << tail();
    auto* list = rt_->find_component<ns_scene_ingame::ui_effect_list>();
    ASSERT_NE(list, nullptr);
    engine::game_object* warning = list->game_obj_boss_appear();
    EXPECT_EQ(warning != nullptr, c.warned);
    if (!warning) continue;
    // It reads in the player's language and leaves on its own.
    auto* title = warning->find_child("band/txt_title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->get_component<engine::ui::text>()->get_text(), lang_mgr::instance().get_text("BOSS_APPEAR_TITLE"));
    EXPECT_TRUE(play_until_trace({"\"event\":\"boss_appear\",\"visible\":false"}, 32 * 5)) << tail();
    EXPECT_EQ(list->game_obj_boss_appear(), nullptr);
  }
}

}  // namespace
}  // namespace maze_test
