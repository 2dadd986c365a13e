// Daily and repeat missions and achievements: progress, the claimable test,
// single and all-at-once takes, and what the player is told when a take
// cannot be given.
#include "economy_fixture.h"

#include "engine/core/resources.h"
#include "game/core/game_info_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/network/game_connect_mgr.h"
#include "game/economy/mission/achievement/achievement.h"
#include "game/economy/mission/daily/mission_daily.h"
#include "game/economy/mission/repeat/mission_repeat.h"

namespace {

// Nothing is loaded here: each test loads the tables it needs and empties the store it uses, since
// both are singletons that keep what an earlier test left.
struct mission_fixture : economy_fixture {
  static void load(local_json_data::local_data_base& in_table, const char* in_rows) {
    const engine::text_asset asset(in_rows);
    ASSERT_TRUE(in_table.load_data(&asset));
  }
  // Expected toasts are looked up by key, so a change of wording in the language table does not
  // break the tests.
  std::string text(const char* in_key) { return lang_mgr::instance().get_text(in_key); }
  // Closes the notice and runs a frame, so that the next toast_text() cannot pass on an old
  // message.
  void clear_toast() {
    pm().hide(ns_popup::popup_enum::index::NOTICE, false, false);
    step();
  }
};

namespace daily = ns_mission::daily;
using D = daily::index_t;

// Nine daily missions of 10 gold each (the first needs 10, the others 1);
// the seventh pays equipment.
const char* DAILY_ROWS = R"({"infos": [
{"i": 0, "n": "M", "c_c": 10, "r_t": 0, "r_i": 0, "r_v": 10},
{"i": 1, "c_c": 1, "r_t": 0, "r_i": 0, "r_v": 10}, {"i": 2, "c_c": 1, "r_t": 0, "r_i": 0, "r_v": 10},
{"i": 3, "c_c": 1, "r_t": 0, "r_i": 0, "r_v": 10}, {"i": 4, "c_c": 1, "r_t": 0, "r_i": 0, "r_v": 10},
{"i": 5, "c_c": 1, "r_t": 0, "r_i": 0, "r_v": 10}, {"i": 6, "c_c": 1, "r_t": 1, "r_i": 0, "r_v": 1},
{"i": 7, "c_c": 1, "r_t": 0, "r_i": 0, "r_v": 10}, {"i": 8, "c_c": 99, "r_t": 0, "r_i": 1, "r_v": 5}
]})";

