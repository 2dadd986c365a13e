// The keyed dungeon's managers, the base of a time-limited dungeon scene and
// the developer's test scene: the events are raised only with a listener and
// sound arguments, the dungeon's clock runs only in battle and fails the
// battle at its limit, and the test scene counts the answers it is handed
// from -1.
#include <gtest/gtest.h>

#include "game/core/event/game_event_mgr.h"
#include "game/scenes/core/scene_test.h"
#include "game/scenes/maze/dungeon_connect.h"
#include "game/scenes/maze/scene_dungeon.h"
#include "game/turn_battle/frame/controller_abstract.h"
#include "tests/game_core/core_fixture.h"

namespace {

using ns_dungeon::dungeon_mgr;

TEST(keyed_dungeon, events_need_a_listener_a_scene_and_keys) {
  auto& m = dungeon_mgr::instance();
  EXPECT_FALSE(m.dispatch_sweep_start(2, 1));  // nobody listens
  EXPECT_FALSE(m.dispatch_new_obj_refresh(3));
  int sweeps = 0;
  int refreshes = 0;
  const int key = 0;
  m.event_sweep_start.add(&key, [&](int, int) { ++sweeps; });
  m.event_new_obj_refresh.add(&key, [&](int) { ++refreshes; });
  EXPECT_FALSE(m.dispatch_sweep_start(2, 0));
  EXPECT_FALSE(m.dispatch_sweep_start(-1, 3));
  EXPECT_FALSE(m.dispatch_new_obj_refresh(-1));
  EXPECT_EQ(sweeps + refreshes, 0);
  EXPECT_TRUE(m.dispatch_sweep_start(2, 3));
  EXPECT_TRUE(m.dispatch_new_obj_refresh(3));
  EXPECT_EQ(sweeps, 1);
  EXPECT_EQ(refreshes, 1);
  m.event_sweep_start.remove(&key);
  m.event_new_obj_refresh.remove(&key);
  EXPECT_FALSE(ns_dungeon::dungeon_connect_mgr::instance().basic_info_get());
}

// A dungeon of ten seconds whose battle mode the test sets; its controller
// counts the fails it is asked for.
class ten_seconds : public ns_scene_dungeon::game_data_dungeon {
 public:
  ten_seconds() { total_time_ = 10.0f; }
};
class timed_brain : public ns_scene_ingame::brain_abstract {
 public:
  bool battle = false;
  bool init(ns_scene_ingame::scene_ingame_abstract*) override {
    game_data_ = std::make_unique<ten_seconds>();
    return true;
  }
  bool update_state(float) override { return true; }
  const char* TAG() const override { return "timed_brain"; }
  bool is_battle_mode() const override { return battle; }
};
class timed_controller : public ns_scene_ingame::controller_abstract {
 public:
  explicit timed_controller(ns_scene_ingame::scene_ingame_abstract* in_scene) : controller_abstract(in_scene) {
    complete_construction(in_scene);
  }
  int fails = 0;
  void onGameStart() override {}
  void onGiveup() override {}
  bool set_clear() override { return true; }
  bool set_fail() override { return ++fails > 0; }
  const char* TAG() const override { return "timed_controller"; }
};
class timed_scene : public ns_scene_dungeon::scene_dungeon_abstract {
 public:
  bool init_internal() override {
    auto b = std::make_unique<timed_brain>();
    b->init(this);
    set_brain(std::move(b));
    set_controller(std::make_unique<timed_controller>(this));
    return true;
  }
  bool set_state_after_reset(bool) override { return true; }
  bool next_stage(bool, bool) override { return true; }
  bool refresh_sound() override { return true; }
  const char* TAG() const override { return "timed_scene"; }
  timed_brain& timed() const { return *static_cast<timed_brain*>(brain()); }
  int fails() const { return static_cast<timed_controller*>(controller())->fails; }
};
class exit_hud : public ns_scene_dungeon::hud_dungeon {
 public:
  const char* TAG() const override { return "exit_hud"; }
};

class timed_dungeon : public core_fixture {
 protected:
  void SetUp() override {
    core_fixture::SetUp();
    game_event_mgr::instance().event_battle_time_refresh.add(this, [this](float in_left) { told_.push_back(in_left); });
    scene_ = rt_->create_object("timed_scene")->add_component<timed_scene>();
    for (int i = 0; i < 200 && !scene_->did_start_up(); ++i) step();
  }
  void TearDown() override {
    game_event_mgr::instance().event_battle_time_refresh.remove(this);
    core_fixture::TearDown();
  }
  timed_scene* scene_ = nullptr;
  std::vector<float> told_;
};

TEST_F(timed_dungeon, the_clock_runs_in_battle_only_gives_time_back_and_fails_the_battle_at_its_limit) {
  ASSERT_TRUE(scene_->did_start_up());
  EXPECT_EQ(scene_->total_time(), 10.0f);
  // Outside the battle the clock stands and nothing is told.
  steps(16);
  EXPECT_EQ(scene_->current_time(), 0.0f);
  EXPECT_TRUE(told_.empty());
  EXPECT_FALSE(scene_->sub_time(1.0f));
  // A second of battle: the HUD hears the time left every frame.
  scene_->timed().battle = true;
  steps(32);
  EXPECT_EQ(scene_->current_time(), 1.0f);
  ASSERT_EQ(told_.size(), 32u);
  EXPECT_EQ(told_.back(), 9.0f);
  EXPECT_FALSE(scene_->is_time_end());
  // Time given back, never below none used.
  EXPECT_TRUE(scene_->sub_time(0.5f));
  EXPECT_EQ(told_.back(), 9.5f);
  EXPECT_FALSE(scene_->sub_time(0.0f));
  EXPECT_TRUE(scene_->sub_time(5.0f));
  EXPECT_EQ(scene_->current_time(), 0.0f);
  EXPECT_EQ(scene_->remain_time(), 10.0f);
  // At the limit the battle fails.
  steps(319);
  EXPECT_EQ(scene_->fails(), 0);
  step();
  EXPECT_EQ(scene_->fails(), 1);
  EXPECT_TRUE(scene_->is_time_end());
  EXPECT_EQ(told_.back(), 0.0f);
  // A reset starts the clock again; a result keeps the popups.
  EXPECT_TRUE(scene_->reset(false));
  EXPECT_EQ(scene_->current_time(), 0.0f);
  EXPECT_FALSE(scene_->is_time_end());
  EXPECT_FALSE(scene_->hide_popup_when_result());
}

TEST_F(timed_dungeon, the_hud_exit_button_is_the_back_key) {
  int back = 0;
  game_event_mgr::instance().event_touch_back_btn.add(this, [&] { ++back; });
  auto* hud = rt_->create_object("hud")->add_component<exit_hud>();
  EXPECT_TRUE(hud->set_battle_start());
  EXPECT_TRUE(hud->set_battle_time(3.0f));
  hud->onExitClick();
  EXPECT_EQ(back, 1);
  game_info_mgr::instance().set_is_btn_click_enable(false);
  steps(32);
  hud->onExitClick();
  EXPECT_EQ(back, 1);
  game_event_mgr::instance().event_touch_back_btn.remove(this);
}

class test_scene : public core_fixture {};

TEST_F(test_scene, counts_answers_from_minus_one_and_keeps_the_repeat_flag) {
  engine::game_object* o = rt_->create_object("scene_test");
  auto* s = o->add_component<ns_scene_test::scene_test>();
  EXPECT_EQ(s->packet_recieve_count, -1);
  s->onGetPacketAns({});
  EXPECT_EQ(s->packet_recieve_count, 0);
  s->onGetPacket3Ans({"ok", "2"});
  EXPECT_EQ(s->packet_recieve_count, 1);
  s->onAgainClick();
  EXPECT_TRUE(s->is_again);
  s->onStopClick();
  EXPECT_FALSE(s->is_again);
}

}  // namespace
