#include "game/social/hooks.h"

#include "game/core/hooks.h"
#include "game/social/chat/chat_info.h"
#include "game/social/chat/chat_mgr.h"
#include "game/core/util_convert.h"
#include "game/net_save/network/server_setting.h"
#include "game/social/mail/message_box_text_info_mgr.h"
#include "game/social/notice/notice_game.h"
#include "game/ui/popup/popup_reserve_mgr.h"
#include "game/ui/services/ui_services.h"

namespace ns_social {

void install_hooks() {
  auto& h = core_hooks::instance();
  h.reset_chat = [] { ns_chat::chat_info_mgr::instance().reset(); };
  h.reset_chat_ranking = [] { ns_chat::chat_ranking_info_mgr::instance().reset(); };
  h.find_chat_channel_using_system = [] { return ns_chat::chat_mgr::instance().find_channel_using_system(); };
  h.dispatch_chat_hidden_refresh = [] { ns_chat::chat_mgr::instance().dispatch_hidden_refresh(); };
  h.reset_text_caches = [] { ns_message_box::message_box_text_info_mgr::instance().reset(); };
  // A queued notice entry opens the board.
  auto& ui = ns_ui::get_services();
  auto before = ui.reserve_action;
  ui.reserve_action = [before](int in_type, const obj& in_request) {
    if (in_type == static_cast<int>(ns_popup::popup_enum::reserve_type::NOTICE_GAME)) {
      const auto head = util_convert::instance().convert_to_type<std::shared_ptr<ns_popup::reserve_data_abstract>>(
          in_request, nullptr);
      auto* d = dynamic_cast<ns_popup::reserve_data_notice_game*>(head.get());
      return d && ns_notice_game::notice_game_mgr::instance().show_manage(d->need_send_packet());
    }
    return before ? before(in_type, in_request) : false;
  };
}

}  // namespace ns_social
