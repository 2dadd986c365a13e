// The purchase packets against the test game server: the throttle of the
// purchase info (which leaves the open offers running), the offer rows and
// the timers they start, the purchase and reward rows, the free claim, and
// the offers that run out together.
#include <gtest/gtest.h>

#include <functional>

#include "game/core/game_info_mgr.h"
#include "game/economy/iap/iap_connect_mgr.h"
#include "game/economy/iap/iap_event_cooltime.h"
#include "game/economy/iap/iap_mgr.h"
#include "game/net_save/network/http_connect_mgr.h"
#include "server_session.h"
#include "shop_fixture.h"

namespace {

using ns_iap::iap_connect_mgr;
using ns_iap::iap_mgr;
// Names the packet in the server's request counts and overrides, and also opens the answer text.
constexpr const char* INFO = iap_connect_mgr::PACKET_PURCHASE_INFO_GET;

struct purchase_packets : shop_fixture {
  cm_test::server_session session_;
  // Members are initialised in the order of declaration, so session_ must stay above this
  // reference, which is bound to the server inside it.
  cm_test::game_test_server& server_ = session_.server();

  void SetUp() override {
    shop_fixture::SetUp();
    ASSERT_TRUE(session_.start());
    game_info_mgr::instance().set_uid("me-uid");
    // The timers are shared by the whole process, so one left running by an earlier test would
    // look like an offer opened here.
    for (int t = 0; t < 4; ++t) ns_iap::get_event_cooltime(t)->stop_timer();
    // The packet rows are matched against these ids. The tests count on "nobody" and row 9 being
    // absent, and on cm.free.daily being the free product.
    ASSERT_TRUE(load_iap(R"({"i": 0, "id": "cm.ruby.small", "n": "IAP_TITLE_RUBY", "ct": 0, "c": "$1", "b_c": 0, "ti": 1, "b_e": 1},
                           {"i": 1, "id": "cm.free.daily", "n": "IAP_TITLE_FREE_DAILY", "ct": 2, "c": "-", "b_c": 1, "ti": 0, "b_e": 1},
                           {"i": 2, "id": "cm.paid", "n": "IAP_TITLE_FREE_DAILY", "ct": 4, "c": "$3", "b_c": 1, "ti": 2, "b_e": 1})"));
    // Past the throttle of the process's first seconds.
    clock_->advance(iap_connect_mgr::PURCHASE_INFO_GET_TIME_MAX + 1.0);
    step();
  }
  void TearDown() override {
    // Stopped before the session, because an offer that runs out sends a new info request.
    for (int t = 0; t < 4; ++t) ns_iap::get_event_cooltime(t)->stop_timer();
    session_.stop();
    shop_fixture::TearDown();
  }
  bool steps_until(const std::function<bool()>& in_cond) {
    return cm_test::steps_until([this] { step(); }, in_cond);
  }
  // The purchase info answered as the text given.
  bool answer_info(const std::string& in_rest) {
    // The 1 marks success. The rest is two lists, each closed by "end": offers as type, seconds
    // until the start and seconds to run, then purchases as product id and count.
    server_.set_answer_override(INFO, std::string(INFO) + "|1|" + in_rest);
    // Taken before the request, so that the wait below cannot be satisfied by an earlier one.
    const int before = server_.count(INFO);
    int refreshed = 0;
    iap_mgr::instance().refresh.add(this, [&] { ++refreshed; });
    // Reaching the server is not enough, as the answer is still on its way then; the refresh event
    // shows that it was applied. A request refused at once skips the wait.
    const bool ok = iap_connect_mgr::instance().purchase_info_get(true) &&
                    steps_until([&] { return server_.count(INFO) > before && refreshed > 0; });
    // The listener refers to a local variable, so it must go before the return. That is why the
    // result is stored first instead of returned directly.
    iap_mgr::instance().refresh.remove(this);
    return ok;
  }
  static bool playing(int in_type) { return iap_mgr::instance().is_event_playing(in_type); }
  void seconds(double in_sec) {
    // Time moves in quarter seconds with a frame for each, so 3 seconds are 12 frames and the
    // timers run down gradually instead of in one jump.
    for (double t = 0; t < in_sec; t += 0.25) {
      clock_->advance(0.25);
      step();
    }
  }
};

TEST_F(purchase_packets, a_throttled_request_sends_nothing_and_leaves_the_open_offers_running) {
  ASSERT_TRUE(answer_info("2|0|3600|end|end"));
  ASSERT_TRUE(playing(2));
  const int sent = server_.count(INFO);
  seconds(3);
  EXPECT_FALSE(iap_connect_mgr::instance().purchase_info_get(false));
  EXPECT_TRUE(playing(2));
  // About 3,597 of the 3,600 seconds are left after the three that passed, so the offer kept
  // running through the refused request.
  EXPECT_GT(iap_mgr::instance().get_event_remain_sec(2), 3590.0f);
  seconds(3);
  // A forced request goes out at once and stops the timers until its answer.
  server_.set_answer_override(INFO, std::nullopt);
  ASSERT_TRUE(iap_connect_mgr::instance().purchase_info_get(true));
  EXPECT_FALSE(playing(2));
  // Waits until the request has left the connection list, so that it is finished before the next
  // one is tried.
  ASSERT_TRUE(steps_until([&] { return !lib_network::http_connect_mgr::instance().is_exist(INFO); }));
  // One more than before, for the forced request alone: the throttled one never reached the
  // server.
  EXPECT_EQ(server_.count(INFO), sent + 1);
  // Ten seconds after the last one an unforced request goes out again.
  seconds(11);
  EXPECT_TRUE(iap_connect_mgr::instance().purchase_info_get(false));
  ASSERT_TRUE(steps_until([&] { return server_.count(INFO) == sent + 2; }));
  EXPECT_EQ(server_.requests().back().fields.at("uid"), "me-uid");
}

TEST_F(purchase_packets, offer_rows_start_or_stop_their_timers) {
  struct kase {
    const char* rows;
    bool playing_2;
  };
  // Only type 2 with no wait and time left starts. A wait that is not a number counts as 0, so
  // "2|x|3600" plays, while 7 lies outside the four types.
  const kase cases[] = {
      {"2|0|3600|end|end", true},  {"2|60|3600|end|end", false}, {"2|0|0|end|end", false},
      {"7|0|3600|end|end", false}, {"end|end", false},            {"2|x|3600|end|end", true},
      // An offer type that is not a number is no type: no timer starts.
      {"x|0|3600|end|end", false},
  };
  for (const auto& k : cases) {
    // The request behind this is forced and stops the timers first, so an offer started by one
    // case cannot carry over into the next.
    ASSERT_TRUE(answer_info(k.rows)) << k.rows;
    EXPECT_EQ(playing(2), k.playing_2) << k.rows;
    // Type 0 matters most here: an unreadable type taken as 0 would start that timer.
    for (int t : {0, 1, 3}) EXPECT_FALSE(playing(t)) << k.rows;
  }
}

TEST_F(purchase_packets, purchase_rows_replace_the_counts_and_skip_what_the_catalogue_lacks) {
  // An old count that the answer must wipe out. Its only row for this product is refused, so the
  // count has to end at 0 and not stay at 1.
  ns_iap::iap_info_mgr::instance().add_item("cm.paid", 1);
  // A count that is not a number is refused like a negative one.
  ASSERT_TRUE(answer_info("end|cm.ruby.small|2|nobody|4|cm.ruby.small|3|cm.free.daily|-2|cm.paid|abc|end"));
  auto& counts = ns_iap::iap_info_mgr::instance();
  // Of five rows only the two for the ruby pack are taken, and the later replaces the earlier: the
  // count is 3, not 2 + 3 = 5.
  EXPECT_EQ(counts.index_list(), std::vector<std::string>{"cm.ruby.small"});
  EXPECT_EQ(counts.get_buy_count("cm.ruby.small"), 3);
  EXPECT_EQ(counts.get_buy_count("cm.paid"), 0);
}

TEST_F(purchase_packets, reward_rows_fill_the_lists_and_an_empty_answer_leaves_them_empty) {
  // Two rows for the same goods are merged into one reward, 100 + 50 = 150, and the product's
  // title is built from that sum.
  server_.set_purchase_reward("cm.ruby.small", 0, 1, 100);
  server_.set_purchase_reward("cm.ruby.small", 0, 1, 50);
  server_.set_purchase_reward("nobody", 0, 1, 5);
  server_.set_purchase_reward("cm.paid", 0, 0, 0);  // not a reward
  int raised = 0;
  // Counts over the whole test, so the second answer is awaited as 2. It refers to a local
  // variable and has to be removed at the end.
  iap_mgr::instance().reward_get_succ.add(this, [&] { ++raised; });
  ASSERT_TRUE(iap_connect_mgr::instance().purchase_reward_get());
  ASSERT_TRUE(steps_until([&] { return raised == 1; }));
  EXPECT_TRUE(iap_mgr::instance().did_reward_set());
  EXPECT_FALSE(iap_connect_mgr::instance().purchase_reward_get());  // already there
  auto ruby = iap_mgr::instance().get_data("cm.ruby.small");
  ASSERT_TRUE(ruby->reward_list());
  EXPECT_EQ(ruby->reward_list()->count(), 1);
  EXPECT_EQ(ruby->get_reward(0)->value(), 150);
  EXPECT_EQ(ruby->title(), "150 Rubies");
  EXPECT_FALSE(iap_mgr::instance().get_data("cm.paid")->reward_list());

  const std::string REWARD = iap_connect_mgr::PACKET_PURCHASE_REWARD_GET;
  server_.set_answer_override(REWARD, REWARD + "|1|end");
  // Cleared by hand, as the request would otherwise be refused like the repeated one above.
  iap_mgr::instance().set_did_reward_set(false);
  ASSERT_TRUE(iap_connect_mgr::instance().purchase_reward_get());
  ASSERT_TRUE(steps_until([&] { return raised == 2; }));
  // An empty answer raises the event but leaves the flag unset, so the rewards can be asked for
  // again. The product keeps its list object, now with nothing in it.
  EXPECT_FALSE(iap_mgr::instance().did_reward_set());
  EXPECT_EQ(ruby->reward_list()->count(), 0);
  iap_mgr::instance().reward_get_succ.remove(this);
}

TEST_F(purchase_packets, a_free_claim_completes_and_an_unforced_answer_for_a_paid_product_disconnects) {
  ASSERT_TRUE(iap_connect_mgr::instance().purchase_free(1, false));
  // The count rises only once the server's answer has been handled, so it serves as the sign of
  // completion.
  ASSERT_TRUE(steps_until([] { return ns_iap::iap_info_mgr::instance().get_buy_count("cm.free.daily") == 1; }));
  EXPECT_FALSE(iap_connect_mgr::instance().purchase_free("cm.paid", false));  // not free: not sent
  EXPECT_FALSE(iap_connect_mgr::instance().purchase_free(9, true));           // no row
  const std::string FREE = iap_connect_mgr::PACKET_PURCHASE_FREE;
  // The answer's last field is 0, for not forced, although the request below is forced to get past
  // the local check on paid products. The mismatch is caught when the answer arrives, and no
  // purchase is counted.
  server_.set_answer_override(FREE, FREE + "|1|cm.paid|0");
  ASSERT_TRUE(iap_connect_mgr::instance().purchase_free("cm.paid", true));
  ASSERT_TRUE(steps_until([] { return game_info_mgr::instance().is_error(); }));
  EXPECT_EQ(ns_iap::iap_info_mgr::instance().get_buy_count("cm.paid"), 0);
}

TEST_F(purchase_packets, offers_running_out_together_ask_once_a_few_seconds_later) {
  // Types 0 and 3 both start at once and run for 2 seconds, so they end together.
  ASSERT_TRUE(answer_info("0|0|2|3|0|2|end|end"));
  ASSERT_TRUE(playing(0) && playing(3));
  const int sent = server_.count(INFO);
  // Drops the fixed answer; served again, it would reopen both offers for 2 seconds and lead to
  // yet another request.
  server_.set_answer_override(INFO, std::nullopt);
  seconds(2.5);  // half a second after both ran out: the wait is at least one second
  EXPECT_FALSE(playing(0) || playing(3));
  EXPECT_EQ(server_.count(INFO), sent);
  seconds(10);
  ASSERT_TRUE(steps_until([&] { return server_.count(INFO) == sent + 1; }));
  // Long enough for a second request, from the other timer, to show up even if the ten-second
  // throttle had held it back.
  seconds(12);
  EXPECT_EQ(server_.count(INFO), sent + 1);
}

}  // namespace
