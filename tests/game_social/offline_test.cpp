// The time away: the server's answer and the presence report that follows
// it, the formulas of stages and rubies, the longest time counted, and the
// result popup's texts and its refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "game/core/reward/reward_data_list.h"
#include "game/net_save/network/http_connect_mgr.h"
#include "game/social/offline/offline_mode_mgr.h"
#include "game/social/offline/offline_mode_result.h"
#include "game/units/rules/formula/formula_mgr.h"
#include "social_fixture.h"
#include "tests/support/trace_capture.h"

namespace {

using ns_offline_mode::offline_mode_connect_mgr;
using ns_offline_mode::offline_mode_mgr;
using ns_offline_mode::result::offline_mode_result;

void load_formula(const char* in_rows) {
  auto& t = ns_formula::local_data::instance();
  t.dispose();
  const engine::text_asset asset(in_rows);
  t.load_data(&asset);
}

class offline_test : public social_fixture {
 protected:
  void TearDown() override {
    ns_formula::local_data::instance().dispose();
    social_fixture::TearDown();
  }
  // One frame sends what is queued; then the packet's answer is waited for
  // on frames of no game time: the server answers on its own thread,
  // however slowly a loaded machine lets it, and the channel's time-out
  // never sends the packet again meanwhile. False when it never came.
  bool answered(std::string_view in_packet) {
    step();
    auto& channels = lib_network::http_connect_mgr::instance();
    return cm_test::steps_until([this] { step(0.0); }, [&] { return !channels.is_exist(in_packet); });
  }
};

TEST_F(offline_test, the_time_away_comes_from_the_server_and_the_presence_is_reported_after_it) {
  trace_capture trace;
  ASSERT_TRUE(offline_mode_connect_mgr::instance().time_set());
  ASSERT_TRUE(answered(offline_mode_connect_mgr::PACKET_TIME_SET));
  ASSERT_TRUE(offline_mode_connect_mgr::instance().time_get());
  ASSERT_TRUE(answered(offline_mode_connect_mgr::PACKET_TIME_GET));
  ASSERT_TRUE(answered(offline_mode_connect_mgr::PACKET_TIME_SET));
  EXPECT_EQ(server_.count(offline_mode_connect_mgr::PACKET_TIME_SET), 2);
  const auto times = trace.events("offline_time");
  ASSERT_EQ(times.size(), 1u);
  // The server's clock moves one second an answer: one answer lay between.
  EXPECT_EQ(times[0].value("sec", std::int64_t{-1}), 1);
  const auto requests = server_.requests();
  EXPECT_EQ(requests.back().fields.at("uid"), "me-uid");
  EXPECT_TRUE(requests.back().fields.count("db_idx"));
}

TEST_F(offline_test, answers_and_a_missing_uid) {
  auto& connect = offline_mode_connect_mgr::instance();
  const auto& channel = lib_network::http_connect_mgr::instance();
  struct row {
    const char* what;
    std::vector<std::string> fields;
    bool reports;  // a presence report follows
  };
  const row rows[] = {
      {"success", {"p", "1", "600"}, true},
      {"success without the seconds", {"p", "1"}, true},
      {"a failed result", {"p", "0", "600"}, false},
      {"an unreadable result", {"p", "x"}, false},
  };
  for (const row& r : rows) {
    server_.clear_requests();
    connect.on_time_get_ans(&r.fields);
    // The report is asked while the answer is taken, or not at all; then
    // the server has it once the channel is done with it.
    EXPECT_EQ(channel.is_exist(offline_mode_connect_mgr::PACKET_TIME_SET), r.reports) << r.what;
    ASSERT_TRUE(answered(offline_mode_connect_mgr::PACKET_TIME_SET)) << r.what;
    EXPECT_EQ(server_.count(offline_mode_connect_mgr::PACKET_TIME_SET), r.reports ? 1 : 0) << r.what;
  }
  game_info_mgr::instance().set_uid("");
  EXPECT_FALSE(connect.time_get());
  EXPECT_FALSE(connect.time_set());
}

TEST_F(offline_test, stages_and_rubies_of_a_time_away) {
  load_formula(R"({"infos": [{"of_s_s_1": 30, "of_r_1": 1, "of_r_2": 60}]})");
  auto& m = offline_mode_mgr::instance();
  struct stage_row {
    float time;
    int lv, stages;
  };
  for (const stage_row& r : {stage_row{3600, 5, 120}, {3601, 5, 121}, {1.0f, 5, 1}, {0.5f, 5, -1}, {3600, 1, 120},
                             {3600, 0, -1}})
    EXPECT_EQ(m.calc_stage_clear_count(r.time, r.lv), r.stages) << r.time << " " << r.lv;
  ns_reward::reward_data_list list;
  EXPECT_TRUE(m.make_reward_ruby(3599, &list));
  ASSERT_EQ(list.count(), 1);
  EXPECT_EQ(list.get_item(0)->value(), 59);
  EXPECT_EQ(list.get_item(0)->index(), 1);
  EXPECT_FALSE(m.make_reward_ruby(59, &list));  // less than one ruby
  EXPECT_EQ(list.get_item(0)->value(), 59);
  EXPECT_EQ(m.make_reward_list(0, 100, 1, 0), nullptr);
  // Without the constants: an empty list, not none.
  load_formula(R"({"infos": [{"of_r_1": 0, "of_r_2": 60}]})");
  const auto empty = m.make_reward_list(1, 100, 1, 0);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->count(), 0);
  EXPECT_EQ(m.calc_clear_sec(5), -1.0f);
}

