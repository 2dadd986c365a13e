// The server clock request and the periodic resets, over a fake channel.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <memory>
#include <optional>

#include "game/core/network/game_connect_mgr.h"
#include "game/core/network/game_connect_questions.h"
#include "game/core/player/player_questions.h"
#include "game/core/records/save_questions.h"
#include "game/core/seam/seam.h"
#include "core_fixture.h"

namespace {
using answer_fn = ns_network::game_channel_questions::answer_fn;
using failure_fn = ns_network::game_channel_questions::failure_fn;

struct sent_packet {
  std::string name;
  engine::http_fields fields;
  answer_fn answer;
  failure_fn failure;
};

// The game channel, the resets, the saved data and the skin store as the
// server clock sees them. The channel keeps each request it accepts, with
// its answer and failure, for the test to answer.
struct fake_channel final : ns_network::game_channel_questions {
  std::vector<sent_packet>* sent;
  bool refuse_all = false;      // a channel that refuses every request
  bool refuse_repeats = false;  // like the game channel: a name already queued is refused
  explicit fake_channel(std::vector<sent_packet>* in_sent) : sent(in_sent) {}
  bool send(const std::string& n, const engine::http_fields& f, answer_fn a, failure_fn fail, bool,
            bool) override {
    if (refuse_all || (refuse_repeats && !sent->empty() && sent->back().name == n)) return false;
    sent->push_back({n, f, std::move(a), std::move(fail)});
    return true;
  }
};
struct fake_resets final : ns_network::reset_questions {
  std::vector<std::string>* calls;
  explicit fake_resets(std::vector<std::string>* in_calls) : calls(in_calls) {}
  bool note(const std::string& in_what) {
    calls->push_back(in_what);
    return true;
  }
  bool reset_shop_items(const std::string& c) override { return note("shop:" + c); }
  bool reset_mission_daily() override { return note("mission"); }
  bool reset_ad_watch() override { return note("ad"); }
};
struct fake_saves final : ns_save_data::save_questions {
  std::vector<std::string>* calls;
  explicit fake_saves(std::vector<std::string>* in_calls) : calls(in_calls) {}
  bool save_auto() override {
    calls->push_back("save");
    return true;
  }
};
struct fake_skin final : ns_player::player_questions {
  int selected_skin_index() const override { return 3; }
};

struct connect_fixture : core_fixture {
  std::vector<sent_packet> sent;
  std::vector<std::string> calls;
  game_connect_mgr& mgr = game_connect_mgr::instance();
  fake_channel* channel = nullptr;
  std::optional<ns_seam::scoped_answer<ns_network::game_channel_questions>> channel_answer;
  std::optional<ns_seam::scoped_answer<ns_network::reset_questions>> resets_answer;
  std::optional<ns_seam::scoped_answer<ns_save_data::save_questions>> saves_answer;

  void SetUp() override {
    core_fixture::SetUp();
    mgr.reset_time_get();
    auto c = std::make_unique<fake_channel>(&sent);
    channel = c.get();
    channel_answer.emplace(std::move(c));
    resets_answer.emplace(std::make_unique<fake_resets>(&calls));
    saves_answer.emplace(std::make_unique<fake_saves>(&calls));
    game_info_mgr::instance().set_uid("1234567890123456");
    for (auto* c : {static_cast<reset_cooltime_abstract*>(&reset_daily_cooltime_mgr::instance()),
                    static_cast<reset_cooltime_abstract*>(&reset_weekly_cooltime_mgr::instance())}) {
      c->stop_timer();
    }
  }
  void TearDown() override {
    saves_answer.reset();
    resets_answer.reset();
    channel_answer.reset();
    mgr.reset_time_get();
    core_fixture::TearDown();
  }
  std::string field(const sent_packet& p, const std::string& key) const {
    for (const auto& [k, v] : p.fields) {
      if (k == key) return v;
    }
    return "<absent>";
  }
};
}  // namespace

TEST_F(connect_fixture, time_answers_set_the_clock_or_release_the_wait) {
  int called = 0;
  auto cb = [&](const obj_list&) { ++called; };
  ASSERT_TRUE(mgr.time_get(cb, nullptr));
  EXPECT_FALSE(mgr.time_get(cb, nullptr));  // one waiting request at a time
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].name, "time_get_req");
  sent[0].answer({"time_get", "0"});
  EXPECT_EQ(called, 0);
  EXPECT_FALSE(game_mgr::instance().use_server_time_offset());
  EXPECT_FALSE(mgr.is_time_get_pending());

  ASSERT_TRUE(mgr.time_get(cb, nullptr));
  const std::int64_t server_sec = 63900000000LL;
  sent[1].answer({"time_get", std::to_string(server_sec)});
  EXPECT_EQ(called, 1);
  EXPECT_EQ(game_mgr::instance().server_time_offset() + game_mgr::instance().client_time(),
            server_sec * 10000000LL);
}

