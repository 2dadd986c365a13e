// The capture capsule: one current capsule made from its template under the
// battle contents, its deferred disposal, the events its animation ends
// raise, its arc to the target, and the count with its bounds.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/motion/tween.h"
#include "game/battle/battle_mgr.h"
#include "game/battle/capsule/capsule.h"
#include "game/battle/capsule/capsule_info_mgr.h"
#include "game/battle/capsule/capsule_mgr.h"
#include "game/core/game_info_mgr.h"
#include "game/core/random/random_source.h"
#include "game/startup/startup.h"
#include "tests/game_battle/contents_field.h"

namespace {

using ns_capsule::capsule;
using ns_capsule::capsule_mgr;

// Takes the capture capsule through its life: made, replaced, animated, thrown and disposed.
// capsule_mgr holds one current capsule, and most tests drive that one while stepping frames of
// 1/32 s. SetUp boots first and then opens the contents, because a capsule is made under that
// object. The manager and its events outlive each test, so TearDown disposes the capsule and
// clears the events while the runtime still exists.
struct capsule_field : cm_test::contents_field {
  void SetUp() override {
    boot(0);
    game_random::seed(99);
    open_contents();
  }
  void TearDown() override {
    auto& mgr = capsule_mgr::instance();
    mgr.dispose_current_capsule(true);
    // The handlers capture local variables of the tests by reference, and those are gone by now; a
    // handler left in place would write to them on the next event.
    mgr.event_refresh.clear();
    mgr.event_capsule_closed.clear();
    mgr.event_ani_end_capture.clear();
    contents_field::TearDown();
  }
};

TEST_F(capsule_field, every_step_of_a_capture_gets_the_same_capsule_until_another_index_replaces_it) {
  auto& mgr = capsule_mgr::instance();
  capsule* first = mgr.make_capsule();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->index(), 0);
  EXPECT_EQ(first->owner().name(), "capsule_0");
  EXPECT_EQ(first->owner().parent(), contents);
  EXPECT_EQ(mgr.make_capsule(), first);
  EXPECT_EQ(mgr.current_capsule(), first);
  ASSERT_TRUE(first->model() && first->model()->is_bound()) << "the capsule rig is baked with the assets";

  // The handle is taken while the capsule still lives. After the replacement the raw pointer may
  // only be compared, but the handle can be asked whether its object is gone.
  const engine::ref<capsule> old(first);
  capsule* second = mgr.make_capsule(1, true);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_FALSE(old) << "the old capsule goes at once";
  EXPECT_EQ(mgr.current_capsule(), second);

  // Without taking the place of the current one, a new capsule is left alone.
  capsule* loose = mgr.make_capsule(2, false);
  ASSERT_NE(loose, nullptr);
  EXPECT_EQ(mgr.current_capsule(), second);
  // The manager does not know this capsule, so disposing the current one would not remove it;
  // whoever makes it destroys it.
  rt->destroy_immediate(&loose->owner());

  // A refused index must leave the current capsule alone, so the index has to be judged before
  // anything is disposed.
  EXPECT_EQ(mgr.make_capsule(-1, true), nullptr);
  EXPECT_EQ(mgr.current_capsule(), second);
}

TEST_F(capsule_field, a_deferred_disposal_destroys_once_a_frame_later) {
  auto& mgr = capsule_mgr::instance();
  // With no current capsule there is nothing to schedule, and the call returns false.
  EXPECT_FALSE(mgr.dispose_current_capsule(false));
  const engine::ref<capsule> c(mgr.make_capsule());
  ASSERT_TRUE(c);
  EXPECT_TRUE(mgr.dispose_current_capsule(false));
  EXPECT_TRUE(mgr.dispose_current_capsule(false));  // restarts the wait
  EXPECT_TRUE(c);
  frames(2);
  EXPECT_FALSE(c);
  EXPECT_EQ(mgr.current_capsule(), nullptr);
  EXPECT_FALSE(mgr.dispose_current_capsule(true));

  // A direct disposal cancels a pending one: the next capsule survives it.
  ASSERT_TRUE(mgr.make_capsule());
  EXPECT_TRUE(mgr.dispose_current_capsule(false));
  EXPECT_TRUE(mgr.dispose_current_capsule(true));
  const engine::ref<capsule> next(mgr.make_capsule());
  // Three frames are more than the two in which the deferred disposal took effect above, so a wait
  // that was still pending would have destroyed the new capsule by now.
  frames(3);
  EXPECT_TRUE(next);
  EXPECT_EQ(mgr.current_capsule(), next.get());
}

TEST_F(capsule_field, animation_ends_raise_closed_and_capture_end_and_the_disappearance_hides) {
  auto& mgr = capsule_mgr::instance();
  std::vector<std::string> log;
  mgr.event_capsule_closed.add(this, std::function<void()>([&] { log.push_back("closed"); }));
  mgr.event_ani_end_capture.add(this, std::function<void(bool)>([&](bool ok) { log.push_back(ok ? "held" : "broke"); }));
  capsule* c = mgr.make_capsule();
  ASSERT_NE(c, nullptr);
  // One frame lets the idle animation start before its name is read.
  frames(1);
  EXPECT_EQ(c->current_ani_name(), capsule::ANI_NAME_CLOSE_IDLE);

  ASSERT_TRUE(c->ani_close_to_open());
  seconds(0.6);
  EXPECT_TRUE(log.empty()) << "opening raises nothing";
  ASSERT_TRUE(c->ani_open_to_close());
  seconds(0.6);
  ASSERT_TRUE(c->ani_capture_fail());
  // The events come at the end of an animation, so each wait has to outlast its clip. seconds()
  // rounds to whole frames: 1.7 s is 54.4 frames, stepped as 54.
  seconds(1.7);
  ASSERT_TRUE(c->ani_capture_succ());
  seconds(2.2);
  // One entry each for the closing, the failed capture and the successful one, in the order they
  // were played.
  EXPECT_EQ(log, (std::vector<std::string>{"closed", "broke", "held"}));

  ASSERT_TRUE(c->ani_close_disappear());
  seconds(0.6);
  EXPECT_FALSE(c->owner().active_self());
  EXPECT_EQ(mgr.current_capsule(), c) << "hidden, not disposed";
  c->show();
  EXPECT_TRUE(c->owner().active_self());
}

