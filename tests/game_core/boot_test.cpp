// Start-up: the persistent objects exist once, survive scene loads and drive
// the game frame by frame.
#include "core_fixture.h"

#include "game/core/delay_timer/delay_timer.h"
#include "game/core/time_updater.h"
#include "game/core/timer/timer.h"
#include "game/net_save/record/record_info_mgr.h"
#include "game/net_save/save_data/save_data_mgr.h"
#include "game/scenes/scene/scene_mgr.h"

namespace {

class boot_fixture : public core_fixture {};

TEST_F(boot_fixture, start_up_objects_exist_once_and_survive_a_scene_load) {
  const std::size_t objects = rt_->object_count();
  ns_core::boot(*rt_);
  EXPECT_EQ(rt_->object_count(), objects);
  ASSERT_NE(time_updater::instance(), nullptr);
  ASSERT_NE(ns_timer::timer::instance(), nullptr);
  ASSERT_NE(ns_delay_timer::delay_timer::instance(), nullptr);
  ASSERT_NE(ns_save_data::save_data_mgr::instance(), nullptr);
  ASSERT_NE(ns_scene::scene_mgr::instance(), nullptr);
  EXPECT_NE(rt_->find_with_tag("contents_forever"), nullptr);

  rt_->register_scene("next", [](engine::runtime&) {});
  rt_->load_scene_now("next");
  step();
  EXPECT_NE(time_updater::instance(), nullptr);
  EXPECT_NE(ns_timer::timer::instance(), nullptr);
  EXPECT_EQ(rt_->object_count(), objects);
}

TEST_F(boot_fixture, play_time_counts_real_seconds_until_an_error) {
  auto& record = ns_record::record_info_mgr::instance();
  const int start = record.play_time();
  game_info_mgr::instance().set_is_pause(true);  // real time runs on while paused
  steps(64);                                     // 2 s
  EXPECT_EQ(record.play_time(), start + 2);
  game_info_mgr::instance().set_is_error(true);
  steps(64);
  EXPECT_EQ(record.play_time(), start + 2);
}

}  // namespace
