/*
 * Draws chat in two places, a one-line brief on the main screen and a popup with a scrolling room,
 * and passes typed text on to be sent. Typed text leaves through mgr().dispatch_send, and an
 * active part_normal hands each onSend text to the connection. Replies come back through
 * onRefresh, which feeds the list row by row, and each row then picks the player line or the
 * announcement line. The chosen channel and the hidden flag live in game_info, so the views read
 * them afresh when they redraw. The popup stops the brief's refresh timer when it opens and starts
 * it again in hide_internal.
 */
#include "game/social/chat/chat_screens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/routine.h"
#include "engine/core/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/scene_helpers/util_input.h"
#include "game/core/scene_helpers/util_rect_transform.h"
#include "game/core/text/text_form.h"
#include "game/core/text/util_string.h"
#include "game/core/timer/timer_helper.h"
#include "game/core/util_mgr.h"
#include "game/net_save/network/http_connect_mgr.h"
#include "game/net_save/network/server_setting.h"
#include "game/net_save/platform/platform_mgr.h"
#include "game/net_save/session/session.h"
#include "game/social/chat/chat_block.h"
#include "game/social/chat/chat_connect_mgr.h"
#include "game/social/chat/chat_mgr.h"
#include "game/social/chat/chat_text.h"
#include "game/ui/font/font_mgr.h"
#include "game/ui/notice/notice.h"
#include "game/ui/popup/popup_mgr.h"
#include "game/ui/templates/popup_templates.h"