TEST_F(mission_fixture, a_daily_mission_takes_progress_past_its_goal_once_and_pays_once) {
  auto& store = daily::mission_daily_info_mgr::instance();
  auto& mgr = daily::mission_daily_mgr::instance();
  // Rows left by an earlier test would accept the report below, so the table is emptied first.
  daily::local_data::instance().dispose();
  store.init();
  EXPECT_FALSE(store.add_value(D::LOGIN, 1)) << "no rows";
  // A refused report leaves no record behind.
  EXPECT_EQ(store.get_item(D::LOGIN), nullptr);
  EXPECT_FALSE(mgr.take_reward_all());
  EXPECT_EQ(toast_text(), text("REWARD_TAKE_NONE"));
  clear_toast();

  load(daily::local_data::instance(), DAILY_ROWS);
  // The row itself says 99. Loading replaces that with the number of the other missions, 9 - 1 =
  // 8.
  EXPECT_EQ(mgr.get_data(D::MISSION_DAILY_CLEAR_ALL)->complete_value(), 8) << "the last counts the other eight";
  // 8 of 10 is not complete yet, so the next report of 5 is taken whole and the progress becomes
  // 13 instead of stopping at 10. From then on the mission is complete and further reports are
  // refused.
  ASSERT_TRUE(store.add_value(D::LOGIN, 8));
  ASSERT_TRUE(store.add_value(D::LOGIN, 5));
  EXPECT_EQ(store.get_item(D::LOGIN)->progress_value, 13);
  EXPECT_FALSE(store.add_value(D::LOGIN, 1)) << "complete already";
  ASSERT_TRUE(mgr.take_reward(D::LOGIN));
  EXPECT_EQ(wallet().gold(), 10);
  EXPECT_FALSE(mgr.take_reward(D::LOGIN)) << "once a day";
  EXPECT_EQ(toast_text(), text("ERROR_NONE"));
  clear_toast();

  // Equipment is not given: the mission stays claimable.
  ASSERT_TRUE(store.add_value(D::PVP_PLAY, 1));
  // The take fails before anything is marked as received, so the record can still be claimed
  // afterwards.
  EXPECT_FALSE(mgr.take_reward(D::PVP_PLAY));
  EXPECT_EQ(toast_text(), text("ERROR_NONE"));
  EXPECT_TRUE(mgr.is_take_enable(store.get_item(D::PVP_PLAY).get()));

  // The others, all at once: the eighth paid completes the last in the same pass.
  for (auto m : {D::MONSTER_HUNT, D::PICK, D::DUNGEON_AD_CLEAR, D::DUNGEON_DAY_PLAY, D::DUNGEON_AWAKENING_PLAY,
                 D::AD_WATCH})
    ASSERT_TRUE(store.add_value(m, 1));
  EXPECT_FALSE(store.add_value(D::MONSTER_HUNT, 1)) << "at its goal exactly: complete";
  EXPECT_EQ(store.get_item(D::MONSTER_HUNT)->progress_value, 1);
  // The equipment mission cannot be paid, so it would keep the last mission from ever completing.
  // It is marked as received by hand, and the count of takes is raised by one to match.
  store.get_item(D::PVP_PLAY)->is_receive_reward = true;
  store.set_record_take_count(store.record_take_count() + 1);
  ASSERT_TRUE(store.add_value(D::MISSION_DAILY_CLEAR_ALL, 1));
  // The last mission becomes claimable during this call, once the sixth of the remaining rewards
  // is paid, and is paid by the same call.
  ASSERT_TRUE(mgr.take_reward_all());
  // 10 gold from the login earlier and 6 times 10 from this pass.
  EXPECT_EQ(wallet().gold(), 70);
  EXPECT_EQ(wallet().ruby(), 5) << "the clear-all reward";
  EXPECT_TRUE(store.get_item(D::MISSION_DAILY_CLEAR_ALL)->is_receive_reward);
  // Login, the mission marked by hand and the six paid in this pass make up the eight.
  EXPECT_EQ(store.get_item(D::MISSION_DAILY_CLEAR_ALL)->progress_value, 8);

  // The daily reset empties the day; the count of takes stays.
  const int taken = store.record_take_count();
  // The records of the day are removed, so get_item finds none, while the count of takes is kept
  // apart from them.
  store.reset_items();
  EXPECT_EQ(store.get_item(D::LOGIN), nullptr);
  EXPECT_EQ(store.record_take_count(), taken);
}

TEST_F(mission_fixture, two_refreshes_in_a_frame_arrive_once_with_the_second_index) {
  load(daily::local_data::instance(), DAILY_ROWS);
  auto& mgr = daily::mission_daily_mgr::instance();
  std::vector<D> got;
  // The listener fills a local vector, so it has to be removed before the test ends.
  mgr.event_refresh.add(this, [&got](D in_index) { got.push_back(in_index); });
  // A dispatch does not call the listeners at once. The second one in the same frame replaces the
  // index of the first, so AD_WATCH arrives and PICK does not.
  mgr.dispatch_refresh(D::PICK);
  mgr.dispatch_refresh(D::AD_WATCH);
  step();
  // The extra frame would let a second refresh arrive, if there were one.
  step();
  mgr.event_refresh.remove(this);
  EXPECT_EQ(got, std::vector<D>{D::AD_WATCH});
}

namespace repeat = ns_mission::repeat;
using R = repeat::index_t;

