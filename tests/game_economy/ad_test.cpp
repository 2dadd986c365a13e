// Rewarded ads: the daily limit and the cool-down on the server clock with
// their toasts, what a completed watch grants or mails, mail watches, the
// local countdowns, and an ad network that plays, fails or is closed early.
#include <gtest/gtest.h>

#include <chrono>

#include "game/core/game_mgr.h"
#include "game/core/seam/seam.h"
#include "game/economy/ad/ad_mgr.h"
#include "game/economy/ad/ad_obj_stand_in.h"
#include "game/economy/mission/daily/mission_daily.h"
#include "game/economy/mailbox_questions.h"
#include "game/economy/shop/shop_info_mgr.h"
#include "game/net_save/session/session.h"
#include "shop_fixture.h"

namespace {

using ns_ad::ad_enum;
using ns_ad::ad_watch_mgr;
using index = ad_enum::index;

// The mail box as the ads see it: what was sent and taken.
struct mailbox_stub final : ns_economy::mailbox_questions {
  // The stub is handed over to the seam, so it records into vectors owned by the fixture, where
  // the tests can read them.
  std::vector<std::pair<mail_type, std::int64_t>>* sent;
  std::vector<std::int64_t>* taken;
  mailbox_stub(std::vector<std::pair<mail_type, std::int64_t>>* in_sent, std::vector<std::int64_t>* in_taken)
      : sent(in_sent), taken(in_taken) {}
  bool message_add(mail_type in_type, const std::shared_ptr<ns_reward::reward_data_list>& in_list, int) override {
    // Only the value of the first reward is kept, with 0 for a null list. True tells the caller
    // that the mail was accepted.
    sent->emplace_back(in_type, in_list ? in_list->get_item(0)->value() : 0);
    return true;
  }
  bool take(std::int64_t in_msg_no) override {
    taken->push_back(in_msg_no);
    return true;
  }
};

struct rewarded_ads : shop_fixture {
  // A fixed moment keeps the tests independent of the real date. 500000 hours are 20833 days and 8
  // hours, so it is 08:00 UTC, and the longest test, which moves 130 minutes on, stays within that
  // UTC day.
  std::chrono::system_clock::time_point wall_ = std::chrono::system_clock::time_point(std::chrono::hours(500000));
  std::vector<std::pair<ns_economy::mailbox_questions::mail_type, std::int64_t>> sent_;
  std::vector<std::int64_t> taken_;
  std::unique_ptr<ns_seam::scoped_answer<ns_economy::mailbox_questions>> mail_;