namespace ns_chat {

namespace {

using ns_popup::popup_enum;

util_mgr& u() { return util_mgr::instance(); }
chat_mgr& mgr() { return chat_mgr::instance(); }
chat_connect_mgr& conn() { return chat_connect_mgr::instance(); }
game_info_mgr& game_info() { return game_info_mgr::instance(); }
using ns_ui::parts::txt;

void set_text(engine::ui::text* in_text, const std::string& in_content) {
  if (in_text) in_text->set_text(in_content);
}

double realtime_now() { return game_mgr::instance().realtime_since_startup(); }

// A null message is neither normal nor an announcement, so callers may pass the result of get()
// unchecked. A message of a kind outside these two tests gets no line at all.
bool is_normal(const chat_info* in_info) { return in_info && in_info->msg_type() == chat_enum::msg_type::NORMAL; }
bool is_announcement(const chat_info* in_info) {
  return in_info &&
         (in_info->msg_type() == chat_enum::msg_type::SYSTEM || in_info->msg_type() == chat_enum::msg_type::NOTICE);
}

}  // namespace

// The word filter runs on the raw text and escaping comes last, so the filter does not have to
// match words around escape marks. A player who types a bold tag sees the tag's letters, not bold
// text. The lines here take message text from this helper, so a new line type should do the same.
std::string str_msg_shown(chat_info& in_info) { return engine::ui::escape_rich_text(in_info.check_lang_forbidden()); }

// --- lines --------------------------------------------------------------------------------------------------

bool list_chat_min::init() {
  // False here means the work was done before, not that it failed. The flag matters because
  // set_info also calls init: a later init, such as the one in chat_brief::awake, must not blank a
  // line that already shows a message.
  if (did_init_) return false;
  did_init_ = true;
  set_text(txt_name_.get(), "");
  set_text(txt_msg_.get(), "");
  return true;
}

bool list_chat_min::set_info(chat_info* in_info) {
  init();
  if (!in_info) return false;
  auto* name = txt_name_.get();
  set_text(name, mgr().str_name(in_info, true));
  u().set_visible_obj(name, true);
  // A player's text: filtered, and shown as written.
  set_text(txt_msg_.get(), str_msg_shown(*in_info));
  return true;
}

bool list_chat_notice::init() {
  if (did_init_) return false;
  did_init_ = true;
  set_text(txt_msg_.get(), "");
  return true;
}

bool list_chat_notice::set_info(chat_info* in_info) {
  init();
  if (!in_info) return false;
  // Announcements skip the word filter, but the kind is the sender's to
  // choose, so their text shows as written too.
  set_text(txt_msg_.get(), str_msg_shown(*in_info));
  return true;
}

bool list_chat_max::init() {
  if (did_init_) return false;
  did_init_ = true;
  set_text(txt_user_title_.get(), "");
  set_text(txt_name_.get(), "");
  set_text(txt_msg_.get(), "");
  u().set_visible_obj(game_obj_func_.get(), false);
  return true;
}

bool list_chat_max::set_info(const chat_info_ptr& in_info, bool in_is_func_visible) {
  init();
  if (!in_info) return false;
  // The row keeps shared ownership of the message because the block and report buttons use it long
  // after this call. It must be set before set_func_visible, which reads it to tell whose message
  // this is.
  chat_info_ = in_info;
  set_text(txt_name_.get(), mgr().str_name(in_info.get(), false));
  set_text(txt_msg_.get(), str_msg_shown(*in_info));
  return set_func_visible(in_is_func_visible);
}

bool list_chat_max::set_func_visible(bool in_is_func_visible) {
  // Three conditions must hold at once: the list is in manage mode, a message is set, and it is
  // not the player's own. The player's own rows therefore stay without block and report buttons
  // even while manage mode is on.
  u().set_visible_obj(game_obj_func_.get(), in_is_func_visible && chat_info_ && !chat_info_->is_me());
  return true;
}

// A tap that belongs to a scroll must not open a popup, so every click handler of the row asks
// this first. It also guarantees a message for the handlers that pass chat_info_ on.
bool list_chat_max::can_click() const { return chat_info_ && !game_info().is_scrolling(); }

void list_chat_max::onBlockClick() {
  if (!can_click()) return;
  game_mgr::instance().btn_click(true);
  mgr().show_ban_confirm(chat_info_);
}

void list_chat_max::onReportClick() {
  if (!can_click()) return;
  game_mgr::instance().btn_click(true);
  mgr().show_report(chat_info_);
}

void list_chat_max::onClick() {
  if (!can_click()) return;
  game_mgr::instance().btn_click(true);
}

// --- input ---------------------------------------------------------------------------------------------------

void input_msg::awake() {
  if (auto* f = input_text_.get()) f->set_text_without_notify("");
}

std::string input_msg::str_input() const {
  const auto* f = input_text_.get();
  // The text is converted before anyone tests it, so onSendClick judges emptiness on the converted
  // text, the same string that is sent. A missing field reads as an empty string.
  return f ? util_string::instance().convert_input_str(f->get_text()) : std::string();
}

void input_msg::onSendClick() {
  auto* f = input_text_.get();
  if (!f) return;
  const std::string text = str_input();
  auto& notices = ns_notice::notice_mgr::instance();
  if (text.empty()) {
    notices.show_error_notice(chat_text::CHAT_INPUT_HELP);
    return;
  }
  // A failed dispatch returns before the field is emptied, so the player keeps the typed text and
  // can try again.
  if (!mgr().dispatch_send(text)) {
    notices.show_error_notice("");
    return;
  }
  // Emptied even when the send window or a ban then refuses the text.
  f->set_text("");
  // Off mobile the field takes the focus back at once, so several messages can be typed in a row.
  // On mobile the focus is left as it is.
  if (!ns_platform::platform_mgr::instance().is_mobile()) f->activate_input_field();
}

void input_msg::update() {
  if (ns_platform::platform_mgr::instance().is_mobile()) return;
  // Any popup other than the chat popup blocks the keys here. Without this, Enter pressed for a
  // popup on top would send the chat text, and the focus would be pulled back into the chat field.
  if (ns_popup::popup_mgr::instance().is_show_anything_except({popup_enum::index::CHAT_POPUP})) return;
  auto& keys = util_input::instance();
  // Enter is tested before the mouse and focus checks, and the return ends the frame's work, since
  // onSendClick deals with the focus itself.
  if (keys.is_enter_click()) {
    onSendClick();
    return;
  }
  // Typing on a computer always goes to the field; a click in progress
  // (on the send button, a row) is left to finish first.
  if (keys.is_mouse_left_pressing() || keys.is_mouse_left_click()) return;
  auto* f = input_text_.get();
  if (f && !f->is_focused()) f->activate_input_field();
}

// --- arrow, channel button and title ----------------------------------------------------------------------------

void arrow_recent::show(bool) { owner().set_active(true); }
void arrow_recent::hide() { owner().set_active(false); }
bool arrow_recent::is_shown() const { return owner().active_self(); }

void btn_channel::awake() {
  SceneObjectCustomCallback::awake();
  // The base awake runs on each call, but the font set-up and the first drawing happen once.
  if (did_init_) return;
  did_init_ = true;
  if (auto* f = font_select_.get()) f->init();
  refresh();
}

bool btn_channel::add_event() {
  if (!SceneObjectCustomCallback::add_event()) return false;
  mgr().event_channel_set.add(this, &btn_channel::onChannelSet);
  return true;
}

bool btn_channel::remove_event() {
  if (!SceneObjectCustomCallback::remove_event()) return false;
  mgr().event_channel_set.remove(this);
  return true;
}

bool btn_channel::refresh() {
  auto* t = txt_.get();
  if (!t) return false;
  const auto channel = game_info().chat_channel();
  t->set_text(mgr().str_channel(channel));
  if (auto* f = font_select_.get()) {
    // Fonts are looked up by the number of the channel's enum value, so the order of the enum and
    // the font table must agree. A channel without an entry gives an empty font, and the text then
    // keeps the font it has.
    const lib_font::font font = f->find_font(static_cast<int>(channel));
    if (!font.empty()) t->set_language(font);
  }
  return true;
}

void btn_channel::onClick() {
  game_mgr::instance().btn_click(true);
  mgr().show_channel_select_popup();
}

void btn_channel::onChannelSet() {
  if (is_active_and_enabled()) refresh();
}

void channel_title::awake() {
  SceneObjectCustomCallback::awake();
  if (did_init_) return;
  did_init_ = true;
  refresh();
}

bool channel_title::add_event() {
  if (!SceneObjectCustomCallback::add_event()) return false;
  mgr().event_channel_set.add(this, &channel_title::onChannelSet);
  return true;
}

bool channel_title::remove_event() {
  if (!SceneObjectCustomCallback::remove_event()) return false;
  mgr().event_channel_set.remove(this);
  return true;
}

bool channel_title::refresh() {
  auto* t = txt_.get();
  if (!t) return false;
  // The name goes into the translated sentence at its placeholder, so each language can put it
  // where its grammar wants it. With a template "Channel: {0}" and the name "English" the title
  // reads "Channel: English". A template without the placeholder shows unchanged.
  t->set_text(core_text::replace_all(txt(chat_text::CHAT_CHANNEL2), "{0}", mgr().str_channel(game_info().chat_channel())));
  return true;
}

// --- the chat line --------------------------------------------------------------------------------------------------

namespace brief {

void chat_brief::awake() {
  SceneObjectCustomCallback::awake();
  set_dont_remove_when_disable();
  if (auto* l = list_chat_min_.get()) l->init();
  if (auto* l = list_chat_notice_.get()) l->init();
  // Forgetting comes before refresh_state, which would otherwise try to put a remembered message
  // back on its line.
  reset_info(true);
  write_channel();
  refresh_state();
  // Listening starts now and lasts while the line is disabled.
  add_event();
}

void chat_brief::on_enable() {
  SceneObjectCustomCallback::on_enable();
  // A hidden chat asks for no messages when the line is enabled. The timer is started later by
  // state_toggle, when the player shows the chat again.
  if (game_info().is_chat_hidden()) return;
  mgr().set_use_auto_refresh_timer(true);
  mgr().start_auto_refresh_timer(true, false);
}

bool chat_brief::add_event() {
  if (!SceneObjectCustomCallback::add_event()) return false;
  // These handlers can run while the line is disabled, so the ones that draw messages or touch the
  // timer test is_active_and_enabled themselves. Each event added here needs its matching remove
  // in remove_event.
  auto& m = mgr();
  m.event_brief_refresh.add(this, &chat_brief::onBriefRefresh);
  m.event_ranking_refresh.add(this, &chat_brief::onRankingRefresh);
  m.event_block_refresh.add(this, &chat_brief::onBlockRefresh);
  m.event_hidden_refresh.add(this, &chat_brief::onHiddenRefresh);
  m.event_channel_set.add(this, &chat_brief::onChannelSet);
  m.event_brief_root_set.add(this, &chat_brief::onBriefRootSet);
  return true;
}

bool chat_brief::remove_event() {
  if (!SceneObjectCustomCallback::remove_event()) return false;
  auto& m = mgr();
  m.event_brief_refresh.remove(this);
  m.event_ranking_refresh.remove(this);
  m.event_block_refresh.remove(this);
  m.event_hidden_refresh.remove(this);
  m.event_channel_set.remove(this);
  m.event_brief_root_set.remove(this);
  return true;
}

void chat_brief::hide_lines() {
  u().set_visible_obj(list_chat_min_.get(), false);
  u().set_visible_obj(list_chat_notice_.get(), false);
  // The frame depends on whether a line is shown, so it is worked out again after both lines are
  // gone. Callers that show a line afterwards must refresh the frame once more, as set_info does
  // through refresh_state.
  refresh_frame();
}

bool chat_brief::is_line_shown() const {
  const auto shown = [](const auto& in_line) { return in_line && in_line->owner().active_self(); };
  return shown(list_chat_min_) || shown(list_chat_notice_);
}

void chat_brief::refresh_frame() {
  const bool online = ns_network::server_setting::base_address().has_value();
  const bool hidden = game_info().is_chat_hidden();
  // The background spans the screen part only when there is something to put on it: a message
  // line, or the note that chat is hidden. Online, not hidden and with no message gives false, so
  // only the channel chip remains. Without a server address it is false whatever the other two
  // say.
  const bool across = online && (hidden || is_line_shown());
  u().set_visible_obj(img_bg_.get(), across);
  // The tap area follows the background, so an empty line does not catch taps meant for what lies
  // beneath it.
  if (auto* hit = img_hit_.get()) hit->raycast_target = across;
  if (auto* chip = game_obj_channel_.get()) chip->set_active(online);
  if (!online) {
    u().set_visible_obj(game_obj_hidden_.get(), false);
    u().set_visible_obj(game_obj_btn_show_.get(), false);
  }
  // This has the last word on the hide button. refresh_state switches it on first, and here it
  // goes off again when no line is shown or chat is already hidden.
  u().set_visible_obj(game_obj_btn_hidden_.get(), across && !hidden);
}

void chat_brief::write_channel() { set_text(txt_channel_.get(), mgr().str_channel_brief(game_info().chat_channel())); }

bool chat_brief::refresh_state() {
  // All three parts are switched off first, so each branch below only needs to switch on its own
  // and nothing is left over from the state before.
  u().set_visible_obj(game_obj_hidden_.get(), false);
  u().set_visible_obj(game_obj_btn_hidden_.get(), false);
  u().set_visible_obj(game_obj_btn_show_.get(), false);
  if (game_info().is_chat_hidden()) {
    u().set_visible_obj(game_obj_hidden_.get(), true);
    u().set_visible_obj(game_obj_btn_show_.get(), true);
    // The remembered message is kept while chat is hidden; only its line goes. That is how the
    // same message can return when chat is shown again.
    hide_lines();
    return true;
  }
  u().set_visible_obj(game_obj_btn_hidden_.get(), true);
  if (chat_info_) {
    // The remembered message goes back on its line.
    hide_lines();
    if (is_normal(chat_info_.get())) {
      if (auto* l = list_chat_min_.get(); l && l->set_info(chat_info_.get())) u().set_visible_obj(l, true);
    } else if (is_announcement(chat_info_.get())) {
      if (auto* l = list_chat_notice_.get(); l && l->set_info(chat_info_.get())) u().set_visible_obj(l, true);
    }
  }
  refresh_frame();
  return true;
}

bool chat_brief::set_info(const chat_info_ptr& in_info) {
  // Messages are refused while the refresh timer is not in use. Code that wants a message drawn
  // must therefore call set_use_auto_refresh_timer(true) beforehand, as state_toggle does.
  if (!in_info || !mgr().use_auto_refresh_timer()) return false;
  // The message is remembered before it is known whether it can be drawn. One that has no line
  // still counts as the last message, so onBriefRefresh passes over it when it arrives again.
  chat_info_ = in_info;
  hide_lines();
  bool shown = false;
  if (is_normal(in_info.get())) {
    auto* l = list_chat_min_.get();
    shown = l && l->set_info(in_info.get());
    if (shown) u().set_visible_obj(l, true);
  } else if (is_announcement(in_info.get())) {
    auto* l = list_chat_notice_.get();
    shown = l && l->set_info(in_info.get());
    if (shown) u().set_visible_obj(l, true);
  }
  if (!shown) return false;
  // This settles the buttons and the frame for the new line. If chat is hidden by now, it also
  // takes the line off again, although this method still returns true.
  refresh_state();
  return true;
}

void chat_brief::reset_info(bool in_is_forget) {
  hide_lines();
  if (in_is_forget) chat_info_.reset();
}

bool chat_brief::refresh(const chat_info_ptr& in_info) {
  if (in_info && set_info(in_info)) return true;
  hide_lines();
  return false;
}

bool chat_brief::is_same_info(const chat_info* in_info) const {
  return in_info && chat_info_ && chat_info_->is_same(in_info);
}

void chat_brief::onBriefRefresh(const chat_info_ptr& in_info) {
  if (!is_active_and_enabled() || !mgr().use_auto_refresh_timer()) return;
  // The same message again changes nothing and leaves the timer alone. A null message is not the
  // same as any other, so it goes on to set_info, is refused there, and the line is hidden.
  if (is_same_info(in_info.get())) return;
  if (set_info(in_info))
    mgr().start_auto_refresh_timer(false, true);
  else
    hide_lines();
}

void chat_brief::onRankingRefresh() {
  if (!is_active_and_enabled() || !chat_info_ || !mgr().use_auto_refresh_timer()) return;
  // The sender's name is built when the line is filled, so redrawing the same message is enough to
  // renew it. The local copy keeps the message alive while set_info assigns the member.
  const chat_info_ptr shown = chat_info_;
  if (!set_info(shown)) hide_lines();
}

void chat_brief::onBlockRefresh() {
  if (!is_active_and_enabled() || !mgr().use_auto_refresh_timer()) return;
  // The remembered message may come from someone just blocked, so it is dropped instead of
  // redrawn, and the timer is started again to bring another.
  reset_info(true);
  mgr().start_auto_refresh_timer(true, false);
}

void chat_brief::onChannelSet() {
  // There is no test for being enabled here, because a disabled line must follow the channel too.
  // Otherwise it would come back with the old channel's name and message.
  write_channel();
  reset_info(true);
}

void chat_brief::onBriefRootSet(engine::game_object* in_root) {
  if (!in_root) return;
  auto& r = util_rect_transform::instance();
  // The parent is set before the position, since the zero position is meant relative to the new
  // root. The background then takes the root's size, so the line fills whatever place a screen
  // gives it. A null root leaves the line where it is.
  owner().set_parent(in_root, false);
  r.set_pos_ui(&owner(), {0.0f, 0.0f});
  if (auto* bg = img_bg_.get()) {
    const engine::vec2 size = r.calc_size(in_root);
    r.set_size(&bg->owner(), size.x, size.y);
  }
}

void chat_brief::onClick() {
  if (game_info().is_chat_hidden()) return;
  game_mgr::instance().btn_click(true);
  mgr().show_chat_popup();
}

void chat_brief::onChannelClick() {
  game_mgr::instance().btn_click(true);
  mgr().show_chat_popup();
  // The chip also works while chat is hidden, unlike onClick, and then brings the chat back as
  // well as opening the popup.
  if (game_info().is_chat_hidden()) state_toggle(true);
}

void chat_brief::onToggleClick() {
  game_mgr::instance().btn_click(true);
  state_toggle(true);
}

void chat_brief::state_toggle(bool in_is_start_timer) {
  if (game_info().is_chat_hidden()) {
    // The order matters. The flag is cleared first because set_info ends in refresh_state, which
    // would hide the line again if it still read as hidden. The timer is put in use before
    // set_info because set_info refuses messages without it.
    game_info().set_is_chat_hidden(false);
    if (in_is_start_timer) {
      mgr().set_use_auto_refresh_timer(true);
      mgr().start_auto_refresh_timer(true, false);
      if (!chat_info_ || !set_info(chat_info_)) hide_lines();
    }
    return;
  }
  game_info().set_is_chat_hidden(true);
  mgr().stop_auto_refresh_timer(false);
}

}  // namespace brief

// --- the popup's room ---------------------------------------------------------------------------------------------

namespace big::normal {

bool item::init() {
  // A false from the base leaves the lines untouched, so a row that already shows a message is not
  // hidden again.
  if (!ListView::ListViewItem<item_data>::init()) return false;
  if (auto* l = list_chat_max_.get()) {
    l->init();
    u().set_visible_obj(l, false);
  }
  if (auto* l = list_chat_notice_.get()) {
    l->init();
    u().set_visible_obj(l, false);
  }
  return true;
}

bool item::refresh() {
  auto* max = list_chat_max_.get();
  auto* notice = list_chat_notice_.get();
  // Rows are reused for other messages, so a row that held a player's text may now hold an
  // announcement. Hiding both lines first keeps the old one from staying under the new one.
  u().set_visible_obj(max, false);
  u().set_visible_obj(notice, false);
  const auto& d = data();
  if (!d || !d->chat_info_) return false;
  if (is_normal(d->chat_info_.get())) {
    const bool shown = max && max->set_info(d->chat_info_, d->is_func_visible_);
    u().set_visible_obj(max, shown);
    return shown;
  }
  if (is_announcement(d->chat_info_.get())) {
    const bool shown = notice && notice->set_info(d->chat_info_.get());
    u().set_visible_obj(notice, shown);
    return shown;
  }
  return false;
}

bool item::refresh_func() {
  auto* max = list_chat_max_.get();
  const auto& d = data();
  // Only a row showing a player line has buttons to switch. Rows with an announcement or without
  // data return false and stay as they are.
  if (!max || !d || !max->owner().active_self()) return false;
  return max->set_func_visible(d->is_func_visible_);
}

bool list::is_bottom() const {
  const float bottom = min_scroll_offset();
  // The tolerance grows with the offset because float steps do too. At an offset of 2000 a gap of
  // up to about 0.002 still counts as the bottom. With both values at 0 the tolerance is 0 and the
  // test still holds, so an empty offset is the bottom as well.
  const float tolerance = std::max(std::fabs(bottom), std::fabs(scrollOffset)) * 1e-6f;
  return std::fabs(scrollOffset - bottom) <= tolerance;
}

bool list::make_items(const chat_info_list* in_list, chat_enum::add_type in_add_type, int in_delay_count,
                      bool in_is_show_loading) {
  if (!in_list || in_list->empty()) return false;
  Init();
  if (!data_items_) return false;
  // The position is read before any row is added, because new rows move the bottom. A player at
  // the bottom follows new messages. One reading further up stays there, unless need_set_btm_ was
  // set beforehand, as onAdd does; for LAST this code leaves that flag alone.
  if (is_bottom()) {
    need_set_btm_ = true;
    scroll_offset_diff_ = 0.0f;
  } else if (in_add_type == chat_enum::add_type::FIRST) {
    need_set_btm_ = false;
    // The distance to the bottom is kept because older rows go in above. If the bottom is 500 and
    // the view is at 120, the distance is 380. Once the added rows move the bottom to 800,
    // set_after_make puts the view at 420, on the same message.
    scroll_offset_diff_ = min_scroll_offset() - scrollOffset;
  }
  is_show_loading_ = in_is_show_loading;
  if (is_show_loading_) ns_network::session::instance().show_loading(true, false);
  // The list is copied into shared ownership because a delayed step can run a frame later, when
  // the caller's list may be gone. The first step is direct, so the first row does not wait.
  make_item_step(std::make_shared<const chat_info_list>(*in_list), in_add_type, in_delay_count, 0, true);
  return true;
}

void list::make_item_step(std::shared_ptr<const chat_info_list> in_list, chat_enum::add_type in_add_type,
                          int in_delay_count, int in_position, bool in_is_direct) {
  auto& timers = ns_timer::timer_helper::instance();
  // Only one delayed step may be pending. A new batch cancels the rest of an older one, so the two
  // do not mix their rows.
  timers.remove_items(ns_timer::timer_enum::type::DELAY_CHAT_LIST_MAKE);
  // With a delay count of 5, positions 0 to 4 are made at once, and position 5 waits one frame and
  // comes back as direct, so it does not wait twice. A count of 0 or less makes the whole batch
  // without a pause.
  const bool pause = in_delay_count > 0 && !in_is_direct && in_position % in_delay_count == 0;
  if (pause) {
    engine::ref<list> self(this);
    timers.start_using_frame(
        ns_timer::timer_enum::type::DELAY_CHAT_LIST_MAKE, 1,
        [self, in_list, in_add_type, in_delay_count, in_position](const obj_list&) {
          if (auto* s = self.get()) s->make_item_step(in_list, in_add_type, in_delay_count, in_position, true);
        },
        nullptr, true);
    return;
  }
  // Rows of blocked senders are passed over.
  int position = in_position;
  const auto& blocks = chat_block_info_mgr::instance();
  while (position < static_cast<int>(in_list->size())) {
    const chat_info_ptr& m = (*in_list)[static_cast<std::size_t>(position)];
    // Only normal messages are tested against the block list, so announcements stay whoever sent
    // them. A null entry ends the whole batch, and the closing set_after_make still runs.
    if (m && !(is_normal(m.get()) && blocks.is_exist(m->uid()))) break;
    if (!m) {
      set_after_make(in_add_type, true);
      return;
    }
    ++position;
  }
  if (position >= static_cast<int>(in_list->size())) {
    // Every way to end a batch must pass through a resetting set_after_make, or the loading sign
    // and the scroll flags would outlive it. This one covers a batch whose last rows are all from
    // blocked senders.
    set_after_make(in_add_type, true);
    return;
  }
  add_item((*in_list)[static_cast<std::size_t>(position)], in_add_type);
  if (position + 1 < static_cast<int>(in_list->size())) {
    set_after_make(in_add_type, false);
    make_item_step(std::move(in_list), in_add_type, in_delay_count, position + 1, false);
    return;
  }
  set_after_make(in_add_type, true);
}

bool list::add_item(const chat_info_ptr& in_info, chat_enum::add_type in_add_type) {
  if (!in_info || !data_items_) return false;
  // Replies can overlap with rows already here, so a message is skipped when both its time and its
  // id match one of them. The search runs through all the rows for each message added.
  for (const auto& d : *data_items_)
    if (d && d->chat_info_ && d->chat_info_->time() == in_info->time() && d->chat_info_->id() == in_info->id())
      return false;
  const bool is_last = in_add_type != chat_enum::add_type::FIRST;
  // A FIRST batch adds each row at the top, so it has to come newest first: ids 9, 8, 7 end up as
  // 7, 8, 9. The row copies the list's manage mode, so messages that arrive while it is on get
  // their buttons too.
  AddDataItem(std::make_shared<item_data>(in_info, is_func_visible_), is_last);
  ViewUpdate(true);
  return true;
}

void list::go_bottom() {
  // Running movement is stopped first, or it would carry the view away again. The first update
  // lets the list take in new rows before the bottom is read, and the second draws the rows at the
  // new offset.
  StopScrolling();
  ViewUpdate(true);
  scrollOffset = min_scroll_offset();
  ViewUpdate(true);
}

void list::set_after_make(chat_enum::add_type in_add_type, bool in_is_reset) {
  if (need_set_btm_) {
    go_bottom();
  } else if (in_add_type == chat_enum::add_type::FIRST && scroll_offset_diff_ != 0.0f) {
    ResetScrolling();
    ViewUpdate(true);
    scrollOffset = min_scroll_offset() - scroll_offset_diff_;
    ViewUpdate(true);
  }
  // Between rows the view is put in place but the flags stay, since the next row needs them again.
  // Only the last step clears them and takes down the loading sign, and only if this list put it
  // up.
  if (!in_is_reset) return;
  need_set_btm_ = false;
  scroll_offset_diff_ = 0.0f;
  if (is_show_loading_) {
    is_show_loading_ = false;
    ns_network::session::instance().hide_loading(false);
  }
}

bool list::toggle_func() {
  if (is_func_visible_) {
    is_func_visible_ = false;
  } else {
    bool any = false;
    if (items_)
      for (const auto& v : *items_) {
        // Only rows on screen count, so manage mode can be refused although another player's
        // message lies further up. Switching the mode off has no such test.
        const auto* row = v ? v.get() : nullptr;
        if (!row || !row->owner().active_self() || !row->data()) continue;
        const auto& m = row->data()->chat_info_;
        if (is_normal(m.get()) && !m->is_me()) any = true;
      }
    if (!any) {
      ns_notice::notice_mgr::instance().show_error_notice(chat_text::CHAT_EMPTY);
      return false;
    }
    ns_notice::notice_mgr::instance().show_notice(txt(chat_text::CHAT_MANAGE_HELP));
    is_func_visible_ = true;
  }
  if (data_items_)
    for (auto& d : *data_items_)
      if (d) d->is_func_visible_ = is_func_visible_;
  if (items_)
    for (auto& v : *items_)
      if (auto* row = v.get(); row && row->owner().active_self()) row->refresh_func();
  return true;
}

bool list::set_btm() {
  go_bottom();
  return true;
}

bool list::reset() {
  RecycleAll();
  // The old offset belongs to rows that are gone, so the view is moved to the new bottom.
  go_bottom();
  return true;
}

chat_info_ptr list::get_chat_info(int in_position) const {
  const auto d = GetDataType(in_position);
  return d ? d->chat_info_ : nullptr;
}

// --- the part ---------------------------------------------------------------------------------------------------------

void part_normal::init() {
  if (auto* a = arrow_.get()) a->hide();
}

bool part_normal::add_event() {
  if (!part_abstract::add_event()) return false;
  auto& m = mgr();
  m.event_send.add(this, &part_normal::onSend);
  m.event_add.add(this, &part_normal::onAdd);
  m.event_refresh.add(this, &part_normal::onRefresh);
  m.event_auto_refresh.add(this, &part_normal::onAutoRefresh);
  m.event_ranking_refresh.add(this, &part_normal::onRankingRefresh);
  m.event_block_refresh.add(this, &part_normal::onBlockRefresh);
  m.event_func_toggle.add(this, &part_normal::onFuncToggle);
  m.event_channel_set.add(this, &part_normal::onChannelSet);
  if (auto* l = list_.get()) l->event_first_item_changed.add(this, &part_normal::onListFirstItemChanged);
  return true;
}

bool part_normal::remove_event() {
  if (!part_abstract::remove_event()) return false;
  auto& m = mgr();
  m.event_send.remove(this);
  m.event_add.remove(this);
  m.event_refresh.remove(this);
  m.event_auto_refresh.remove(this);
  m.event_ranking_refresh.remove(this);
  m.event_block_refresh.remove(this);
  m.event_func_toggle.remove(this);
  m.event_channel_set.remove(this);
  if (auto* l = list_.get()) l->event_first_item_changed.remove(this);
  return true;
}

bool part_normal::refresh(const obj_list&) {
  // Repeated calls do nothing until did_refresh is cleared, so coming back to the part does not
  // empty the message store each time.
  if (did_refresh()) return false;
  set_did_refresh(true);
  chat_info_mgr::instance().reset();
  conn().reset_get_msg_first_sending();
  server_get_recent_msg(false);
  if (is_first_refresh()) {
    set_is_first_refresh(false);
    list_make_time_ = 0.0;
    make_list(nullptr, chat_enum::add_type::LAST, false);
  }
  return true;
}

bool part_normal::reset() {
  if (auto* l = list_.get()) l->reset();
  if (auto* a = arrow_.get()) a->hide();
  return true;
}

void part_normal::onSend(const std::string& in_text) {
  if (!is_active_and_enabled() || in_text.empty()) return;
  conn().add_msg_normal(chat_enum::type::NORMAL, in_text);
}

void part_normal::onAdd() {
  if (!is_active_and_enabled()) return;
  // The player's own message should be seen, so the list is told to go to the bottom before the
  // reply arrives, even if the player is reading further up.
  if (auto* l = list_.get()) l->set_need_set_btm(true);
  server_get_recent_msg(false);
}

void part_normal::onRefresh(const chat_info_list& in_list, chat_enum::add_type in_add_type) {
  if (!is_active_and_enabled()) return;
  make_list(&in_list, in_add_type, in_add_type == chat_enum::add_type::FIRST);
  engine::ref<part_normal> self(this);
  start_routine([](engine::ref<part_normal> s) -> engine::routine {
    // The wait gives the list time to settle before the arrow is judged. The part is passed as a
    // parameter because a routine keeps its parameters across the wait, while captures would die
    // with the temporary lambda. The part may be gone by then, so it is looked up again.
    co_await engine::wait_seconds(1.0);
    if (auto* p = s.get()) p->check_show_arrow(true);
  }(self));
}

void part_normal::onAutoRefresh() {
  if (is_active_and_enabled()) server_get_recent_msg(true);
}

void part_normal::onRankingRefresh() {
  if (!is_active_and_enabled()) return;
  if (auto* l = list_.get()) l->refresh(nullptr);
}

void part_normal::onBlockRefresh() {
  if (!is_active_and_enabled()) return;
  if (auto* l = list_.get()) l->set_need_set_btm(true);
  reset();
  // The rows are built again from the stored messages without asking the server. make_item_step
  // leaves out the blocked senders, and someone unblocked shows again if their messages are still
  // stored.
  make_list(nullptr, chat_enum::add_type::LAST, false);
}

void part_normal::onFuncToggle() {
  if (!is_active_and_enabled()) return;
  if (auto* l = list_.get()) l->toggle_func();
}

void part_normal::onChannelSet() {
  if (is_active_and_enabled()) reset();
}

void part_normal::onListFirstItemChanged(int in_first, int, bool in_is_move_to_first) {
  if (!is_active_and_enabled()) return;
  check_show_arrow(false);
  auto* l = list_.get();
  // Older messages are wanted only when the view moves towards the top and is already near it. At
  // least one row is needed, because the top message tells the server where to go on.
  if (!in_is_move_to_first || in_first > FIRST_LOAD_POSITION || !l || l->data_count() < 1) return;
  // Building a list changes the first row as well, so this pause of one second keeps a fresh list
  // from asking at once for more. With a list made at 10.0, a move at 10.8 is ignored and one at
  // 11.2 asks.
  if (realtime_now() - list_make_time_ <= 1.0) return;
  const chat_info_ptr top = l->get_chat_info(0);
  if (!top) return;
  if (conn().get_msg(chat_enum::type::NORMAL, top->time(), top->id(), chat_enum::SERVER_LOAD_COUNT_ONE_TIME,
                     chat_enum::add_type::FIRST, false, false, false))
    list_make_time_ = realtime_now();
}

void part_normal::onArrowClick() {
  game_mgr::instance().btn_click(true);
  if (auto* l = list_.get()) l->set_btm();
  if (auto* a = arrow_.get()) a->hide();
}

bool part_normal::server_get_recent_msg(bool in_is_auto) {
  // The two -1 values stand in for a message's time and id, since the newest messages are wanted
  // here and not those before a certain one.
  return conn().get_msg(chat_enum::type::NORMAL, -1, -1, chat_enum::SERVER_LOAD_COUNT_ONE_TIME,
                        chat_enum::add_type::LAST, in_is_auto, false, false);
}

bool part_normal::make_list(const chat_info_list* in_list, chat_enum::add_type in_add_type, bool in_is_show_loading) {
  // Null means the whole store of normal messages. The count of -1 passed below switches off the
  // pauses in make_item_step, so all rows are made within this call.
  const chat_info_list* l = in_list ? in_list : &chat_info_mgr::instance().normal_list();
  list_make_time_ = realtime_now();
  auto* view = list_.get();
  return view && view->make_items(l, in_add_type, -1, in_is_show_loading);
}

bool part_normal::check_show_arrow(bool in_is_new) {
  auto* a = arrow_.get();
  auto* l = list_.get();
  if (!a || !l) return false;
  if (l->data_count() > 0 && l->last_index() < l->data_count()) {
    a->show(in_is_new);
    return true;
  }
  a->hide();
  return false;
}

chat_info_ptr part_normal::get_chat_info_using_list(int in_position) const {
  const auto* l = list_.get();
  return l ? l->get_chat_info(in_position) : nullptr;
}

bool part_normal::is_proper_send_time_using_list() const { return realtime_now() - list_make_time_ > 1.0; }

std::shared_ptr<chat_info_list> part_normal::make_chat_info_list(int in_id) const {
  const chat_info_list& store = chat_info_mgr::instance().normal_list();
  if (store.empty()) return nullptr;
  const int count = static_cast<int>(store.size());
  const int p = find_chat_info_list_index(&store, in_id);
  auto out = std::make_shared<chat_info_list>();
  if (p < 0) {
    // An unknown or negative id gives the newest messages in stored order, oldest of them first,
    // and fewer when the store holds less than one load.
    for (int i = count - std::min(chat_enum::SERVER_LOAD_COUNT_ONE_TIME, count); i < count; ++i)
      out->push_back(store[static_cast<std::size_t>(i)]);
    return out;
  }
  if (p == 0) return nullptr;
  // A known id gives the messages just before it, newest first, which is the order a FIRST batch
  // needs. If one load were 20, position 30 would give 29 down to 10, and position 5 would give 4
  // down to 0. Position 0 has nothing older and returned null above.
  for (int i = p - 1; i >= std::max(p - chat_enum::SERVER_LOAD_COUNT_ONE_TIME, 0); --i)
    out->push_back(store[static_cast<std::size_t>(i)]);
  return out;
}

int part_normal::find_chat_info_list_index(const chat_info_list* in_list, int in_id) {
  if (!in_list || in_id < 0) return -1;
  for (std::size_t i = 0; i < in_list->size(); ++i)
    if ((*in_list)[i] && (*in_list)[i]->id() == in_id) return static_cast<int>(i);
  return -1;
}

}  // namespace big::normal

// --- the popup ----------------------------------------------------------------------------------------------------------

namespace big {

namespace {

engine::routine auto_refresh(double in_sec) {
  // The loop has no end of its own and runs on whether or not the part is showing. onAutoRefresh
  // does the filtering and asks the server only while its part is active.
  for (;;) {
    co_await engine::wait_realtime(in_sec);
    mgr().dispatch_auto_refresh();
  }
}

}  // namespace

bool chat_big::init() {
  set_is_hide_when_click_dark_layer(false);
  part_base_ = std::make_unique<part_base<type>>();
  engine::ref<chat_big> self(this);
  part_base_->add_tab(
      type::NORMAL, transform_tab_list_.get(), "tabNormal",
      [self] {
        if (auto* p = self.get()) p->onTabClick(type::NORMAL);
      },
      mgr().str_channel(game_info().chat_channel()));
  part_base_->add_part(type::NORMAL, transform_part_.get(), "partNormal");
  start_routine(auto_refresh(AUTO_REFRESH_SEC));
  return true;
}

bool chat_big::add_event() {
  if (!ns_popup::popup::add_event()) return false;
  lib_network::http_connect_mgr::instance().state_change.add(this, &chat_big::onNetworkStateChange);
  mgr().event_channel_set.add(this, &chat_big::onChannelSet);
  return true;
}

bool chat_big::remove_event() {
  if (!ns_popup::popup::remove_event()) return false;
  lib_network::http_connect_mgr::instance().state_change.remove(this);
  mgr().event_channel_set.remove(this);
  return true;
}

bool chat_big::set_info(const obj_list&) {
  // Opening is refused offline before anything else changes, so the brief's timer keeps running in
  // that case.
  if (!ns_network::session::instance().is_online(true)) return false;
  set_part(type::NORMAL);
  mgr().stop_auto_refresh_timer(true);
  conn().block_get();
  return true;
}

bool chat_big::set_part(type in_type) {
  if (!part_base_) return false;
  part_base_->set_type(in_type, false, true);
  return part_base_->refresh_current_part();
}

void chat_big::onTabClick(type in_type) {
  if (did_click()) return;
  game_mgr::instance().btn_click(true);
  set_part(in_type);
}

void chat_big::onBlockListClick() {
  if (did_click()) return;
  game_mgr::instance().btn_click(true);
  mgr().show_block_manage();
}

void chat_big::onManageClick() {
  if (did_click()) return;
  game_mgr::instance().btn_click(true);
  mgr().dispatch_func_toggle();
}

void chat_big::onChanneSelectClick() {
  game_mgr::instance().btn_click(true);
  mgr().show_channel_select_popup();
}

void chat_big::onNetworkStateChange(bool) {
  if (!is_active_and_enabled()) return;
  // The event's own argument is ignored and the session is asked instead, so opening and staying
  // open follow the same test.
  if (!ns_network::session::instance().is_online(true)) hide(true);
}

void chat_big::onChannelSet() {
  if (!is_active_and_enabled() || !part_base_) return;
  if (auto* tab = part_base_->get_tab(type::NORMAL)) tab->set_text(mgr().str_channel(game_info().chat_channel()));
}

bool chat_big::hide_internal() {
  if (!ns_popup::popup::hide_internal()) return false;
  // This is the counterpart of the stop in set_info. It runs only after the base has agreed to
  // hide, so a refused hide does not start the timer under an open popup.
  mgr().start_auto_refresh_timer(true, false);
  // A batch cut off by closing may not reach its last step, so the loading sign is taken down here
  // as well.
  ns_network::session::instance().hide_loading(false);
  return true;
}

void chat_big::dispose() {
  // The parts are disposed of while the popup still stands, and the base goes last. The pointer is
  // tested because dispose may come before init or a second time.
  if (part_base_) part_base_->dispose();
  part_base_.reset();
  ns_popup::popup::dispose();
}

}  // namespace big

}  // namespace ns_chat