TEST_F(mission_fixture, a_repeat_mission_pays_every_completion_and_keeps_the_remainder) {
  // The first mission pays 7 gold for every 10 units. The second pays equipment, which cannot be
  // given.
  load(repeat::local_data::instance(), R"({"infos": [
{"i": 0, "n": "M", "c_c": 10, "r_t": 0, "r_i": 0, "r_v": 7},
{"i": 1, "c_c": 10, "r_t": 1, "r_i": 0, "r_v": 1}
]})");
  auto& store = repeat::mission_repeat_info_mgr::instance();
  auto& mgr = repeat::mission_repeat_mgr::instance();
  store.init();
  const auto row = mgr.get_data(R::MONSTER_HUNT);
  ASSERT_TRUE(store.add_value(R::MONSTER_HUNT, 9));
  // This is the store's own record, not a snapshot: the level and progress read through it below
  // reflect later reports and takes.
  auto info = store.get_item(R::MONSTER_HUNT, false);
  // 9 of 10 makes no completion, so there is no reward to build and the take is refused.
  EXPECT_EQ(mgr.make_reward_data(row.get(), info.get()), nullptr);
  EXPECT_FALSE(mgr.take_reward(row.get(), info.get()));
  EXPECT_EQ(toast_text(), text("ERROR_NONE"));
  clear_toast();

  // 9 + 16 = 25, which holds two whole completions of 10.
  ASSERT_TRUE(store.add_value(R::MONSTER_HUNT, 16));
  EXPECT_EQ(store.get_complete_count(info.get()), 2);
  ASSERT_TRUE(mgr.take_reward(row.get(), info.get()));
  EXPECT_EQ(wallet().gold(), 14) << "twice the amount";
  // The level starts at 1 and gains one for each of the two completions, and 25 - 20 leaves 5 as
  // progress.
  EXPECT_EQ(info->level, 3);
  EXPECT_EQ(info->progress_value, 5);

  // A reward that cannot be given says so in words of the game.
  ASSERT_TRUE(store.add_value(R::PICK_EQUIPMENT, 10));
  auto pick = store.get_item(R::PICK_EQUIPMENT, false);
  EXPECT_FALSE(mgr.take_reward(mgr.get_data(R::PICK_EQUIPMENT).get(), pick.get()));
  EXPECT_EQ(toast_text(), text("MISSION_TAKE_FAIL"));
  // If the text were missing, both sides of the check before could be empty and it would still
  // pass, so the text itself is checked too.
  EXPECT_NE(text("MISSION_TAKE_FAIL"), "");
  // The failed take has not moved the level, so the completion is not lost.
  EXPECT_EQ(pick->level, 1);
  clear_toast();
  // The equipment mission is still complete but cannot be paid, and the hunt stands at 5 of 10.
  // The pass therefore pays nothing and gives the toast for an empty take.
  EXPECT_FALSE(mgr.take_reward_all());
  EXPECT_EQ(toast_text(), text("REWARD_TAKE_NONE")) << "and only that toast for the pass";
}

namespace ach = ns_achievement;
using A = ach::index_t;

TEST_F(mission_fixture, an_achievement_climbs_its_levels_one_take_at_a_time) {
  load(ach::local_data::instance(), R"({"infos": [{"i": 0, "n": "ACH"}, {"i": 1, "n": "ACH"}]})");
  // The first three rows are the levels of achievement 0. The fourth names achievement 7, which is
  // not loaded, and the fifth gives achievement 1 a reward that cannot be paid.
  load(ach::local_detail_data::instance(), R"({"infos": [
{"i": 0, "b_i": 0, "l": 1, "c_c": 1, "r_t": 0, "r_i": 0, "r_v": 1},
{"i": 1, "b_i": 0, "l": 2, "c_c": 5, "r_t": 0, "r_i": 0, "r_v": 2},
{"i": 2, "b_i": 0, "l": 3, "c_c": 10, "r_t": 0, "r_i": 0, "r_v": 4},
{"i": 3, "b_i": 7, "l": 1, "c_c": 1, "r_t": 0, "r_i": 0, "r_v": 1},
{"i": 4, "b_i": 1, "l": 1, "c_c": 1, "r_t": 17, "r_i": 0, "r_v": 1}
]})");
  auto& store = ach::achievement_info_mgr::instance();
  auto& mgr = ach::achievement_mgr::instance();
  store.init();
  const auto row = mgr.get_data(A::TEAM_LV);
  ASSERT_EQ(row->detail_list().size(), 3u) << "the level of no loaded achievement is dropped";
  // The text has to be in the language table before reset_str runs, because the descriptions are
  // built from it there.
  lang_mgr::instance().add_item("ACH", "Reach {0}", false);
  ach::local_data::instance().reset_str();
  // Level 2 has a goal of 5, which fills the {0}.
  EXPECT_EQ(mgr.str_desc(row.get(), 2), "Reach 5");
  // There is no level 4, so there is nothing to describe.
  EXPECT_EQ(mgr.str_desc(row.get(), 4), "");

  // set_value reports a total, not an increase. 7 passes the goals of levels 1 and 2, which are 1
  // and 5, but not the 10 of level 3.
  ASSERT_TRUE(store.set_value(A::TEAM_LV, 7));
  EXPECT_FALSE(store.set_value(A::TEAM_LV, 4)) << "the total never falls";
  EXPECT_FALSE(store.set_value(A::TEAM_LV, 7)) << "the same total is no rise";
  auto info = store.get_item(A::TEAM_LV, false);
  ASSERT_TRUE(mgr.take_reward(row.get(), info.get()));
  ASSERT_TRUE(mgr.take_reward(row.get(), info.get()));
  EXPECT_EQ(info->level, 3);
  // The record stands at level 3 with 7 of 10.
  EXPECT_FALSE(mgr.is_take_enable(row.get(), info.get()));
  EXPECT_FALSE(info->did_complete()) << "at the last level, its reward still to take";
  ASSERT_TRUE(store.add_value(A::TEAM_LV, 2));
  // The two takes did not use up any progress: 7 + 2 = 9, one short of the last goal. This differs
  // from repeat missions, where a take subtracts what it pays for.
  EXPECT_EQ(info->progress_value, 9);
  ASSERT_TRUE(store.add_value(A::TEAM_LV, 1));
  ASSERT_TRUE(mgr.take_reward(row.get(), info.get()));
  // The three levels paid 1 + 2 + 4 gold.
  EXPECT_EQ(wallet().gold(), 7);
  // An achievement counts as complete once the reward of its last level is taken, not when the
  // last goal is reached.
  EXPECT_TRUE(info->did_complete());
  EXPECT_FALSE(mgr.is_take_enable(row.get(), info.get()));

  // A skin is not given: the player is told in words of the game.
  ASSERT_TRUE(store.add_value(A::HERO_LV, 1));
  auto hero = store.get_item(A::HERO_LV, false);
  EXPECT_FALSE(mgr.take_reward(mgr.get_data(A::HERO_LV).get(), hero.get()));
  EXPECT_EQ(toast_text(), text("ACHIEVEMENT_TAKE_FAIL"));
  EXPECT_NE(text("ACHIEVEMENT_TAKE_FAIL"), "");
  // The refused take leaves the level as it was, so the reward stays claimable.
  EXPECT_EQ(hero->level, 1);

  // A report for an achievement without a row leaves a fresh record.
  EXPECT_FALSE(store.add_value(A::PICK, 3));
  ASSERT_NE(store.get_item(A::PICK, false), nullptr);
  EXPECT_EQ(store.get_item(A::PICK, false)->progress_value, 0);
}

