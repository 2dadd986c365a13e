/*
 * Keeps one title and description per mail type, where the first texts stored stay until reset.
 * check_get_from_server fills a gap from the built-in texts of message_box_mgr before asking for
 * the server.
 */
#include "game/social/mail/message_box_text_info_mgr.h"

#include "game/social/mail/message_box_mgr.h"

namespace ns_message_box {

message_box_text_info_mgr& message_box_text_info_mgr::instance() {
  static message_box_text_info_mgr inst;
  return inst;
}

bool message_box_text_info_mgr::add_item(int in_type, const std::string& in_title, const std::string& in_desc) {
  if (in_type < 0 || items_.has_item(in_type)) return false;
  return items_.add(in_type, std::make_shared<message_box_text_info>(in_type, in_title, in_desc));
}

message_box_text_info_ptr message_box_text_info_mgr::get_item(int in_type) const {
  return in_type < 0 ? nullptr : items_.get_item(in_type);
}

bool message_box_text_info_mgr::check_get_from_server(int in_type) {
  if (in_type < 0 || items_.has_item(in_type)) return false;
  auto& mgr = message_box_mgr::instance();
  const std::string title = mgr.str_title_msg_common(in_type);
  // The title alone decides, because str_desc_msg_common falls back to a general text for types it
  // does not know.
  if (title.empty()) return true;
  add_item(in_type, title, mgr.str_desc_msg_common(in_type));
  return false;
}

}  // namespace ns_message_box