TEST_F(capsule_field, the_capsule_flies_an_arc_six_units_above_the_straight_line) {
  capsule* c = capsule_mgr::instance().make_capsule();
  ASSERT_NE(c, nullptr);
  const engine::vec3 from{-5.0f, -3.0f, 0.0f};
  const engine::vec3 to{1.0f, -1.0f, 0.0f};
  ASSERT_TRUE(c->do_move(from, to, 1.0f));
  // The capsule stands at the start as soon as do_move returns, before any frame has been stepped.
  EXPECT_FLOAT_EQ(c->position().x, from.x);
  float top = -100.0f;
  // 40 frames are 1.25 s, longer than the flight of 1 s, so the capsule has come to rest when its
  // end position is checked.
  for (int i = 0; i < 40; ++i) {
    frames(1);
    top = std::max(top, c->position().y);
  }
  EXPECT_NEAR(c->position().x, to.x, 1e-4f);
  EXPECT_NEAR(c->position().y, to.y, 1e-4f);
  // The midpoint of the line has y = (-3 + -1) / 2 = -2, and raised by 6 it is 4. The height is
  // only sampled once a frame, so the highest sample may miss the peak by a little.
  EXPECT_NEAR(top, -2.0f + 6.0f, 0.35f) << "the path passes the raised midpoint";
  EXPECT_FLOAT_EQ(c->position_center().y, c->position().y + 1.0f);

  // A new flight replaces the running one.
  ASSERT_TRUE(c->do_move(to, from, 0.5f));
  ASSERT_TRUE(c->do_move(from, to, 0.5f));
  // Two flights working on one object would pull it both ways, so only the last one may remain.
  EXPECT_EQ(engine::tween_manager::current().tweens_of(&c->owner()).size(), 1u);
}

TEST_F(capsule_field, the_count_stops_at_zero_and_every_change_raises_refresh_once) {
  auto& caps = ns_capsule::capsule_info_mgr::instance();
  int refreshes = 0;
  capsule_mgr::instance().event_refresh.add(this, std::function<void()>([&] { ++refreshes; }));
  caps.set_count(1);
  EXPECT_EQ(refreshes, 1);
  // The save data takes the count straight from the same source, so a change shows there without a
  // separate save step.
  EXPECT_EQ(game_info_mgr::instance().make_save_data().capsule_count, 1);
  EXPECT_TRUE(caps.use_capsule());
  EXPECT_EQ(caps.count(), 0);
  EXPECT_EQ(refreshes, 2);
  EXPECT_FALSE(caps.use_capsule());
  EXPECT_EQ(caps.count(), 0);
  EXPECT_EQ(refreshes, 2) << "a refused use changes nothing";
  EXPECT_TRUE(caps.reset());
  EXPECT_EQ(caps.count(), ns_capsule::capsule_enum::COUNT_DEFAULT);
  EXPECT_EQ(game_info_mgr::instance().make_save_data().capsule_count, 7);
}

TEST_F(capsule_field, the_battle_finds_its_scene_transforms_by_tag) {
  auto& mgr = ns_battle::battle_mgr::instance();
  EXPECT_EQ(mgr.transform_contents(), contents);
  EXPECT_EQ(mgr.transform_root(), nullptr);
  // Without a root object the height falls back to 0 instead of failing.
  EXPECT_FLOAT_EQ(mgr.calc_root_pos_y(), 0.0f);
  engine::game_object* holder = rt->create_object("holder");
  holder->transform().set_position({0.0f, 1.0f, 0.0f});
  engine::game_object* root = rt->create_object("root", holder);
  root->set_tag("root");
  root->transform().set_local_position({0.0f, 2.5f, 0.0f});
  engine::game_object* mine = rt->create_object("team_my");
  mine->set_tag("team_my");
  frames(1);
  // Objects tagged after the last refresh are unknown to the battle until it looks again.
  ASSERT_TRUE(mgr.refresh_transform());
  EXPECT_EQ(mgr.game_obj_root(), root);
  EXPECT_FLOAT_EQ(mgr.root_y(), 2.5f);
  // root_y is the root's local height, 2.5, while calc_root_pos_y gives its world height: 1 from
  // the holder plus 2.5 makes 3.5.
  EXPECT_FLOAT_EQ(mgr.calc_root_pos_y(), 3.5f);
  EXPECT_EQ(mgr.transform_team_my(), mine);
  EXPECT_EQ(mgr.transform_team_enemy(), nullptr);
  // A destroyed object reads as none.
  rt->destroy_immediate(mine);
  EXPECT_EQ(mgr.transform_team_my(), nullptr);
  ASSERT_TRUE(mgr.reset_transform());
  EXPECT_EQ(mgr.transform_contents(), nullptr);
  EXPECT_EQ(mgr.game_obj_root(), nullptr);
}

}  // namespace
