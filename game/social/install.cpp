/*
 * Ties the social features to start-up through two independent entry points. One passes the chat's
 * block list to a registrar supplied by the caller, the other passes the runtime to each feature's
 * template registration in turn.
 */
#include "game/social/install.h"

#include "game/social/chat/chat_block.h"
#include "game/social/chat/chat_screens.h"
#include "game/social/mail/mail_screens.h"
#include "game/social/notice/notice_screens.h"
#include "game/social/ranking/ranking_popup.h"
#include "game/social/review/review.h"

namespace ns_social {

bool register_saved_stores(const ns_save_data::saved_store_registrar& in_init_item) {
  if (!in_init_item) return false;
  using ns_chat::chat_block_info_mgr;
  // SAVE_TYPE supplies both the type and its name, so the two can't drift apart. The registrar's
  // own result is returned.
  return in_init_item(chat_block_info_mgr::SAVE_TYPE, &chat_block_info_mgr::instance(),
                      ns_save_data::save_data_enum::type_name(chat_block_info_mgr::SAVE_TYPE));
}

void install(engine::runtime& rt) {
  ns_ranking::register_ranking_templates(rt);
  ns_message_box::register_mail_templates(rt);
  ns_chat::register_chat_templates(rt);
  ns_notice_game::register_notice_templates(rt);
  register_review_templates(rt);
}

}  // namespace ns_social
