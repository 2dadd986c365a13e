// Trainer levels over a small level table written here, and the trainer
// record's round trips through the file form and the server text.
#include <gtest/gtest.h>

#include "engine/core/resources.h"
#include "game/collection/trainer/trainer_data.h"
#include "game/collection/trainer/trainer_info.h"
#include "game/collection/trainer/trainer_mgr.h"

namespace {

using ns_trainer::trainer_info_mgr_my;

// Each test starts from a three-row level table, where levels 1, 2 and 3 begin at experience 0,
// 100 and 250, and reads it through the level helper, the trainer manager and the player's own
// record. The table and the record are process-wide singletons, so load() disposes the table
// before it parses new rows, and TearDown clears both to keep one test's rows and experience out
// of the next. A test that needs other rows calls load() again in its body.
struct trainer_levels : ::testing::Test {
  void load(const char* in_rows) {
    ns_trainer::local_data_lv::instance().dispose();
    const engine::text_asset asset(in_rows);
    // A fatal assertion leaves only this function. When SetUp called it, a failure keeps the test
    // body from running; when a body called it, the failure is recorded and the body goes on.
    ASSERT_TRUE(ns_trainer::local_data_lv::instance().load_data(&asset));
  }
  void SetUp() override { load(R"({"infos": [{"l": 1, "e": 0}, {"l": 2, "e": 100}, {"l": 3, "e": 250}]})"); }
  void TearDown() override {
    ns_trainer::local_data_lv::instance().dispose();
    trainer_info_mgr_my::instance().init();
  }
};

TEST_F(trainer_levels, level_by_experience_and_the_top_level) {
  struct row {
    int exp, lv, start, next;
  };
  const row rows[] = {
      {0, 1, 0, 100}, {99, 1, 0, 100}, {100, 2, 100, 250}, {250, 3, 250, 0},
      // Past the last row the trainer stays at the top level.
      {251, 3, 250, 0}, {100000, 3, 250, 0},
  };
  const ns_trainer::util_lv u;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.exp);
    auto d = u.make_level_data(r.exp);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->lv(), r.lv);
    EXPECT_EQ(d->start_exp(), r.start);
    EXPECT_EQ(d->next_exp(), r.next);
    EXPECT_EQ(u.get_lv(r.exp), r.lv);
  }
  // Level 0 stands for "no level", which cannot be confused with the table's own levels 1 to 3.
  EXPECT_FALSE(u.make_level_data(-1));
  EXPECT_EQ(u.get_lv(-1), 0);
  EXPECT_EQ(u.get_exp_need(2), 100);
  EXPECT_EQ(u.get_exp_need(0), 0);
  EXPECT_EQ(u.get_exp_need(9), 0);
  EXPECT_EQ(u.lv_max(), 3);
  EXPECT_EQ(ns_trainer::trainer_mgr::instance().get_lv(300), 3);
  EXPECT_EQ(ns_trainer::trainer_mgr::get_icon_name(1), "profile_trainer_1");
  EXPECT_EQ(ns_trainer::trainer_mgr::get_icon_name(-1), "");

  auto& store = trainer_info_mgr_my::instance();
  store.init();
  // init() leaves the index at -1, so a trainer must be set before is_valid() can hold.
  store.item()->set_index(ns_trainer::trainer_enum::INDEX_CUSTOM_FEMAIL);
  store.item()->set_exp(5000);
  EXPECT_EQ(store.lv(), 3);
  EXPECT_TRUE(store.is_valid());
  EXPECT_TRUE(store.item()->is_lv_max());
}

TEST_F(trainer_levels, below_the_first_row_there_is_no_level) {
  load(R"({"infos": [{"l": 1, "e": 10}, {"l": 2, "e": 20}]})");
  auto& store = trainer_info_mgr_my::instance();
  store.init();
  // Each half breaks one condition: first a chosen trainer with experience 5, below the first
  // row's 10, then experience 10, enough for level 1, with no trainer.
  store.item()->set_index(0);
  store.item()->set_exp(5);
  EXPECT_EQ(store.lv(), 0);
  EXPECT_FALSE(store.is_valid());
  store.item()->set_index(-1);
  store.item()->set_exp(10);
  EXPECT_FALSE(store.is_valid());  // no trainer chosen
}

TEST_F(trainer_levels, record_round_trips) {
  auto& store = trainer_info_mgr_my::instance();
  store.init();
  store.item()->set_index(1);
  store.item()->set_exp(120);
  const auto bytes = store.save_to_data();
  ASSERT_TRUE(bytes);
  const std::string text = store.save_to_str();

  // Clearing the record first proves that the values below come from the bytes and not from the
  // setters above.
  store.init();
  EXPECT_EQ(store.index(), -1);
  ASSERT_TRUE(store.load_from_data(*bytes, false));
  EXPECT_EQ(store.index(), 1);
  EXPECT_EQ(store.exp(), 120);

  store.init();
  ASSERT_TRUE(store.load_from_str(text, true));
  EXPECT_EQ(store.index(), 1);
  EXPECT_EQ(store.lv(), 2);

  // Three ways to fail: no text, an array where an object belongs, and a string where the index
  // needs a number.
  EXPECT_FALSE(store.load_from_str("", false));
  EXPECT_FALSE(store.load_from_str("[1]", false));
  EXPECT_FALSE(store.load_from_str(R"({"index": "a"})", false));
  EXPECT_EQ(store.exp(), 120);  // a failed load keeps the record
  EXPECT_EQ(ns_trainer::trainer_info_mgr::get_info_mgr(ns_team::team_enum::team_type::NONE), nullptr);
  EXPECT_EQ(ns_trainer::trainer_info_mgr_enemy::instance().index(), -1);
}

}  // namespace
