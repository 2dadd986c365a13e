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
  h.reset_text_caches = [] { ns_message_box::message_box_text_info_mgr::instance().reset(); };
}

}  // namespace ns_social
