// The keyed dungeon's managers and the developer's test scene: the events
// are raised only with a listener and sound arguments, and the test scene
// counts the answers it is handed from -1.
#include <gtest/gtest.h>

#include "game/scenes/core/scene_test.h"
#include "game/scenes/maze/dungeon_connect.h"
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