TEST(offline_rules, the_longest_time_counted_adds_whole_bonus_hours) {
  EXPECT_EQ(offline_mode_mgr::sec_max_for_bonus(0.0f), 28800);
  EXPECT_EQ(offline_mode_mgr::sec_max_for_bonus(0.5f), 28800);
  EXPECT_EQ(offline_mode_mgr::sec_max_for_bonus(1.0f), 32400);
  EXPECT_EQ(offline_mode_mgr::sec_max_for_bonus(2.7f), 36000);
  EXPECT_EQ(offline_mode_mgr::instance().sec_max(), 28800);
}

TEST_F(offline_test, the_result_popup_texts_and_what_it_refuses) {
  const std::string max = " (" + lang_mgr::instance().get_text("MAXIMUM") + ")";
  EXPECT_EQ(offline_mode_result::str_stage(5, 9), "5 -> 9" + max);
  EXPECT_EQ(offline_mode_result::str_stage(9, 9), "9" + max);
  EXPECT_NE(offline_mode_result::str_time(28800).find(max), std::string::npos);
  EXPECT_EQ(offline_mode_result::str_time(60).find(max), std::string::npos);

  engine::game_object* holder = rt_->create_object("offline_result");
  auto* popup = holder->add_component<offline_mode_result>();
  auto rubies = std::make_shared<ns_reward::reward_data_list>();
  rubies->add_item(ns_reward::reward_enum::type::GOODS, 1, 10, true);
  auto none = std::make_shared<ns_reward::reward_data_list>();
  struct row {
    const char* what;
    obj_arr args;
    bool ok;
  };
  const row rows[] = {
      {"all there", {obj(5), obj(9), obj(std::int64_t{600}), obj(rubies)}, true},
      {"three arguments", {obj(5), obj(9), obj(std::int64_t{600})}, false},
      {"no current stage", {obj(0), obj(9), obj(std::int64_t{600}), obj(rubies)}, false},
      {"no new stage", {obj(5), obj(0), obj(std::int64_t{600}), obj(rubies)}, false},
      {"no time", {obj(5), obj(9), obj(std::int64_t{0}), obj(rubies)}, false},
      {"an empty reward list", {obj(5), obj(9), obj(std::int64_t{600}), obj(none)}, false},
  };
  for (const row& r : rows)
    EXPECT_EQ(popup->set_info(std::make_shared<obj_arr>(r.args)), r.ok) << r.what;
  // Neither the dark layer nor the back key closes it.
  popup->init();
  EXPECT_FALSE(popup->is_hide_when_click_dark_layer());
  EXPECT_FALSE(popup->is_hide_using_back_btn());
}

}  // namespace
