// The creature figure of the capture sequence and the summon circle of the
// pet change, played on their baked rigs frame by frame.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/core/runtime.h"
#include "game/battle/battle_mgr.h"
#include "game/battle/ghost_figure/ghost_figure.h"
#include "game/battle/skill_obj/skill_obj_template.h"
#include "game/battle/summon_circle/summon_circle.h"
#include "game/core/game_info_mgr.h"
#include "game/startup/startup.h"
#include "game/units/pet/pet_mgr.h"
#include "tests/game_battle/contents_field.h"

namespace {

using ns_ghost_figure::ghost_figure;
using ns_ghost_figure::ghost_figure_mgr;
using ns_summon_circle::summon_circle;

// The manager is a singleton, so a figure left current would reach the next test, while the first
// test expects to start with nothing to dispose. TearDown disposes it at once, before the base
// fixture's own TearDown runs.
struct figure_field : cm_test::contents_field {
  void SetUp() override {
    boot(32);
    open_contents();
  }
  void TearDown() override {
    ghost_figure_mgr::instance().dispose_current_ghost_figure(true);
    contents_field::TearDown();
  }
};

TEST_F(figure_field, one_current_figure_is_made_reused_and_disposed_a_frame_later) {
  auto& mgr = ghost_figure_mgr::instance();
  EXPECT_FALSE(mgr.dispose_current_ghost_figure(false)) << "nothing to dispose";
  ghost_figure* f = mgr.make_ghost_figure();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->owner().name(), "ghost_figure_0");
  EXPECT_EQ(f->owner().parent(), contents);
  EXPECT_EQ(mgr.make_ghost_figure(), f) << "the same kind is reused";
  ASSERT_TRUE(f->model() && f->model()->is_bound()) << "the figure rig is baked with the assets";
  frames(1);
  EXPECT_EQ(f->current_ani_name(), ghost_figure::ANI_NAME_IDLE);
  EXPECT_EQ(mgr.make_ghost_figure(-1, true), nullptr);

  // The reference does not keep the figure alive: it turns false once the figure is gone, which is
  // how the test sees the disposal. After frames(2) the raw pointer f must not be used any more.
  const engine::ref<ghost_figure> held(f);
  EXPECT_TRUE(mgr.dispose_current_ghost_figure(false));
  frames(0);
  EXPECT_TRUE(mgr.dispose_current_ghost_figure(false));  // restarts the wait
  EXPECT_TRUE(held);
  frames(2);
  EXPECT_FALSE(held);
  EXPECT_EQ(mgr.current_ghost_figure(), nullptr);

  // A direct disposal drops a waiting one, so the next figure survives it.
  ASSERT_TRUE(mgr.make_ghost_figure());
  EXPECT_TRUE(mgr.dispose_current_ghost_figure(false));
  EXPECT_TRUE(mgr.dispose_current_ghost_figure(true));
  const engine::ref<ghost_figure> next(mgr.make_ghost_figure());
  // Three frames outlast the wait seen above, which was over within two, so a disposal still
  // pending would have taken the new figure with it.
  frames(3);
  EXPECT_TRUE(next);
}

TEST_F(figure_field, a_figure_flies_into_the_capsule_turned_along_its_way) {
  auto& mgr = ghost_figure_mgr::instance();
  ghost_figure* f = mgr.make_ghost_figure();
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(mgr.do_move(nullptr, {}, {1, 1, 0}, 0.8f));
  ASSERT_TRUE(mgr.do_move(f, {0, 0, 0}, {0, 3, 0}, 0.8f));
  EXPECT_NEAR(f->owner().transform().rotation(), 90.0f, 0.001f) << "straight up";
  EXPECT_EQ(f->current_ani_name(), ghost_figure::ANI_NAME_MOVE);
  seconds(0.2);
  const float early = f->position().y;
  seconds(0.2);
  const float mid = f->position().y;
  // The move starts at y 0, so early is also the distance of the first 0.2 s; the next 0.2 s must
  // cover more than that.
  EXPECT_GT(mid - early, early) << "slow start, fast middle";
  // 0.2 + 0.2 + 0.5 s makes 0.9 s, past the 0.8 s of the move, so the figure must stand at its
  // target.
  seconds(0.5);
  EXPECT_NEAR(f->position().y, 3.0f, 1e-4f);
  // Start and end are equal, so there is no direction to take an angle from; the 90 degrees of the
  // last move must not remain.
  ASSERT_TRUE(mgr.do_move(f, {2, 2, 0}, {2, 2, 0}, 0.5f));
  EXPECT_EQ(f->owner().transform().rotation(), 0.0f) << "no way to go, no turn";
  EXPECT_TRUE(f->ani_disappear());
}

TEST_F(figure_field, the_summon_circle_shows_the_creature_on_its_event_and_hides_when_done) {
  summon_circle* c = ns_summon_circle::make_summon_circle(*rt, contents);
  ASSERT_NE(c, nullptr);
  EXPECT_FALSE(c->owner().active_self()) << "hidden until used";
  int appear = 0;
  auto& pets = ns_unit::pet::pet_mgr::instance();
  // The callback holds a reference to the local appear and the event belongs to a singleton that
  // outlives the test, hence the leave with this key at the end.
  const int key = pets.event_change_ani_appear.join([&] { ++appear; });

  c->set_position({1.0f, 3.0f, 0.0f});
  c->show();
  ASSERT_TRUE(c->model() && c->model()->is_bound()) << "the circle rig is baked with the assets";
  ASSERT_TRUE(c->ani_normal());
  // The two waits, 0.4 s and then 0.6 s in total, bracket the event at 0.5 s.
  seconds(0.4);
  EXPECT_EQ(appear, 0);
  seconds(0.2);
  EXPECT_EQ(appear, 1) << "unit_show comes half a second in";
  EXPECT_TRUE(c->owner().active_self());
  seconds(1.0);
  EXPECT_FALSE(c->owner().active_self()) << "it hides when the animation ends";
  EXPECT_EQ(appear, 1);

  // Other events and other animations' ends change nothing; a hidden circle
  // ignores both.
  c->show();
  c->onAniEvent("attack", 0);
  c->onAniComplete("idle", false);
  EXPECT_EQ(appear, 1);
  EXPECT_TRUE(c->owner().active_self());
  c->hide();
  c->onAniEvent(summon_circle::EVENT_NAME_UNIT_SHOW, 0);
  EXPECT_EQ(appear, 1);
  pets.event_change_ani_appear.leave(key);
}

}  // namespace
