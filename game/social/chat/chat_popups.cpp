/*
 * Fills the chat's popups for choosing a channel, reporting a sender, showing the player's own ban
 * and managing blocked users. Popups receive their arguments as a list read by position and refuse
 * to fill when a needed one is missing. The two lists clear their rows and build them again on
 * each fill, so what they show is the state at that moment. A row only passes on a tap; the
 * channel itself changes in a confirm callback, through the game record.
 */
#include "game/social/chat/chat_popups.h"

#include "engine/core/runtime.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/text/text_form.h"
#include "game/core/text/util_mgr_format.h"
#include "game/core/time/time_mgr.h"
#include "game/core/util_convert.h"
#include "game/core/util_mgr.h"
#include "game/social/chat/chat_connect_mgr.h"
#include "game/social/chat/chat_mgr.h"
#include "game/social/chat/chat_text.h"
#include "game/social/list_rows.h"
#include "game/ui/font/font_mgr.h"
#include "game/ui/notice/notice.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/ui/templates/popup_templates.h"

namespace ns_chat {

namespace {

using ns_popup::popup_enum;

util_mgr& u() { return util_mgr::instance(); }
chat_mgr& mgr() { return chat_mgr::instance(); }
game_info_mgr& game_info() { return game_info_mgr::instance(); }
using ns_ui::parts::txt;
bool is_scrolling() { return game_info().is_scrolling(); }

// Rows made from a template under a parent, one under the other from the top.
using ns_social::destroy_rows;
using ns_social::make_row;

}  // namespace

// --- channel select ---------------------------------------------------------------------------------------------

namespace channel_select {

bool obj_abstract::init() {
  // False means that the setup has already run, not that it failed, so set_info can call this each
  // time and ignore the result.
  if (did_init_) return false;
  did_init_ = true;
  if (auto* f = font_select_.get()) f->init();
  return true;
}

bool obj_abstract::set_info(chat_enum::channel in_channel) {
  init();
  return set_text(in_channel);
}

bool obj_abstract::set_text(chat_enum::channel in_channel) {
  auto* t = txt_.get();
  if (!t) return false;
  t->set_text(mgr().str_channel(in_channel));
  if (auto* f = font_select_.get()) {
    const lib_font::font font = f->find_font(static_cast<int>(in_channel));
    // A channel for which no font is found keeps the one the text already has.
    if (!font.empty()) t->set_language(font);
  }
  return true;
}

bool list_channel::init() {
  if (did_init_) return false;
  did_init_ = true;
  if (auto* o = obj_normal_.get()) o->init();
  if (auto* o = obj_select_.get()) o->init();
  return true;
}

bool list_channel::set_info(chat_enum::channel in_channel) {
  // NONE is how a row reads before it is filled, and onClick refuses it too.
  if (in_channel == chat_enum::channel::NONE) return false;
  init();
  channel_ = in_channel;
  if (auto* o = obj_normal_.get()) o->set_info(in_channel);
  if (auto* o = obj_select_.get()) o->set_info(in_channel);
  return set_state();
}

bool list_channel::set_obj_normal() {
  u().set_visible_obj(obj_select_.get(), false);
  u().set_visible_obj(obj_normal_.get(), true);
  return true;
}

bool list_channel::set_obj_select() {
  u().set_visible_obj(obj_normal_.get(), false);
  u().set_visible_obj(obj_select_.get(), true);
  return true;
}

bool list_channel::set_state() {
  // Both looks are hidden first, so a row shows exactly one whatever the template left visible.
  // The choice is made from the current channel at the time of the call and doesn't follow later
  // changes.
  u().set_visible_obj(obj_normal_.get(), false);
  u().set_visible_obj(obj_select_.get(), false);
  return channel_ == game_info().chat_channel() ? set_obj_select() : set_obj_normal();
}

void list_channel::onClick() {
  // A touch that is dragging the list must not pick the row under it.
  if (!event_select.has_listener() || channel_ == chat_enum::channel::NONE || is_scrolling()) return;
  game_mgr::instance().btn_click(true);
  event_select.raise(this);
}

bool btn_list_select_language::init() {
  if (did_init_) return false;
  did_init_ = true;
  u().set_visible_obj(game_obj_check_.get(), false);
  return true;
}

bool btn_list_select_language::set_info(chat_enum::channel in_channel) {
  if (in_channel == chat_enum::channel::NONE) return false;
  init();
  // Stored first, because set_name and set_check both read it.
  channel_ = in_channel;
  set_name();
  return set_check();
}

bool btn_list_select_language::set_name() {
  if (auto* t = txt_name_.get()) t->set_text(mgr().str_channel(channel_));
  return true;
}

bool btn_list_select_language::set_check() {
  u().set_visible_obj(game_obj_check_.get(), channel_ == game_info().chat_channel());
  return true;
}

void btn_list_select_language::onClick() {
  if (!event_select.has_listener() || channel_ == chat_enum::channel::NONE) return;
  game_mgr::instance().btn_click(true);
  event_select.raise(this);
}

bool list::make_items() {
  if (!clear_rows()) return false;
  // Walks the enum by number with both ends included, so the rows stand in enum order and each
  // value from ENG to VIETNAM must be a real channel. A channel added after VIETNAM gets no row
  // until this bound moves.
  for (int c = static_cast<int>(chat_enum::channel::ENG); c <= static_cast<int>(chat_enum::channel::VIETNAM); ++c) {
    auto* row = add_row();
    if (!row) continue;
    row->set_info(static_cast<chat_enum::channel>(c));
    // The rows are new after clear_rows, so each one is hooked up once.
    row->event_select.add(this, &list::onItemSelect);
  }
  return true;
}

void list::onItemSelect(list_channel* in_row) {
  if (!in_row || in_row->channel() == chat_enum::channel::NONE) return;
  auto& notices = ns_notice::notice_mgr::instance();
  // Picking the current channel ends with a notice; no confirmation is asked and nothing is saved.
  if (in_row->channel() == game_info().chat_channel()) {
    notices.show_error_notice(chat_text::LANG_SELECT_SAME_NOTICE);
    return;
  }
  const std::string name =
      util_mgr_format::instance().str_color(mgr().str_channel(in_row->channel()), "#FF0000");
  // The callback is given without an object, so it can't ask this list which row was picked. The
  // channel goes along as an int in argument 0, where onChannelChange looks for it.
  ns_popup::popup_mgr::instance().show_common_confirm_popup(
      txt(chat_text::CHAT_CHANNEL), core_text::replace_all(txt(chat_text::CHAT_CHANNEL_CHANGE_CONFIRM), "{0}", name),
      &list::onChannelChange, std::make_shared<obj_arr>(obj_arr{obj(static_cast<int>(in_row->channel()))}), nullptr,
      nullptr, txt(chat_text::CONFIRM), true);
}

void list::onChannelChange(const obj_list& in_args) {
  if (!in_args || in_args->empty()) return;
  const int c = util_convert::instance().convert_to_type<int>(in_args, 0, static_cast<int>(chat_enum::channel::ENG));
  // Checked before the cast, so a number below ENG, or END and above, never reaches the saved
  // record.
  if (c < static_cast<int>(chat_enum::channel::ENG) || c >= static_cast<int>(chat_enum::channel::END)) return;
  // The game record keeps it, saves, and every chat screen follows.
  game_info().set_chat_channel(static_cast<chat_enum::channel>(c));
  ns_notice::notice_mgr::instance().show_notice(txt(chat_text::CHAT_CHANNEL_CHANGE_NOTI));
  ns_popup::popup_mgr::instance().hide(popup_enum::index::CHAT_CHANNEL_SELECT, true, false);
}

bool chat_channel_select::init() {
  if (auto* l = list_.get()) l->init();
  return true;
}

bool chat_channel_select::set_info(const obj_list&) {
  // Rebuilt on each fill, so the selected mark matches the channel in force now.
  if (auto* l = list_.get()) l->make_items();
  return true;
}

}  // namespace channel_select

// --- report --------------------------------------------------------------------------------------------------------

namespace report {

void obj_reason::init_filter_type_list() {
  using T = ns_filter::filter_enum::type;
  // The choices offered in the report popup. One added here also needs a case in
  // convert_reason_int, or it is reported as 0.
  for (T t : {T::REPORT_NONE, T::REPORT_ABUSE, T::REPORT_SPAM, T::REPORT_AD}) init_filter_type_list_internal(t);
}

bool report_popup::init() {
  if (auto* r = obj_reason_.get()) r->init();
  return true;
}

bool report_popup::set_info(const obj_list& in_args) {
  // The popup shares ownership of the record, so it stays valid until the click even if the
  // message store is emptied meanwhile.
  chat_info_ = util_convert::instance().convert_to_type<chat_info_ptr>(in_args, 0, nullptr);
  if (!chat_info_) return false;
  return set_desc();
}

bool report_popup::set_desc() {
  auto* t = txt_desc_.get();
  if (!t || !chat_info_) return false;
  // str_with_name escapes the sender's name, so it must not be escaped here as well.
  const std::string ask = str_with_name(chat_text::REPORT_CONFIRM, chat_info_->name(), NAME_ON_PANEL);
  t->set_text(core_text::format("{0}\n({1})", {ask, txt(chat_text::BAN_AUTO_MSG)}));
  return true;
}

void report_popup::onReportClick() {
  // Leaves before anything is blocked or sent when did_click() holds or no message was set.
  if (did_click() || !chat_info_) return;
  game_mgr::instance().btn_click(true);
  // The sender is blocked first; one already blocked is still reported.
  chat_block_info_mgr::instance().add_item(chat_info_.get());
  // A report that can't be started brings an error notice. The block made above stays, and the
  // popup closes either way.
  if (!chat_connect_mgr::instance().report(chat_info_.get(), reason_int()))
    ns_notice::notice_mgr::instance().show_error_notice("");
  hide(true);
}

// Turns the chosen filter into the number sent with the report: picking spam sends 2. REPORT_NONE
// and types without a case give 0.
int report_popup::convert_reason_int(ns_filter::filter_enum::type in_type) {
  using T = ns_filter::filter_enum::type;
  switch (in_type) {
    case T::REPORT_ABUSE: return 1;
    case T::REPORT_SPAM: return 2;
    case T::REPORT_AD: return 3;
    default: return 0;
  }
}

int report_popup::reason_int() const {
  const auto* r = obj_reason_.get();
  // Without a selector the reason is 0, and onReportClick still sends the report.
  return r ? convert_reason_int(r->current_filter_type()) : 0;
}

}  // namespace report

// --- own ban -----------------------------------------------------------------------------------------------------------

namespace block_me {

bool chat_block_me::set_info(const obj_list& in_args) {
  const int sec = util_convert::instance().convert_to_type<std::int32_t>(in_args, 0, 0);
  // A missing argument reads as 0 and is refused like a ban that has run out.
  if (sec <= 0) return false;
  return set_desc(sec);
}

bool chat_block_me::set_desc(int in_sec) {
  auto* t = txt_desc_.get();
  if (!t || in_sec <= 0) return false;
  // Written once from the seconds passed in; nothing here counts the time down.
  t->set_text(ns_time::time_mgr::instance().str_time(ns_time::time_enum::type::NUM, in_sec, chat_text::CHAT_BLOCK_NOTICE));
  return true;
}

void chat_block_me::onInquiryClick() {
  if (did_click()) return;
  game_mgr::instance().btn_click(true);
  game_mgr::instance().show_inquiry_popup();
}

}  // namespace block_me

// --- block list ---------------------------------------------------------------------------------------------------------

bool list_block_user::init() {
  if (did_init_) return false;
  did_init_ = true;
  // Clears whatever name the template carries, so it can't show before set_name runs.
  if (auto* t = txt_name_.get()) t->set_text("");
  return true;
}

bool list_block_user::set_info(const chat_block_ptr& in_info) {
  if (!in_info) return false;
  // The first call blanks the name, so set_name has to come after set_info, as make_items does it.
  init();
  chat_block_info_ = in_info;
  return true;
}

bool list_block_user::set_name(const std::string& in_name) {
  auto* t = txt_name_.get();
  if (!t) return false;
  // Another player's name: shown as written.
  t->set_text(engine::ui::escape_rich_text(in_name));
  return true;
}

void list_block_user::onClick() {
  if (!chat_block_info_ || is_scrolling()) return;
  game_mgr::instance().btn_click(true);
}

void list_block_user::onUnblockClick() {
  if (!chat_block_info_ || is_scrolling()) return;
  game_mgr::instance().btn_click(true);
  // Only opens the confirmation. The row stays until a block refresh rebuilds the list.
  mgr().show_ban_cancel_confirm(chat_block_info_);
}

namespace block_manage {

bool list::init() {
  if (!row_list::init()) return false;
  u().set_visible_obj(game_obj_empty_.get(), false);
  return true;
}

bool list::make_items() {
  init();
  if (!clear_rows()) return false;
  // The empty label goes up before the entries are read, so the early return below leaves it
  // showing.
  u().set_visible_obj(game_obj_empty_.get(), true);
  auto& blocks = chat_block_info_mgr::instance();
  // A copy of the uids, so the loop doesn't depend on the manager's own index staying unchanged
  // while rows are made.
  const std::vector<std::string> uids = blocks.index_list();
  if (uids.empty()) return false;
  for (const std::string& uid : uids) {
    if (uid.empty()) continue;
    const chat_block_ptr entry = blocks.get_item(uid);
    if (!entry) continue;
    auto* row = add_row();
    if (!row) continue;
    // Must come before set_name, since the row's first set_info blanks the name.
    row->set_info(entry);
    row->set_name(entry->name());
  }
  u().set_visible_obj(game_obj_empty_.get(), false);
  return true;
}

bool chat_block_manage::init() {
  if (auto* l = list_.get()) l->init();
  return true;
}

bool chat_block_manage::add_event() {
  // Registers only when the base class accepts, so that one add is matched by one remove.
  if (!ns_popup::popup::add_event()) return false;
  mgr().event_block_refresh.add(this, &chat_block_manage::onBlockRefresh);
  return true;
}

bool chat_block_manage::remove_event() {
  if (!ns_popup::popup::remove_event()) return false;
  // Without this the event would keep calling a popup that has closed or gone.
  mgr().event_block_refresh.remove(this);
  return true;
}

bool chat_block_manage::set_info(const obj_list&) {
  if (auto* l = list_.get()) l->make_items();
  return true;
}

void chat_block_manage::onBlockRefresh() {
  // A popup that isn't showing skips the work; set_info rebuilds the rows when it is next filled.
  if (!is_active_and_enabled()) return;
  if (auto* l = list_.get()) l->make_items();
}

}  // namespace block_manage

}  // namespace ns_chat
