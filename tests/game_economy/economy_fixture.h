// The interface's headless game with an empty wallet, and what the goods
// refresh event and the toasts said.
#pragma once

#include <utility>
#include <vector>

#include "game/economy/goods/goods_mgr.h"
#include "game/net_save/user/user_info_mgr.h"
#include "game/ui/notice/notice.h"
#include "tests/game_ui/ui_fixture.h"

struct economy_fixture : ui_fixture {
  using goods_type = ns_goods::goods_enum::goods_type;
  using refresh_type = ns_goods::goods_enum::refresh_type;
  using reward_type = ns_reward::reward_enum::type;

  std::vector<std::pair<int, refresh_type>> refreshes;

  void SetUp() override {
    ui_fixture::SetUp();
    wallet().reset();
    ns_goods::goods_mgr::instance().event_goods_refresh.add(
        this, [this](int in_type, refresh_type in_kind) { refreshes.emplace_back(in_type, in_kind); });
  }
  void TearDown() override {
    ns_goods::goods_mgr::instance().event_goods_refresh.remove(this);
    ui_fixture::TearDown();
  }

  static ns_user::user_info_mgr& wallet() { return ns_user::user_info_mgr::instance(); }
  static ns_goods::goods_mgr& goods() { return ns_goods::goods_mgr::instance(); }
  static int g(goods_type t) { return static_cast<int>(t); }

  // The popup of an index once it has opened through the popup manager (a
  // request waits a frame, its template a load); null when it does not.
  template <class P>
  P* open_popup(ns_popup::popup_enum::index in_index, int in_frames = 60) {
    for (int i = 0; i < in_frames; ++i) {
      if (auto* p = dynamic_cast<P*>(pm().get_popup(in_index)); p && p->owner().active_in_hierarchy()) return p;
      step();
    }
    return nullptr;
  }

  // The toast's text once it shows (a request waits a frame).
  std::string toast_text() {
    step(4);
    auto* p = dynamic_cast<ns_notice::notice*>(pm().get_popup(ns_popup::popup_enum::index::NOTICE));
    return p && p->txt_desc.get() ? p->txt_desc->get_text() : std::string();
  }
};
