#include "game/social/install.h"

#include "game/social/chat/chat_screens.h"
#include "game/social/mail/mail_screens.h"
#include "game/social/notice/notice_screens.h"
#include "game/social/ranking/ranking_popup.h"
#include "game/social/review/review.h"

namespace ns_social {

void install(engine::runtime& rt) {
  ns_ranking::register_ranking_templates(rt);
  ns_message_box::register_mail_templates(rt);
  ns_chat::register_chat_templates(rt);
  ns_notice_game::register_notice_templates(rt);
  register_review_templates(rt);
}

}  // namespace ns_social