TEST_F(connect_fixture, a_lost_time_answer_no_longer_blocks_later_requests) {
  int called = 0;
  auto cb = [&](const obj_list&) { ++called; };
  // The channel gives up on the request.
  ASSERT_TRUE(mgr.time_get(cb, nullptr));
  sent.back().failure("time-out");
  EXPECT_FALSE(mgr.is_time_get_pending());

  // No word at all: our own time-out drops the wait.
  ASSERT_TRUE(mgr.time_get(cb, nullptr));
  seconds(game_connect_mgr::TIME_GET_TIMEOUT_SEC - 1.0);
  EXPECT_TRUE(mgr.is_time_get_pending());
  seconds(1.5);
  EXPECT_FALSE(mgr.is_time_get_pending());
  auto stale = sent.back().answer;

  // A late answer to the dropped request is not taken for the next one.
  ASSERT_TRUE(mgr.time_get(cb, nullptr));
  stale({"time_get", "63900000000"});
  EXPECT_EQ(called, 0);
  EXPECT_TRUE(mgr.is_time_get_pending());
  EXPECT_TRUE(game_mgr::instance().use_server_time_offset());  // the server time itself still counts

  // Relogin drops it too.
  mgr.reset_time_get();
  EXPECT_TRUE(mgr.time_get(cb, nullptr));

  // A channel that refuses the request leaves nothing waiting.
  mgr.reset_time_get();
  channel->refuse_all = true;
  EXPECT_FALSE(mgr.time_get(cb, nullptr));
  EXPECT_FALSE(mgr.is_time_get_pending());
}

TEST_F(connect_fixture, a_refused_second_request_leaves_the_first_answer_in_charge) {
  // Like the game channel: a second request of a name already queued is refused.
  channel->refuse_repeats = true;
  int called = 0;
  ASSERT_TRUE(mgr.time_get(nullptr, nullptr));  // a resume sync, no callback
  EXPECT_FALSE(mgr.time_get([&](const obj_list&) { ++called; }, nullptr));
  EXPECT_FALSE(mgr.is_time_get_pending());
  ASSERT_EQ(sent.size(), 1u);
  sent[0].answer({"time_get", "63900000000"});
  EXPECT_TRUE(game_mgr::instance().use_server_time_offset());
  EXPECT_EQ(called, 0);
}

TEST_F(connect_fixture, reset_answers_restart_countdowns_and_clear_on_the_boundary) {
  auto& daily = reset_daily_cooltime_mgr::instance();
  std::vector<float> refreshes;
  int key = 0;
  daily.cooltime_refresh.add(&key, [&](float s) { refreshes.push_back(s); });

  ASSERT_TRUE(mgr.reset_daily_refresh(false));
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].name, "reset_daily_refresh_req");
  EXPECT_EQ(field(sent[0], "uid"), "1234567890123456");
  sent[0].answer({"reset", "1", "1", "3600"});
  EXPECT_TRUE(daily.is_playing());
  EXPECT_EQ(daily.cooltime_remain_sec(), 3600.0f);
  EXPECT_TRUE(calls.empty());
  seconds(2.5);
  EXPECT_EQ(daily.cooltime_remain_sec(), 3598.0f);
  EXPECT_FALSE(mgr.reset_daily_refresh(false));  // refused while the countdown plays
  EXPECT_EQ(sent.size(), 1u);

  ASSERT_TRUE(mgr.reset_daily_refresh(true));
  sent.back().answer({"reset", "1", "0", "0"});
  EXPECT_FALSE(daily.is_playing());  // below one second: no countdown
  EXPECT_EQ(calls, (std::vector<std::string>{"shop:PVP_SHOP", "mission", "ad", "shop:FISHING_EVENT", "save"}));
  EXPECT_EQ(sent.back().name, "reset_daily_complete_req");

  const std::size_t before = sent.size();
  ASSERT_TRUE(mgr.reset_weekly_refresh(true));
  sent.back().answer({"reset", "0", "0", "100"});  // a result other than 1 changes nothing
  EXPECT_FALSE(reset_weekly_cooltime_mgr::instance().is_playing());
  EXPECT_EQ(sent.size(), before + 1);
  daily.cooltime_refresh.remove(&key);
  EXPECT_EQ(refreshes.front(), 3600.0f);
  EXPECT_NE(std::find(refreshes.begin(), refreshes.end(), -1.0f), refreshes.end());  // stopped by the refresh
}

TEST_F(connect_fixture, basic_information_requests) {
  ns_seam::scoped_answer<ns_player::player_questions> skin(std::make_unique<fake_skin>());
  ASSERT_TRUE(mgr.basic_info_after_login_get());
  EXPECT_EQ(sent.back().name, "basic_info_after_login_get_req");
  EXPECT_EQ(field(sent.back(), "pvp_enemy_uid"), "-1");
  EXPECT_EQ(field(sent.back(), "pvp_skin"), "3");
  EXPECT_EQ(field(sent.back(), "lang_type"), std::to_string(static_cast<int>(game_info_mgr::instance().lang_type())));
  game_info_mgr::instance().set_uid("");
  ASSERT_TRUE(mgr.basic_info_get());
  EXPECT_EQ(field(sent.back(), "uid"), "<absent>");  // empty fields are left out
}
