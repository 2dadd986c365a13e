// The game manager: the unscaled clock, the clock-jump threshold, the click
// gate, quitting (which first writes the saves still waiting) and relogin.
#include "core_fixture.h"

#include <fstream>

#include "game/core/event/game_event_mgr.h"
#include "game/core/scene/scene_questions.h"
#include "game/core/seam/seam.h"
#include "game/net_save/save_data/save_data_mgr.h"
#include "game/core/timer/timer.h"
#include "game/scenes/core/scene_mgr.h"

namespace {

class game_mgr_fixture : public core_fixture {
 protected:
  game_mgr& gm() { return game_mgr::instance(); }
  void TearDown() override {
    bus_leave_do_action();
    core_fixture::TearDown();
  }
  void bus_join_do_action(int& n) {
    game_event_mgr::instance().event_do_action.add(this, std::function<void()>([&n] { ++n; }));
  }
  void bus_leave_do_action() { game_event_mgr::instance().event_do_action.remove(this); }
  void use_server_clock() {
    gm().set_server_time_offset(0);
    gm().set_use_server_time_offset(true);
  }
};

TEST_F(game_mgr_fixture, unscaled_frame_time_survives_pause_and_slow_motion) {
  step();
  EXPECT_FLOAT_EQ(gm().time_elapsed_origin(), 1.0f / 32.0f);
  game_info_mgr::instance().set_is_pause(true);  // time scale 0
  rt_->set_target_frame_rate(60);
  step(0.5);
  EXPECT_FLOAT_EQ(gm().time_elapsed_origin(), 1.0f / 60.0f);
  EXPECT_EQ(gm().time_elapsed(), 0.0f);
  game_info_mgr::instance().set_is_pause(false);
  game_info_mgr::instance().set_is_slow(true);  // time scale 0.2
  step(0.0625);
  EXPECT_FLOAT_EQ(gm().time_elapsed_origin(), 0.0625f);
}

TEST_F(game_mgr_fixture, clock_jump_is_more_than_thirty_seconds) {
  EXPECT_EQ(gm().current_time(), -1);  // no server clock
  EXPECT_EQ(gm().current_time_sec(), -1);
  EXPECT_FALSE(gm().check_time_exception());

  int requests = 0;
  gm().set_server_time_request([&] {
    ++requests;
    return true;
  });
  use_server_clock();
  EXPECT_FALSE(gm().check_time_exception());  // first sight
  wall_ += std::chrono::seconds(30);
  EXPECT_FALSE(gm().check_time_exception());  // exactly 30 s: no jump
  const std::int64_t before = gm().time_prev();
  wall_ += std::chrono::seconds(30) + std::chrono::nanoseconds(100);
  EXPECT_TRUE(gm().check_time_exception());  // 30 s and one tick
  EXPECT_EQ(requests, 1);
  EXPECT_EQ(gm().time_prev(), before);  // kept until the answer resets it

  // Never in the phone login scene; in the PC login scene as anywhere else.
  auto* scenes = ns_scene::scene_mgr::instance();
  scenes->reset_scene(ns_scene::scene_enum::index::LOGIN_M);
  EXPECT_FALSE(gm().check_time_exception());
  scenes->reset_scene(ns_scene::scene_enum::index::LOGIN_P);
  EXPECT_TRUE(gm().check_time_exception());
}

TEST_F(game_mgr_fixture, click_gate) {
  auto& info = game_info_mgr::instance();
  int actions = 0;
  bus_join_do_action(actions);
  EXPECT_TRUE(gm().btn_click());
  steps(4);
  EXPECT_EQ(actions, 1);  // raised 0.1 s later

  info.set_is_scrolling(true);
  EXPECT_FALSE(gm().btn_click(true, true));  // scrolling refuses even forced
  info.set_is_scrolling(false);
  ListView::ListViewScroller::set_is_scrolling(true);
  EXPECT_FALSE(gm().btn_click());
  ListView::ListViewScroller::set_is_scrolling(false);
  info.set_is_btn_click_enable(false);
  EXPECT_FALSE(gm().btn_click(false, true));
  info.set_is_btn_click_enable(true);

  info.set_is_error(true);
  EXPECT_FALSE(gm().btn_click());
  EXPECT_TRUE(gm().btn_click(false, true));
  info.set_is_error(false);

  // A scene change under way (the transition waits 0.5 s of real time).
  rt_->register_scene("game_m", [](engine::runtime&) {});
  ASSERT_TRUE(ns_scene::scene_mgr::instance()->change_scene(ns_scene::scene_enum::index::GAME_M, false, true, true, false));
  EXPECT_FALSE(gm().btn_click());
  EXPECT_TRUE(gm().btn_click(false, true));
  steps(17);
  EXPECT_EQ(ns_scene::scene_mgr::instance()->scene_index_current(), ns_scene::scene_enum::index::GAME_M);
  EXPECT_TRUE(gm().btn_click());
  bus_leave_do_action();
}

TEST_F(game_mgr_fixture, action_time_and_report_mail) {
  steps(10);  // past 0.2 s of real time
  EXPECT_TRUE(gm().check_action_time());
  EXPECT_FALSE(gm().check_action_time());
  steps(7);
  EXPECT_TRUE(gm().check_action_time());

  game_info_mgr::instance().set_uid("me");
  EXPECT_FALSE(gm().send_report("me"));
  EXPECT_FALSE(gm().send_report(""));
  EXPECT_TRUE(opened_urls_.empty());
  EXPECT_TRUE(gm().send_report("other"));
  ASSERT_EQ(opened_urls_.size(), 1u);
  EXPECT_EQ(opened_urls_[0].rfind("mailto:", 0), 0u);
  EXPECT_NE(opened_urls_[0].find("Report%20UID%20%3A%20other"), std::string::npos);
  EXPECT_EQ(gm().escape_url("a b+c"), "a%20b%2Bc");
}

// Quitting cannot be undone in a process, so these run in a child process.
TEST_F(game_mgr_fixture, quit_writes_the_waiting_saves_first_and_happens_once) {
  EXPECT_EXIT(
      {
        auto& info = game_info_mgr::instance();
        info.set_uid("player-1");  // a save waits 0.1 s under "save_game"
        info.set_is_pause(true);   // the exit dialog pauses: the wait stands still
        steps(20);
        const auto file = data_dir_ / "save_data_game.dat";
        const bool absent_before = !std::filesystem::exists(file);
        const bool first = gm().quit();
        const bool second = gm().quit();
        std::ifstream in(file);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const bool written = text.find("player-1") != std::string::npos;
        const bool refused = !info.is_process_enable() && !gm().btn_click();
        std::exit(absent_before && first && !second && written && rt_->quit_requested() && refused ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(game_mgr_fixture, relogin_without_a_scene_to_go_to_quits) {
  EXPECT_EXIT(
      {
        // A game whose scenes refuse every change: neither the login scene
        // nor the data-load scene can be opened.
        ns_seam::scoped_answer<ns_scene::scene_questions> no_scenes(std::make_unique<ns_scene::scene_questions>());
        game_info_mgr::instance().set_is_error(true);
        const bool r = gm().relogin(false, "");
        std::exit(r && gm().did_quit() && !game_info_mgr::instance().is_error() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(game_mgr_fixture, relogin_goes_to_the_login_scene_and_drops_pending_timers) {
  rt_->register_scene("login_m", [](engine::runtime&) {});
  int fired = 0;
  ns_timer::timer::instance()->start_using_frame(ns_timer::timer_enum::type::SKILL_ATTACK, 1,
                                                 [&](const obj_list&) { ++fired; }, nullptr, false);
  EXPECT_TRUE(gm().relogin(false, ""));
  steps(17);
  EXPECT_EQ(fired, 0);
  EXPECT_FALSE(gm().did_quit());
  EXPECT_EQ(rt_->active_scene(), "login_m");
}

}  // namespace
