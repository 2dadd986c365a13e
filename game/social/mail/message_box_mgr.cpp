/*
 * Turns a claim into a request to the server and, once it is answered, into granted rewards, and
 * tells the screens what changed. take and take_all only pick mail numbers and hand them to
 * message_box_connect_mgr; this code removes mails in do_process_take, which works from the
 * request that was sent. The list belongs to message_box_info_mgr and can change between request
 * and answer. List, record and count refreshes wait for the next frame, while the other events are
 * raised at once. Text calls are passed on to util_str.
 */
#include "game/social/mail/message_box_mgr.h"

#include <algorithm>

#include "game/core/enums/goods_enum.h"
#include "game/core/reward/reward_data_list.h"
#include "game/core/timer/timer_helper.h"
#include "game/core/trace/event_trace.h"
#include "game/economy/ad/ad_data.h"
#include "game/economy/ad/ad_mgr.h"
#include "game/economy/reward/reward_mgr.h"
#include "game/net_save/save_data/save_data_mgr.h"
#include "game/social/mail/message_box_connect_mgr.h"
#include "game/ui/popup/popup_mgr.h"

namespace ns_message_box {

namespace {

using ns_timer::timer_enum;

// A fairy-ad mail taken counts as a watched ad of its kind: its watch
// count, the package offer it may lead to and its cooldown.
void book_fairy_ad(ns_ad::ad_enum::index in_ad) {
  ns_trace::emit("mail_fairy_ad", [&] { return engine::json::ordered{{"ad", static_cast<int>(in_ad)}}; });
  ns_ad::ad_watch_mgr::instance().do_process_after_watch_complete(in_ad);
}

// The callback holds the event by reference, so the event must outlive the timer; the callers pass
// members of the static message_box_mgr, which do. Listeners are checked again when the timer
// fires, since the last one may have left during the frame.
bool dispatch_next_frame(ns_event::event<>& in_event, timer_enum::type in_timer) {
  if (!in_event.has_listener()) return false;
  return ns_timer::timer_helper::instance().start_using_frame(
             in_timer, 1,
             [&in_event, in_timer](const obj_list&) {
               if (!in_event.has_listener()) return;
               // Clearing comes before raising. Requests gathered under in_timer are answered by
               // this one raise, and a refresh that a listener asks for while it runs is not swept
               // away with them.
               ns_timer::timer_helper::instance().remove_items(in_timer);
               in_event.raise();
             },
             nullptr, true) > 0;
}

}  // namespace

message_box_mgr& message_box_mgr::instance() {
  static message_box_mgr inst;
  return inst;
}

void message_box_mgr::init() { util_str_ = std::make_unique<util_str>(); }

bool message_box_mgr::dispatch_refresh() {
  return dispatch_next_frame(event_refresh, timer_enum::type::DELAY_REFRESH_MESSAGE_BOX);
}
bool message_box_mgr::dispatch_record_refresh() {
  return dispatch_next_frame(event_record_refresh, timer_enum::type::DELAY_REFRESH_MESSAGE_BOX_RECORD);
}
bool message_box_mgr::dispatch_count_refresh() {
  return dispatch_next_frame(event_count_refresh, timer_enum::type::DELAY_REFRESH_MESSAGE_BOX_COUNT);
}
// Raised within the call, not a frame later, so the listeners have run by the time this returns.
bool message_box_mgr::dispatch_text_refresh() { return event_text_refresh.has_listener() && event_text_refresh.raise(); }
bool message_box_mgr::dispatch_state_refresh(int in_no) {
  return in_no >= 0 && event_state_refresh.has_listener() && event_state_refresh.raise(in_no);
}
bool message_box_mgr::dispatch_add_succ(int in_type) {
  return in_type != -1 && event_add_succ.has_listener() && event_add_succ.raise(in_type);
}

// --- claiming ------------------------------------------------------------------------------------

bool message_box_mgr::take(int in_no) {
  // Only a listed mail can be asked for; the request then takes the same path as take_all, with a
  // single number.
  if (in_no < 0 || !message_box_info_mgr::instance().get_item_using_no(in_no)) return false;
  return message_box_connect_mgr::instance().take(std::vector<int>{in_no});
}

bool message_box_mgr::take_all() {
  const auto& items = message_box_info_mgr::instance().items();
  if (items.empty()) return false;
  std::vector<int> numbers;
  for (const auto& m : items) {
    // Tested before a number is added, so the request holds at most TAKE_ALL_COUNT_MAX of them.
    // Skipped mails use up no place, and mails past the limit stay for another call.
    if (static_cast<int>(numbers.size()) >= message_box_enum::TAKE_ALL_COUNT_MAX) break;
    if (!m || !m->is_reward_valid() || m->is_pick_key() || m->no() < 0) continue;
    // Numbers must be distinct: do_process_take would handle a repeated one twice, and on the
    // second pass could find the removed mail again in the request and add its reward once more.
    if (std::find(numbers.begin(), numbers.end(), m->no()) != numbers.end()) continue;
    numbers.push_back(m->no());
  }
  return message_box_connect_mgr::instance().take(numbers);
}

bool message_box_mgr::do_process_take(const take_request* in_request) {
  if (!in_request || in_request->numbers.empty()) return false;
  auto& list = message_box_info_mgr::instance();
  std::shared_ptr<ns_reward::reward_data_list> rewards;
  // Walked by index because mails runs parallel to numbers: the mail asked for as numbers[2] is
  // mails[2]. The bounds check below allows mails to be shorter.
  for (std::size_t i = 0; i < in_request->numbers.size(); ++i) {
    const int no = in_request->numbers[i];
    if (no < 0) continue;
    // The server took the mail: its reward is granted even when the list was
    // refreshed meanwhile and no longer holds it.
    message_box_info_ptr mail = list.get_item_using_no(no);
    if (!mail && i < in_request->mails.size()) mail = in_request->mails[i];
    if (!mail) continue;
    if (mail->is_reward_valid()) {
      // Made at the first valid reward, so a null list after the loop means that no mail had
      // anything to grant.
      if (!rewards) rewards = std::make_shared<ns_reward::reward_data_list>();
      rewards->add_item(mail->reward_data().get(), true);
    }
    list.remove_item(no);
    if (mail->type() == static_cast<int>(message_box_enum::type::FAIRY_REWARD_AD) && mail->reward_data()) {
      // The reward index picks the ad to book: the RUBY index books FAIRY_RUBY, the GOLD index
      // FAIRY_GOLD, and a fairy-ad mail with another index books nothing.
      const int index = mail->reward_index();
      if (index == static_cast<int>(ns_goods::goods_enum::goods_type::RUBY)) book_fairy_ad(ns_ad::ad_enum::index::FAIRY_RUBY);
      else if (index == static_cast<int>(ns_goods::goods_enum::goods_type::GOLD)) book_fairy_ad(ns_ad::ad_enum::index::FAIRY_GOLD);
    }
  }
  if (auto* saves = ns_save_data::save_data_mgr::instance()) saves->save_auto();
  // Both are raised on the next frame, after the whole batch is removed and the grant below has
  // run, so ten mails taken together cause one redraw rather than ten.
  dispatch_count_refresh();
  dispatch_refresh();
  ns_trace::emit("mail_take", [&] {
    return engine::json::ordered{{"count", static_cast<std::int64_t>(in_request->numbers.size())},
                                 {"rewards", rewards ? rewards->count() : 0}};
  });
  // Mails without a reward end here: they are removed, but the detail popup is not hidden by this
  // code and no result is shown.
  if (rewards && rewards->is_valid()) {
    ns_popup::popup_mgr::instance().hide(ns_popup::popup_enum::index::MAIL_DETAIL, true, false);
    auto& reward = ns_reward::reward_mgr::instance();
    reward.take(rewards.get(), "msg");
    if (rewards->count() > 0) reward.show_take_result_popup(rewards, false, false);
  }
  // True means the request was processed, not that a reward was granted.
  return true;
}

bool message_box_mgr::show_detail(const message_box_info_ptr& in_info, bool in_is_record) {
  if (!in_info) return false;
  return ns_popup::popup_mgr::instance().show_using_params(ns_popup::popup_enum::index::MAIL_DETAIL,
                                                           {obj(in_info), obj(in_is_record)});
}

bool message_box_mgr::show_manage() {
  return ns_popup::popup_mgr::instance().show_using_params(ns_popup::popup_enum::index::MAIL_BOX, {});
}

// --- texts ---------------------------------------------------------------------------------------

std::string message_box_mgr::convert_desc(std::string_view in_text) const {
  // This and the text calls below give an empty string without util_str_, which init() creates.
  return util_str_ ? util_str_->convert_desc(in_text) : std::string();
}
std::string message_box_mgr::str_time(const message_box_info* in_info) const {
  return util_str_ ? util_str_->str_time(in_info) : std::string();
}
std::string message_box_mgr::str_title_msg_common(int in_type) const {
  return util_str_ ? util_str_->str_title_msg_common(in_type) : std::string();
}
std::string message_box_mgr::str_desc_msg_common(int in_type) const {
  return util_str_ ? util_str_->str_desc_msg_common(in_type) : std::string();
}
std::string message_box_mgr::str_title(const message_box_info* in_info, const message_box_text_info* in_text) const {
  return util_str_ ? util_str_->str_title(in_info, in_text) : std::string();
}
std::string message_box_mgr::str_desc(const message_box_info* in_info, const message_box_text_info* in_text) const {
  return util_str_ ? util_str_->str_desc(in_info, in_text) : std::string();
}

}  // namespace ns_message_box
