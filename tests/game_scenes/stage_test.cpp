// The stage mode's position and rules: clears up to the region's end, the
// region records and their random pets, the texts and the background.
#include <gtest/gtest.h>

#include "game/scenes/stage/stage_mgr.h"
#include "game/core/boot.h"
#include "tests/game_core/core_fixture.h"

namespace {

using ns_stage::stage_info_mgr;
using ns_stage::stage_mgr;

// Stage position and region records live in singletons shared by the tests, so each test loads the
// tables and then calls init() again before it starts.
class stage_test : public core_fixture {
 protected:
  void SetUp() override {
    core_fixture::SetUp();
    ns_core::load_local_tables(*rt_);
    stage_info_mgr::instance().init();
  }
};

TEST_F(stage_test, clears_move_on_until_the_region_is_cleared) {
  auto& r = stage_info_mgr::instance();
  int refreshed = 0;
  const int key = 0;
  // The address of key identifies the listener, so remove() needs the same pointer. The lambda
  // holds refreshed by reference and must be removed before the test returns.
  stage_mgr::instance().event_stage_refresh.add(&key, [&] { ++refreshed; });
  r.set_current_stage(10);
  EXPECT_TRUE(r.is_current_boss_battle());
  EXPECT_TRUE(stage_mgr::instance().set_clear());
  EXPECT_EQ(r.current_stage(), 11);
  // Stage 10 is the boss; 11, one past it, marks the region as cleared, so a further clear is
  // refused.
  EXPECT_TRUE(r.is_current_region_clear());
  EXPECT_FALSE(stage_mgr::instance().set_clear());
  EXPECT_EQ(r.current_stage(), 11);
  EXPECT_EQ(refreshed, 2);
  // 0 and -1 lie below the first stage and 11 is already current, so the count stays at 2.
  for (int v : {0, -1, 11}) r.set_current_stage(v);
  EXPECT_EQ(refreshed, 2);
  stage_mgr::instance().event_stage_refresh.remove(&key);
  EXPECT_EQ(stage_mgr::get_stage_type(9), ns_stage::stage_enum::stage_type::NORMAL);
  EXPECT_EQ(stage_mgr::get_stage_type(10), ns_stage::stage_enum::stage_type::BOSS);
}

TEST_F(stage_test, a_region_record_is_made_once_with_at_most_three_random_pets) {
  auto& r = stage_info_mgr::instance();
  auto first = r.add_item(0);
  ASSERT_TRUE(first);
  ASSERT_EQ(first->pet_random_list().size(), 3u);
  for (const auto& p : first->pet_random_list()) {
    EXPECT_EQ(p.pet_index(), 0);
    EXPECT_EQ(p.lv(), 1);
  }
  // Emptied on purpose: a second add_item(0) that drew again would refill the list.
  first->reset_pet_random();
  EXPECT_EQ(r.add_item(0), first);
  EXPECT_TRUE(first->pet_random_list().empty());  // not drawn again
  EXPECT_EQ(r.add_item(-1), nullptr);
  // The same pet may repeat; only the fourth entry is refused.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(first->add_pet_random(2, 1));
  EXPECT_FALSE(first->add_pet_random(2, 1));
  // add_item(1) makes the record that get_item(1) reads next, so it comes first.
  EXPECT_FALSE(r.add_item(1)->add_pet_random(-1, 1));
  EXPECT_FALSE(r.get_item(1)->add_pet_random(1, 0));
}

TEST_F(stage_test, texts_and_backgrounds_of_regions) {
  auto& m = stage_mgr::instance();
  EXPECT_EQ(m.str_region(-1), "");
  EXPECT_EQ(m.str_region_stage(1, 0), "");
  EXPECT_EQ(m.str_region_stage(0, 3), m.str_region(0) + "-3");
  // Without this, an empty region name would still pass the comparison above.
  EXPECT_FALSE(m.str_region(0).empty());
  EXPECT_EQ(m.find_bg_index(5), 0);
  EXPECT_EQ(m.find_bg_index(-1), -1);
}

}  // namespace
