// The front of the mail box: the mail events the screens listen to, claiming
// one mail or every claimable mail, what a successful take does (grant,
// remove, book the fairy ads, save, refresh), the two mail popups and the
// mail texts.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/event/event.h"
#include "game/social/mail/message_box_info.h"
#include "game/social/mail/util_str.h"

namespace ns_message_box {

// The mails of one take request as they stood when it was asked for: the
// numbers sent, and the mail of each number that was listed then.
struct take_request {
  std::vector<int> numbers;
  std::vector<message_box_info_ptr> mails;  // by position of numbers; none where not listed
  std::string str_msg_list;                 // the numbers as sent
  bool is_answered = false;
};

class message_box_mgr {
 public:
  static constexpr const char* TAG = "ns_message_box.message_box_mgr";
  static message_box_mgr& instance();
  void init();

  ns_event::event<> event_refresh;
  ns_event::event<> event_record_refresh;
  ns_event::event<> event_text_refresh;
  ns_event::event<> event_count_refresh;
  ns_event::event<int> event_state_refresh;
  ns_event::event<int> event_add_succ;

  // Raised once on the next frame however often asked within one; false
  // without listeners.
  bool dispatch_refresh();
  bool dispatch_record_refresh();
  bool dispatch_count_refresh();
  bool dispatch_text_refresh();
  bool dispatch_state_refresh(int in_no);
  bool dispatch_add_succ(int in_type);

  // Claims one listed mail.
  bool take(int in_no);
  // Claims every listed mail with a valid reward that is not a key, at most
  // TAKE_ALL_COUNT_MAX at once.
  bool take_all();
  // What a successful take answer does with the mails of its request: their
  // rewards granted once (merged), the mails removed from the list, fairy-ad
  // mails booked as watched ads, an auto-save and the refreshes. False for
  // no request or an empty one.
  bool do_process_take(const take_request* in_request);

  bool show_detail(const message_box_info_ptr& in_info, bool in_is_record);
  bool show_manage();
  static bool is_record_type(int in_state) { return message_box_enum::is_record_state(in_state); }

  // --- texts ------------------------------------------------------------------------------------------
  std::string convert_desc(std::string_view in_text) const;
  std::string str_time(const message_box_info* in_info) const;
  std::string str_title_msg_common(int in_type) const;
  std::string str_desc_msg_common(int in_type) const;
  std::string str_title(const message_box_info* in_info, const message_box_text_info* in_text) const;
  std::string str_desc(const message_box_info* in_info, const message_box_text_info* in_text) const;

 private:
  message_box_mgr() { init(); }
  std::unique_ptr<util_str> util_str_;
};

}  // namespace ns_message_box
