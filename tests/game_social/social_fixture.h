// A headless game with the test game server set as its server: the ranking
// requests go to it over the loopback interface.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "game/net_save/network/ip_info_mgr.h"
#include "game/net_save/network/server_setting.h"
#include "game/ui/popup/popup_mgr.h"
#include "game_test_server.h"
#include "tests/game_ui/toolkit_fixture.h"

class social_fixture : public toolkit_fixture {
 protected:
  void SetUp() override {
    toolkit_fixture::SetUp();
    ASSERT_TRUE(server_.start());
    ns_network::server_setting::set_override(server_.base_address());
    ASSERT_TRUE(lib_network::ip_info_mgr::instance().setup_from_setting());
    // The popup layers of a screen, on a canvas of the portrait layout.
    engine::game_object& cv = canvas({720.0f, 1280.0f});
    for (const char* tag : {"popup_btm", "popup", "popup_top", "popup_full", "result", "popup_common", "popup_reward",
                            "menu", "notice", "sleep"})
      engine::ui::factory::make_rect(cv, tag, {engine::ui::anchor_preset::stretch_all, {0, 0}, {0, 0}, true})
          ->owner()
          .set_tag(tag);
    game_info_mgr::instance().set_uid("me-uid");
    game_info_mgr::instance().set_nickname("Mina");
  }
  void TearDown() override {
    ns_popup::popup_mgr::instance().hide_all(false, false, ns_popup::popup_enum::index::NONE);
    rt_.reset();
    ns_popup::popup_mgr::instance().reset();
    server_.stop();
    ns_network::server_setting::set_override("");
    lib_network::ip_info_mgr::instance().reset();
    toolkit_fixture::TearDown();
  }
  // Steps frames until the condition holds, at most a few real seconds (the
  // server answers on its own thread).
  bool steps_until(const std::function<bool()>& in_cond, double in_real_seconds = 5.0) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(in_real_seconds);
    while (std::chrono::steady_clock::now() < end) {
      if (in_cond()) return true;
      step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return in_cond();
  }
  static ns_popup::popup_mgr& pm() { return ns_popup::popup_mgr::instance(); }

  cm_test::game_test_server server_;
};
