#include "game/social/message_box/message_box_text_info_mgr.h"

namespace ns_message_box {

message_box_text_info_mgr& message_box_text_info_mgr::instance() {
  static message_box_text_info_mgr inst;
  return inst;
}

// TODO(mail): empty the text cache once the mail texts exist; there is none yet.
bool message_box_text_info_mgr::reset() { return false; }

}  // namespace ns_message_box