  void SetUp() override {
    shop_fixture::SetUp();
    // The clock reads the field at each call, so changing wall_ is enough to move the time.
    rt_->set_wall_clock([this] { return wall_; });
    // With the offset in use and set to 0, server time is the same as wall_.
    game_mgr::instance().set_server_time_offset(0);
    game_mgr::instance().set_use_server_time_offset(true);
    ns_ad::ad_info_mgr::instance().init();
    // The ad managers are shared by all tests, so counts and a running watch from an earlier test
    // are cleared here and again in TearDown.
    ad_watch_mgr::instance().reset();
    mail_ = std::make_unique<ns_seam::scoped_answer<ns_economy::mailbox_questions>>(
        std::make_unique<mailbox_stub>(&sent_, &taken_));
  }
  void TearDown() override {
    // The stub is taken out first, while the vectors it writes to still exist; the base fixture,
    // which was set up first, is torn down last.
    mail_.reset();
    ad_watch_mgr::instance().reset();
    ns_ad::ad_cooltime_mgr::instance().reset();
    game_mgr::instance().set_use_server_time_offset(false);
    ns_ad::local_data::instance().dispose();
    shop_fixture::TearDown();
  }
  static std::shared_ptr<ns_reward::reward_data_list> gold(int in_value) {
    auto l = std::make_shared<ns_reward::reward_data_list>();
    l->add_item(reward_type::GOODS, 0, in_value, true);
    return l;
  }
  static bool load_ads(const std::string& in_rows) {
    const engine::text_asset t("{\"infos\": [" + in_rows + "]}");
    return ns_ad::local_data::instance().load_data(&t);
  }
  // A message number of -1 means that the watch does not belong to a mail.
  static bool watch(index in_index, int in_gold, std::int64_t in_msg_no = -1) {
    return ad_watch_mgr::instance().ad_watch_start(in_index, gold(in_gold), true, in_msg_no);
  }
  // The server clock moves on; the jump test takes it as it is.
  void minutes(int in_min) {
    wall_ += std::chrono::minutes(in_min);
    // Has to follow each change of wall_; the countdown test, which moves the clock by seconds,
    // calls it by hand.
    game_mgr::instance().reset_time_prev();
  }
  // The cast drops a part frame, so the time passed can be slightly short. A test that must get
  // past a limit adds a margin.
  void seconds_pass(float in_sec) { step(static_cast<int>(in_sec / FRAME)); }
};

TEST_F(rewarded_ads, without_rows_no_ad_can_be_watched) {
  ns_ad::local_data::instance().dispose();
  // Asking whether an ad can be shown is silent; only the attempt to watch one raises the toast.
  EXPECT_FALSE(ns_ad::ad_mgr::instance().check_show_ad(index::REBIRTH_REWARD_BUFF));
  EXPECT_EQ(toast_text(), "");
  EXPECT_FALSE(watch(index::REBIRTH_REWARD_BUFF, 10));
  EXPECT_EQ(toast_text(), "No more ads to watch today.");
  EXPECT_EQ(wallet().get_goods(0), 0);
}

// On the clock the watches fall at minutes 0, 40 and 70. The try at minute 10 is refused by the
// cool-down, the one at minute 130 by the daily limit.
TEST_F(rewarded_ads, three_watches_a_day_each_after_the_cool_down) {
  ASSERT_TRUE(load_ads(R"({"i": 14, "c": 3, "ct": 30, "v": 1})"));
  // The daily missions the watches count for (their table is not the login's).
  ASSERT_TRUE(ns_mission::daily::local_data::instance().load_data(false));
  auto& ads = ns_ad::ad_mgr::instance();
  auto& missions = ns_mission::daily::mission_daily_info_mgr::instance();
  missions.init();
  // The mission is looked up anew on each call and counts as 0 when it is not there.
  const auto watched = [&missions] {
    auto m = missions.get_item(ns_mission::daily::index_t::AD_WATCH);
    return m ? m->progress_value : 0;
  };
  ASSERT_TRUE(watch(index::BUFF_ATK, 10));
  EXPECT_EQ(wallet().get_goods(0), 10);
  EXPECT_EQ(watched(), 1) << "a completed watch counts for the daily mission";
  // The 30 in the row is in minutes: 30 * 60 = 1800 s.
  EXPECT_EQ(ads.get_cooltime_remain(index::BUFF_ATK, true), 1800);
  minutes(10);
  EXPECT_FALSE(watch(index::BUFF_ATK, 10));
  // 10 of the 30 minutes have passed, so the toast has to name the 20 that are left.
  EXPECT_NE(toast_text().find("20"), std::string::npos);
  EXPECT_EQ(wallet().get_goods(0), 10);
  EXPECT_EQ(watched(), 1) << "a refused watch does not count";
  for (int n = 0; n < 2; ++n) {
    minutes(30);
    ASSERT_TRUE(watch(index::BUFF_ATK, 10)) << n;
  }
  EXPECT_EQ(ads.str_count(index::BUFF_ATK), "0/3");
  EXPECT_EQ(ns_ad::ad_info_mgr::instance().ad_watch_count(), 3);
  // An hour is longer than the cool-down, so only the used-up count can refuse the next watch.
  minutes(60);
  EXPECT_FALSE(watch(index::BUFF_ATK, 10));
  EXPECT_EQ(toast_text(), "No more ads to watch today.");
  EXPECT_EQ(wallet().get_goods(0), 30);
  // The daily reset gives the day's watches back.
  ASSERT_TRUE(ns_ad::ad_info_mgr::instance().reset_items());
  // The clock has not moved since the refusal, so it is the reset alone that makes this watch
  // possible.
  EXPECT_TRUE(watch(index::BUFF_ATK, 10));
}

TEST_F(rewarded_ads, a_watch_needs_the_player_online_with_nothing_else_showing) {
  // Five watches and no cool-down, so a refusal below can come only from the condition under test.
  ASSERT_TRUE(load_ads(R"({"i": 7, "c": 5, "ct": 0, "v": 1})"));
  ad_watch_mgr::instance().set_showing_ad_index(index::PICK_SKILL);
  EXPECT_FALSE(watch(index::KEY_DUNGEON_DAY, 10));
  // Cleared first, or the next refusal would still be due to the ad that is showing.
  ad_watch_mgr::instance().set_showing_ad_index(index::NONE);
  auto& session = ns_network::session::instance();
  session.set_network_reachable(false);
  EXPECT_FALSE(watch(index::KEY_DUNGEON_DAY, 10));
  session.set_network_reachable(true);
  // The error outlasts the lost connection: the network is already reachable again at this point.
  EXPECT_TRUE(game_info_mgr::instance().is_error());  // offline at start ends play
  EXPECT_EQ(wallet().get_goods(0), 0);
}

TEST_F(rewarded_ads, what_each_kind_of_watch_delivers) {
  ASSERT_TRUE(load_ads(R"({"i": 18, "c": 5, "ct": 0, "v": 1}, {"i": 6, "c": 5, "ct": 0, "v": 1},
                          {"i": 7, "c": 5, "ct": 0, "v": 1}, {"i": 5, "c": 5, "ct": 30, "v": 1})"));
  // The free-offer ad mails its reward instead of granting it.
  ASSERT_TRUE(watch(index::IAP_CONDITION, 25));
  // Checked with ASSERT because the next line reads the first entry.
  ASSERT_EQ(sent_.size(), 1u);
  EXPECT_EQ(sent_[0].first, ns_economy::mailbox_questions::mail_type::IAP_CONDITION);
  EXPECT_EQ(wallet().get_goods(0), 0);
  // Other watches grant at once.
  ASSERT_TRUE(watch(index::FAIRY_RUBY, 5));
  ASSERT_TRUE(watch(index::KEY_DUNGEON_DAY, 5));
  // 5 + 5 from the two direct watches; the mailed 25 is not part of it.
  EXPECT_EQ(wallet().get_goods(0), 10);
  // The first watch offers the ad-free package.
  EXPECT_EQ(ns_shop::shop_info_mgr::instance().package_state_ad(), ns_iap::iap_enum::package_show_state::NEED_SHOW);
  // A watch on a mail takes the mail: nothing granted, counted or cooled down.
  ASSERT_TRUE(watch(index::FAIRY_GOLD, 5, 42));
  EXPECT_EQ(taken_, std::vector<std::int64_t>{42});
  EXPECT_EQ(ns_ad::ad_info_mgr::instance().get_watch_count(index::FAIRY_GOLD), 0);
  // -1 means that no cool-down is running. The row has 30 minutes, so a normal watch would leave
  // 1800 here.
  EXPECT_EQ(ns_ad::ad_mgr::instance().get_cooltime_remain(index::FAIRY_GOLD, false), -1);
  EXPECT_EQ(wallet().get_goods(0), 10);
}

TEST_F(rewarded_ads, the_local_countdowns_follow_the_cool_down_ends) {
  ASSERT_TRUE(load_ads(R"({"i": 14, "c": 5, "ct": 30, "v": 1}, {"i": 13, "c": 5, "ct": 30, "v": 1})"));
  ASSERT_TRUE(watch(index::BUFF_ATK, 1));
  // 1800 - 90 = 1710 s after the watch, so the countdown must be derived from the stored end and
  // not start again at its full length.
  wall_ += std::chrono::seconds(30 * 60 - 90);  // 90 s before the end
  game_mgr::instance().reset_time_prev();
  auto& timers = ns_ad::ad_cooltime_mgr::instance();
  ASSERT_TRUE(timers.refresh_all());
  ASSERT_TRUE(timers.get_item(index::BUFF_ATK));
  EXPECT_FLOAT_EQ(timers.get_item(index::BUFF_ATK)->cooltime_remain_sec(), 90.0f);
  // These kinds get no local countdown. Index 13 has a row with a cool-down in the table above, so
  // a missing row is not the reason.
  for (int k : {1, 4, 13, 17, 21, 25}) EXPECT_FALSE(timers.add_item(static_cast<index>(k))) << k;
}

// --- an ad network -------------------------------------------------------------------------------

struct ad_network : rewarded_ads {
  // Owned by the runtime object it was added to, so it must not be deleted here.
  ns_ad::ad_obj_stand_in* network_ = nullptr;
  void SetUp() override {
    rewarded_ads::SetUp();
    ASSERT_TRUE(load_ads(R"({"i": 7, "c": 5, "ct": 30, "v": 1})"));
    network_ = rt_->create_object("ad_network")->add_component<ns_ad::ad_obj_stand_in>();
    // The component is given one frame to start; the check below makes sure that it is known as
    // the network. Without one, as in the tests above, a watch completes at once.
    step();
    ASSERT_TRUE(ad_watch_mgr::instance().network(ad_enum::ad_type::AD_NETWORK_1));
  }
  int watched() { return ns_ad::ad_info_mgr::instance().get_watch_count(index::KEY_DUNGEON_DAY); }
};

TEST_F(ad_network, an_ad_played_to_its_end_grants_on_the_next_frame) {
  // With a network, true means only that the watch has begun; the reward depends on what the
  // network reports.
  ASSERT_TRUE(watch(index::KEY_DUNGEON_DAY, 10));
  EXPECT_TRUE(ad_watch_mgr::instance().is_playing());
  EXPECT_EQ(network_->state_current(), ns_ad::ad_obj_abstract::state::RESERVED);
  ASSERT_TRUE(network_->report_playing());
  seconds_pass(20);  // a long ad is not cut short
  EXPECT_EQ(wallet().get_goods(0), 0);
  // The report does not grant by itself; the reward is checked after the following step.
  ASSERT_TRUE(network_->report_finished());
  step();
  EXPECT_EQ(wallet().get_goods(0), 10);
  EXPECT_EQ(watched(), 1);
  step();
  EXPECT_EQ(network_->state_current(), ns_ad::ad_obj_abstract::state::IDLE);
  EXPECT_FALSE(ad_watch_mgr::instance().is_playing());
}

TEST_F(ad_network, an_ad_that_fails_or_is_closed_grants_nothing) {
  struct kase {
    const char* what;
    bool play_first;
    bool fail;
  };
  const kase cases[] = {{"fails while playing", true, true},
                        {"fails before it plays", false, true},
                        {"closed while playing", true, false}};
  // The clock stands still and the row has a 30 minute cool-down, so each further watch is
  // accepted only because the one before it set none.
  for (const auto& k : cases) {
    ASSERT_TRUE(watch(index::KEY_DUNGEON_DAY, 10)) << k.what;
    if (k.play_first) network_->report_playing();
    if (k.fail)
      EXPECT_TRUE(network_->report_failed("no fill")) << k.what;
    else
      EXPECT_TRUE(network_->report_closed()) << k.what;
    step(3);
    EXPECT_EQ(wallet().get_goods(0), 0) << k.what;
    EXPECT_EQ(watched(), 0) << k.what;
    EXPECT_FALSE(ad_watch_mgr::instance().is_playing()) << k.what;
    EXPECT_EQ(network_->state_current(), ns_ad::ad_obj_abstract::state::IDLE) << k.what;
  }
  // Looked at once after all three cases, so it does not tell which of them disabled the network.
  EXPECT_TRUE(network_->is_disabled());
}

TEST_F(ad_network, an_ad_that_never_shows_ends_the_watch_without_reward) {
  ASSERT_TRUE(watch(index::KEY_DUNGEON_DAY, 10));
  // The network reports neither playing nor an end, so the time limit has to finish the watch. The
  // extra second covers the part frame lost in seconds_pass.
  seconds_pass(ad_watch_mgr::AD_COMPLETE_FORCE_TIME + 1.0f);
  EXPECT_FALSE(ad_watch_mgr::instance().is_playing());
  EXPECT_EQ(wallet().get_goods(0), 0);
  // Accepted at once, so the abandoned watch left neither a cool-down nor a busy network behind.
  EXPECT_TRUE(watch(index::KEY_DUNGEON_DAY, 10));  // the network takes the next one
}

}  // namespace
