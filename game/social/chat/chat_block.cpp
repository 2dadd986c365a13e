#include "game/social/chat/chat_block.h"

#include <cmath>

#include "game/core/lang/lang_mgr.h"
#include "game/core/text/text_form.h"
#include "game/core/text/util_mgr_format.h"
#include "game/core/util_convert.h"
#include "game/net_save/save_data/save_data_mgr.h"
#include "game/social/chat/chat_mgr.h"
#include "game/social/chat/chat_text.h"
#include "game/ui/notice/notice.h"
#include "game/ui/popup/popup_mgr.h"

namespace ns_chat {

namespace {

std::string text_of(const char* in_key) { return lang_mgr::instance().get_text(in_key); }

template <class T>
std::shared_ptr<T> arg_ptr(const obj_list& in_args, int in_index) {
  return util_convert::instance().convert_to_type<std::shared_ptr<T>>(in_args, in_index, nullptr);
}

}  // namespace

// --- the block list ------------------------------------------------------------------------

chat_block_info_mgr& chat_block_info_mgr::instance() {
  static chat_block_info_mgr inst;
  return inst;
}

void chat_block_info_mgr::init() { items_ = std::make_unique<table>(); }

bool chat_block_info_mgr::add_item(const chat_info* in_info) {
  if (!in_info || in_info->is_me()) return false;
  return add_item(std::make_shared<chat_block_info>(in_info->uid(), in_info->name(), in_info->profile_image_index()));
}

bool chat_block_info_mgr::add_item(const chat_block_ptr& in_info) {
  if (!in_info || !items_ || is_exist(in_info->uid())) return false;
  items_->add(in_info->uid(), in_info);
  return after_change();
}

bool chat_block_info_mgr::remove_item(const std::string& in_uid) {
  if (!is_exist(in_uid) || !items_->remove(in_uid)) return false;
  return after_change();
}

bool chat_block_info_mgr::after_change() {
  request_save();
  chat_mgr::instance().dispatch_block_refresh();
  if (auto* m = ns_save_data::save_data_mgr::instance()) {
    const std::vector<ns_save_data::save_data_enum::type> types{SAVE_TYPE};
    m->save_to_server(true, &types);
  }
  return true;
}

chat_block_ptr chat_block_info_mgr::get_item(const std::string& in_uid) const {
  if (in_uid.empty() || !items_) return nullptr;
  return items_->get_item(in_uid);
}

const std::vector<std::string>& chat_block_info_mgr::index_list() const {
  static const std::vector<std::string> none;
  return items_ ? items_->index_list() : none;
}

bool chat_block_info_mgr::check_block_me() {
  if (block_remain_time_ <= 0) return false;
  return ns_popup::popup_mgr::instance().show_using_params(ns_popup::popup_enum::index::CHAT_BLOCK_ME,
                                                          {obj(static_cast<std::int32_t>(block_remain_time_))});
}

// --- confirmations ------------------------------------------------------------------------------

bool util_ban::show_ban_confirm(const chat_info_ptr& in_info) const {
  if (!in_info || in_info->is_me() || in_info->msg_type() != chat_enum::msg_type::NORMAL) return false;
  if (chat_block_info_mgr::instance().is_exist(in_info->uid())) return false;
  return ns_popup::popup_mgr::instance().show_common_confirm_popup(
      text_of(chat_text::BAN), str_with_name(chat_text::BAN_CONFIRM, in_info->name(), NAME_ON_PANEL), &util_ban::onBan,
      std::make_shared<obj_arr>(obj_arr{obj(in_info)}), nullptr, nullptr, text_of(chat_text::BAN2), true);
}

void util_ban::onBan(const obj_list& in_args) {
  auto info = arg_ptr<chat_info>(in_args, 0);
  if (info && chat_block_info_mgr::instance().add_item(info.get())) {
    notice_ban_succ(info->name());
    return;
  }
  ns_notice::notice_mgr::instance().show_error_notice("");
}

bool util_ban::notice_ban_succ(const std::string& in_name) {
  if (in_name.empty()) return false;
  return ns_notice::notice_mgr::instance().show_notice(str_with_name(chat_text::BAN_SUCC_NOTICE, in_name, NAME_ON_DARK));
}

bool util_ban::show_ban_cancel_confirm(const chat_block_ptr& in_info) const {
  if (!in_info || !chat_block_info_mgr::instance().is_exist(in_info->uid())) return false;
  return ns_popup::popup_mgr::instance().show_common_confirm_popup(
      text_of(chat_text::BAN_CANCEL), str_with_name(chat_text::BAN_CANCEL_CONFIRM, in_info->name(), NAME_ON_PANEL),
      &util_ban::onBanCancel, std::make_shared<obj_arr>(obj_arr{obj(in_info)}), nullptr, nullptr,
      text_of(chat_text::BAN_CANCEL), true);
}

void util_ban::onBanCancel(const obj_list& in_args) {
  auto info = arg_ptr<chat_block_info>(in_args, 0);
  if (info && chat_block_info_mgr::instance().remove_item(info->uid())) notice_ban_cancel_succ(info->name());
}

bool util_ban::notice_ban_cancel_succ(const std::string& in_name) {
  if (in_name.empty()) return false;
  return ns_notice::notice_mgr::instance().show_notice(str_with_name(chat_text::BAN_CANCEL_SUCC_NOTICE, in_name, NAME_ON_DARK));
}

// --- the send window ------------------------------------------------------------------------------

chat_spam_prevention_time_mgr& chat_spam_prevention_time_mgr::instance() {
  static chat_spam_prevention_time_mgr inst;
  return inst;
}

chat_spam_prevention_time_mgr::chat_spam_prevention_time_mgr()
    : cooltime_abstract(ns_timer::timer_enum::type::CHAT_SPAM_PREVENTION, true) {
  bind();
}

void chat_spam_prevention_time_mgr::onComplete(timer_type) {
  stop_timer();
  send_count_ = 0;
}

bool chat_spam_prevention_time_mgr::check_send(const std::string& in_text) {
  if (in_text.empty()) return false;
  const bool is_same = in_text == msg_prev_;
  if (!check_send_enable(is_same)) return false;
  if (is_same) {
    ++send_same_count_;
  } else {
    msg_prev_ = in_text;
    send_same_count_ = 1;
  }
  add_send_count();
  return true;
}

bool chat_spam_prevention_time_mgr::check_send_enable(bool in_is_same) {
  if (send_count_ >= chat_enum::SPAM_COUNT_MAX && is_playing()) {
    show_spam_notice_time();
    return false;
  }
  if (send_same_count_ >= chat_enum::SPAM_SAME_COUNT_MAX && in_is_same) {
    show_spam_notice_same();
    return false;
  }
  return true;
}

void chat_spam_prevention_time_mgr::add_send_count() {
  ++send_count_;
  if (!is_playing()) start_timer(chat_enum::SPAM_RESET_TIME);
}

bool chat_spam_prevention_time_mgr::show_spam_notice_time() const {
  const int sec = static_cast<int>(std::ceil(cooltime_remain_sec()));
  if (sec <= 0) return false;
  return ns_notice::notice_mgr::instance().show_error_notice_using_str(
      core_text::replace_all(text_of(chat_text::CHAT_SPAM_NOTICE), "{0}", util_mgr_format::instance().str_num(sec)));
}

bool chat_spam_prevention_time_mgr::show_spam_notice_same() const {
  return ns_notice::notice_mgr::instance().show_error_notice_using_str(text_of(chat_text::CHAT_SPAM_NOTICE_SAME));
}

void chat_spam_prevention_time_mgr::reset() {
  stop_timer();
  send_count_ = 0;
}

}  // namespace ns_chat
