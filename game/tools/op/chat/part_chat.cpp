/*
 * Keeps the chat panel's input empty: the first refresh, the refresh button and an accepted reset
 * answer each clear it.
 */
#include "game/tools/op/chat/part_chat.h"

#include "engine/ui/input_field.h"
#include "game/net_save/network/answer_fields.h"

namespace ns_tool_op::chat {

bool part_chat::refresh(const obj_list&) {
  if (is_first_refresh()) {
    set_is_first_refresh(false);
    clear_input();
  }
  return true;
}

void part_chat::onRefreshClick() { clear_input(); }

bool part_chat::send_reset(int, int) { return false; }

bool part_chat::send_refresh(int, int) { return false; }

void part_chat::on_reset_ans(const std::shared_ptr<const fields>& in_fields) {
  // Field 1 is the result; a null answer or another value leaves the typed text.
  if (in_fields && lib_network::answer_int(*in_fields, 1) == 1) clear_input();
}

void part_chat::clear_input() {
  if (input_chat) input_chat->set_text("");
}

}  // namespace ns_tool_op::chat
