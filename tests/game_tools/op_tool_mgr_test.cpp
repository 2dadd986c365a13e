// The operator requests: where they go, what refuses them before sending,
// the one-of-a-name queue, the enable answer that quits, the unlock answer,
// the server line of the top screen, and the tool's switch.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/runtime.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/net_save/session/session.h"
#include "game/tools/op/controller.h"
#include "op_fixture.h"

namespace {

class op_tool_mgr_test : public op_fixture {};

TEST_F(op_tool_mgr_test, a_live_and_a_test_request_of_one_name_differ_only_in_their_base_address) {
  game_info_mgr::instance().set_uid("u-1");
  ns_network::session::instance().set_db_index(2);
  ASSERT_TRUE(mgr().send_user_save_data_state_set(true));
  ASSERT_TRUE(settle());
  ASSERT_TRUE(mgr().send_user_save_data_state_set(false));
  ASSERT_TRUE(settle());
  const auto reqs = server_.requests();
  ASSERT_EQ(reqs.size(), 2u);
  EXPECT_EQ(reqs[0].site, "live");
  EXPECT_EQ(reqs[1].site, "test");
  EXPECT_EQ(reqs[0].packet, reqs[1].packet);
  EXPECT_EQ(reqs[0].fields, reqs[1].fields);
  EXPECT_EQ(reqs[0].fields.at("uid"), "u-1");
  EXPECT_EQ(reqs[0].fields.at("db_idx"), "2");
  // The last request went to the test site, and the screen line says so.
  ASSERT_TRUE(mgr().last_target().has_value());
  EXPECT_FALSE(mgr().last_target()->is_live);
  EXPECT_EQ(mgr().last_target()->url, server_.op_base_address("test") + "/handler/user_save_data_state_set_req.php");
  EXPECT_EQ(ns_tool_op::control::str_server_type(),
            std::string(ns_tool_op::control::STR_SERVER_TEST) + " " + mgr().last_target()->url);
}

TEST_F(op_tool_mgr_test, a_request_without_a_name_an_address_or_an_account_id_sends_nothing) {
  EXPECT_FALSE(mgr().send_packet("", nullptr, nullptr, false, true, true));
  // No current account: neither the unlock nor the state mark goes out.
  EXPECT_FALSE(mgr().send_user_maintenance_end(true));
  EXPECT_FALSE(mgr().send_user_save_data_state_set(true));
  // A server without an address is never replaced by another.
  lib_network::ip_info_mgr::instance().reset();
  ns_tool_op::op_tool_setting::set_override(server_.op_base_address("live"), "");
  EXPECT_FALSE(ns_tool_op::op_tool_setting::apply());
  game_info_mgr::instance().set_uid("u-1");
  EXPECT_FALSE(mgr().send_user_save_data_state_set(false));
  steps(10);
  EXPECT_TRUE(server_.requests().empty());
  EXPECT_FALSE(mgr().last_target().has_value());
  EXPECT_EQ(ns_tool_op::control::str_server_type(),
            "라이브: " + server_.op_base_address("live") + "\n테스트: " + ns_tool_op::control::STR_SERVER_NONE);
}

TEST_F(op_tool_mgr_test, the_same_request_asked_twice_while_queued_goes_out_once) {
  EXPECT_TRUE(mgr().send_enable());
  EXPECT_FALSE(mgr().send_enable());
  ASSERT_TRUE(settle());
  EXPECT_EQ(packets("live"), (std::vector<std::string>{"enable_req"}));
  // Once answered, it may go out again.
  EXPECT_TRUE(mgr().send_enable());
  ASSERT_TRUE(settle());
  EXPECT_EQ(server_.count("enable_req"), 2);
  EXPECT_FALSE(game_mgr::instance().did_quit());
}

TEST_F(op_tool_mgr_test, the_unlock_answer_ends_the_work_and_tells_its_result_only_when_asked) {
  server_.add_op_account("live", {.uid = "u-1", .nickname = "Mina"});
  game_info_mgr::instance().set_uid("u-1");
  mgr().set_is_work_ing(true);
  ASSERT_TRUE(mgr().send_user_maintenance_end(true));
  ASSERT_TRUE(settle());
  EXPECT_FALSE(mgr().is_work_ing());
  EXPECT_FALSE(server_.find_op_account("live", "u-1")->is_locked);
  // An unknown account fails: told with the notice asked for, silent without.
  game_info_mgr::instance().set_uid("u-2");
  ASSERT_TRUE(mgr().send_user_maintenance_end(true));
  ASSERT_TRUE(settle());
  ASSERT_TRUE(mgr().send_user_maintenance_end(false));
  ASSERT_TRUE(settle());
  const std::vector<std::pair<std::string, std::string>> want = {{"NOTICE", op_tool_mgr::STR_UNLOCK_SUCC},
                                                                  {"ERROR", op_tool_mgr::STR_UNLOCK_FAIL}};
  EXPECT_EQ(messages(), want);
}

TEST_F(op_tool_mgr_test, a_failed_request_is_tried_again_at_its_own_server_never_at_the_game_server) {
  // The fixture's game server is configured too: a failed operator request
  // must not turn to it.
  server_.set_status_override("enable_req", 500);
  ASSERT_TRUE(mgr().send_enable());
  ASSERT_TRUE(steps_until([&] { return server_.count("enable_req") >= 2; }));
  server_.set_status_override("enable_req", std::nullopt);
  EXPECT_TRUE(steps_until([] { return !lib_network::http_connect_mgr::instance().is_exist("enable_req"); }, 10.0));
  for (const auto& r : server_.requests()) EXPECT_EQ(r.on, cm_test::game_test_server::channel::op) << r.packet;
  EXPECT_EQ(packets("live"), std::vector<std::string>(static_cast<std::size_t>(server_.count("enable_req")), "enable_req"));
  EXPECT_FALSE(game_mgr::instance().did_quit());
}

TEST_F(op_tool_mgr_test, a_refused_enable_answer_quits_the_tool) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        server_.set_op_enable_result(0);
        mgr().send_enable();
        settle();
        std::exit(game_mgr::instance().did_quit() && rt_->quit_requested() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(op_tool_mgr_test, with_the_switch_off_the_tool_scene_quits_at_once_and_sends_nothing) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        engine::game_object* obj = rt_->create_object("op_tool");
        obj->set_active(false);
        auto* c = obj->add_component<ns_tool_op::controller>();
        c->is_op_tool = false;
        obj->set_active(true);
        steps(10);
        const bool quiet = server_.requests().empty() && !c->did_start();
        std::exit(quiet && game_mgr::instance().did_quit() && rt_->quit_requested() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(op_tool_mgr_test, the_switch_on_starts_the_tool_through_its_last_step) {
  engine::game_object* obj = rt_->create_object("op_tool");
  auto* c = obj->add_component<ns_tool_op::controller>();
  ASSERT_TRUE(c->is_op_tool);
  steps(5);
  EXPECT_TRUE(c->did_start());
  EXPECT_FALSE(game_mgr::instance().did_quit());
  EXPECT_TRUE(server_.requests().empty());
}

TEST(op_tool_setting_test, an_address_with_a_secret_a_query_or_plain_http_to_another_host_is_refused) {
  using ns_tool_op::op_tool_setting;
  struct row {
    const char* address;
    bool ok;
  };
  const row rows[] = {{"https://op.example.net/tool", true},
                      {"http://127.0.0.1:8080/live", true},
                      {"http://op.example.net/tool", false},
                      {"https://admin:secret@op.example.net/tool", false},
                      {"https://op.example.net/tool?key=secret", false},
                      {"ftp://op.example.net/tool", false}};
  for (const row& r : rows) EXPECT_EQ(op_tool_setting::is_acceptable(r.address), r.ok) << r.address;
  op_tool_setting::set_override("https://op.example.net/tool/", "https://user:pw@op-test.example.net/");
  EXPECT_EQ(op_tool_setting::base_address(true).value_or(""), "https://op.example.net/tool");
  EXPECT_FALSE(op_tool_setting::base_address(false).has_value());
  op_tool_setting::set_override("", "");
}

}  // namespace
