// The social features' headless game (the test game server, popup layers)
// with the operator tool's two servers on the test server's operator sites
// "live" and "test".
#pragma once

#include "game/net_save/network/http_connect_mgr.h"
#include "game/net_save/network/ip_info_mgr.h"
#include "game/tools/op/op_tool_mgr.h"
#include "game/tools/op/op_tool_setting.h"
#include "game/ui/popup/popup_mgr.h"
#include "tests/game_social/social_fixture.h"
#include "tests/support/trace_capture.h"

class op_fixture : public social_fixture {
 protected:
  using op_tool_mgr = ns_tool_op::op_tool_mgr;

  void SetUp() override {
    social_fixture::SetUp();
    ns_tool_op::op_tool_setting::set_override(server_.op_base_address("live"), server_.op_base_address("test"));
    ASSERT_TRUE(ns_tool_op::op_tool_setting::apply());
    mgr().reset();
    game_info_mgr::instance().set_uid("");
    game_info_mgr::instance().set_nickname("");
  }
  void TearDown() override {
    social_fixture::TearDown();
    ns_tool_op::op_tool_setting::set_override("", "");
    mgr().reset();
  }
  static op_tool_mgr& mgr() { return op_tool_mgr::instance(); }
  // Steps until the main channel's queue is empty (every answer handled).
  bool settle() {
    using lib_network::http_connect_mgr;
    const char* names[] = {op_tool_mgr::PACKET_ENABLE, op_tool_mgr::PACKET_UID_GET_USING_NICKNAME,
                           op_tool_mgr::PACKET_LOAD, op_tool_mgr::PACKET_NICKNAME_GET, op_tool_mgr::PACKET_SAVE,
                           op_tool_mgr::PACKET_USER_MAINTENANCE_END, op_tool_mgr::PACKET_USER_SAVE_DATA_STATE_SET};
    const bool ok = steps_until([&] {
      for (const char* n : names)
        if (http_connect_mgr::instance().is_exist(n)) return false;
      return true;
    });
    steps(3);
    return ok;
  }
  // The (title, text) of every message the tool showed, in order.
  std::vector<std::pair<std::string, std::string>> messages() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& e : trace_.events("op_tool_message"))
      out.emplace_back(e.value("title", std::string()), e.value("text", std::string()));
    return out;
  }
  // The packets that reached a site, in order.
  std::vector<std::string> packets(const std::string& in_site) const {
    std::vector<std::string> out;
    for (const auto& r : server_.requests())
      if (r.on == cm_test::game_test_server::channel::op && r.site == in_site) out.push_back(r.packet);
    return out;
  }

  trace_capture trace_;
};
