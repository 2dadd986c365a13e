// A headless game with the test game server set as its server: the ranking
// requests go to it over the loopback interface.
#pragma once

#include <functional>

#include "game/ui/popup/popup_mgr.h"
#include "server_session.h"
#include "tests/game_ui/toolkit_fixture.h"

class social_fixture : public toolkit_fixture {
 protected:
  void SetUp() override {
    toolkit_fixture::SetUp();
    ASSERT_TRUE(session_.start());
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
    session_.stop();
    toolkit_fixture::TearDown();
  }
  // Steps frames until the condition holds, at most a few real seconds (the
  // server answers on its own thread).
  bool steps_until(const std::function<bool()>& in_cond, double in_real_seconds = 30.0) {
    return cm_test::steps_until([this] { step(); }, in_cond, in_real_seconds);
  }
  static ns_popup::popup_mgr& pm() { return ns_popup::popup_mgr::instance(); }

  cm_test::server_session session_;
  cm_test::game_test_server& server_ = session_.server();
};