TEST_F(mission_fixture, the_daily_reset_starts_the_day_over_and_counts_the_login) {
  load(daily::local_data::instance(), DAILY_ROWS);
  auto& store = daily::mission_daily_info_mgr::instance();
  auto& mgr = daily::mission_daily_mgr::instance();
  store.init();
  ASSERT_TRUE(store.add_value(D::MONSTER_HUNT, 1));
  ASSERT_TRUE(mgr.take_reward(D::MONSTER_HUNT));
  const int taken = store.record_take_count();
  std::vector<D> heard;
  mgr.event_refresh.add(this, [&heard](D in_index) { heard.push_back(in_index); });
  // These frames let the refresh from the take above arrive. It is then cleared away, so that
  // heard holds what the reset sends and nothing else.
  step(3);
  heard.clear();

  // A reset that is not due only restarts the countdown.
  EXPECT_FALSE(game_connect_mgr::instance().do_process_reset_daily_refresh(1, 3600));
  // Had the day been reset, this record would be gone.
  EXPECT_TRUE(store.get_item(D::MONSTER_HUNT)->is_receive_reward);

  // With 0 as its first argument the reset is due. It empties the store before it counts the
  // login; in the other order the login would be wiped out with the rest.
  ASSERT_TRUE(game_connect_mgr::instance().do_process_reset_daily_refresh(0, 3600));
  EXPECT_EQ(store.get_item(D::MONSTER_HUNT), nullptr) << "yesterday's missions are gone";
  ASSERT_NE(store.get_item(D::LOGIN), nullptr);
  EXPECT_EQ(store.get_item(D::LOGIN)->progress_value, 1) << "logging in is the first of the day";
  EXPECT_EQ(store.record_take_count(), taken) << "the count of all takes is kept";
  // Three frames are enough for a second refresh to show up as well, so the single entry below
  // proves there was just one.
  step(3);
  EXPECT_EQ(heard, std::vector<D>{D::NONE}) << "one refresh for the whole list";
  // The listener holds a reference to a local vector, so it is removed before that goes out of
  // scope.
  mgr.event_refresh.remove(this);
}

}  // namespace
