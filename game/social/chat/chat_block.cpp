/*
 * Keeps the list of blocked players, stores it as a binary record or JSON, asks before blocking or
 * unblocking, and limits how often chat messages go out. A confirmed popup calls back into
 * util_ban, which changes the list through chat_block_info_mgr; a successful change is then saved,
 * announced through chat_mgr and sent to the server. The table must exist, through init or a
 * loaded save, before an entry can be added. The send limiter at the end is separate and shares no
 * state with the list.
 */
#include "game/social/chat/chat_block.h"

#include <cmath>
#include <unordered_set>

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

// Every uid set and none twice.
bool is_valid_list(const std::vector<chat_block_info>& in_items) {
  std::unordered_set<std::string> seen;
  for (const auto& e : in_items)
    if (e.uid().empty() || !seen.insert(e.uid()).second) return false;
  return true;
}

// Takes back a shared pointer that a popup carried in its argument list, or null when the
// conversion fails. T must match the type that was wrapped when the popup was opened.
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

// Replaces the table, so entries held before are dropped from the list; nothing is saved here.
void chat_block_info_mgr::init() { items_ = std::make_unique<table>(); }

bool chat_block_info_mgr::reset() {
  init();
  save(true, true);
  return true;
}

// --- the record ---------------------------------------------------------------------------------

void chat_block_info_mgr::saved_data::write_record(record_writer& out) const {
  // Count first, then uid, name and picture for each entry: read_record takes them in exactly this
  // order, so a change to either needs the other and a new RECORD_VERSION.
  out.write_count(items.size());
  for (const auto& e : items) {
    out.write_text(e.uid());
    out.write_text(e.name());
    out.write_i32(e.profile_image_index());
  }
}

bool chat_block_info_mgr::saved_data::read_record(record_reader& in, std::uint16_t version) {
  if (version != RECORD_VERSION) return false;
  // An entry is two texts (a length each) and a picture index.
  const std::size_t n = in.read_count(12);
  // A bad count is refused before items is cleared, so the old contents survive that case.
  if (!in.ok()) return false;
  items.clear();
  for (std::size_t i = 0; i < n && in.ok(); ++i) {
    std::string uid = in.read_text();
    std::string name = in.read_text();
    const int picture = in.read_i32();
    items.emplace_back(std::move(uid), std::move(name), picture);
  }
  // A read that fails midway leaves a partial list in items, so the caller must drop the object
  // when this is false.
  return in.ok() && is_valid_list(items);
}

nlohmann::ordered_json chat_block_info_mgr::saved_data::to_json() const {
  nlohmann::ordered_json m = nlohmann::ordered_json::object();
  // The uid is the key, which is why the list must not repeat one. The ordered object keeps the
  // block order. Uid "u7" with name "Pix" and picture 3 becomes {"u7": {"n": "Pix", "p": 3}}.
  for (const auto& e : items) m[e.uid()] = {{"n", e.name()}, {"p", e.profile_image_index()}};
  return {{"items", std::move(m)}};
}

std::optional<chat_block_info_mgr::saved_data> chat_block_info_mgr::saved_data::from_json(
    const nlohmann::ordered_json& in, std::string& out_why) {
  const auto it = in.find("items");
  if (it == in.end() || !it->is_object()) {
    out_why = "no items";
    return std::nullopt;
  }
  saved_data d;
  for (auto e = it->begin(); e != it->end(); ++e) {
    // On a value that is not an object, find returns end, so both lookups can come before the
    // check of the entry's type.
    const auto n = e->find("n");
    const auto p = e->find("p");
    if (!e->is_object() || n == e->end() || !n->is_string() || p == e->end() || !p->is_number_integer()) {
      out_why = "an entry without its name and picture index";
      return std::nullopt;
    }
    // Read as 64 bits so that 2147483648, one past the int range, is refused instead of wrapping
    // in the cast.
    const auto picture = p->get<std::int64_t>();
    if (picture < INT32_MIN || picture > INT32_MAX) {
      out_why = "a picture index out of range";
      return std::nullopt;
    }
    d.items.emplace_back(e.key(), n->get<std::string>(), static_cast<int>(picture));
  }
  if (!is_valid_list(d.items)) {
    out_why = "an empty or repeated uid";
    return std::nullopt;
  }
  return d;
}

// Copies the entries in list order, so later changes to the list do not reach the returned data.
// Without a table the result is empty.
chat_block_info_mgr::saved_data chat_block_info_mgr::make_save_data() const {
  saved_data d;
  for (const auto& uid : index_list())
    if (auto e = get_item(uid)) d.items.push_back(*e);
  return d;
}

// The new table is filled aside and swapped in whole, so a null or invalid save leaves the current
// list as it was. Listeners are told, but nothing is saved again, unlike in after_change.
bool chat_block_info_mgr::load_from_save_data(const saved_data* in_saved) {
  if (!in_saved || !is_valid_list(in_saved->items)) return false;
  auto loaded = std::make_unique<table>();
  for (const auto& e : in_saved->items) loaded->add(e.uid(), std::make_shared<chat_block_info>(e));
  items_ = std::move(loaded);
  chat_mgr::instance().dispatch_block_refresh();
  return true;
}

// --- the list ---------------------------------------------------------------------------------

bool chat_block_info_mgr::add_item(const chat_info* in_info) {
  if (!in_info || in_info->is_me()) return false;
  return add_item(std::make_shared<chat_block_info>(in_info->uid(), in_info->name(), in_info->profile_image_index()));
}

// Refuses a null entry, a missing table and a uid already listed; a refused entry triggers no save
// and no refresh.
bool chat_block_info_mgr::add_item(const chat_block_ptr& in_info) {
  if (!in_info || !items_ || is_exist(in_info->uid())) return false;
  items_->add(in_info->uid(), in_info);
  return after_change();
}

bool chat_block_info_mgr::remove_item(const std::string& in_uid) {
  // The table is reached only after is_exist has agreed, so that check must stay false while there
  // is no table.
  if (!is_exist(in_uid) || !items_->remove(in_uid)) return false;
  return after_change();
}

// Shared last step of adding and removing. It returns true whatever the saves do, so callers learn
// only that the list changed. The upload names just this list's save type and is skipped when
// there is no save manager.
bool chat_block_info_mgr::after_change() {
  save(false, false);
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

// Falls back to a static empty list so callers can loop without checking for a table. Do not hold
// the reference across init or load_from_save_data, which replace the table.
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
  // Only normal messages from other players can lead to a block; the message itself travels in the
  // popup's arguments for onBan.
  if (!in_info || in_info->is_me() || in_info->msg_type() != chat_enum::msg_type::NORMAL) return false;
  if (chat_block_info_mgr::instance().is_exist(in_info->uid())) return false;
  return ns_popup::popup_mgr::instance().show_common_confirm_popup(
      text_of(chat_text::BAN), str_with_name(chat_text::BAN_CONFIRM, in_info->name(), NAME_ON_PANEL), &util_ban::onBan,
      std::make_shared<obj_arr>(obj_arr{obj(in_info)}), nullptr, nullptr, text_of(chat_text::BAN2), true);
}

void util_ban::onBan(const obj_list& in_args) {
  auto info = arg_ptr<chat_info>(in_args, 0);
  // The answer arrives later than the question, so add_item checks again; a player blocked in the
  // meantime ends in the error notice.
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
  // The argument's shared pointer keeps the entry alive after it leaves the table, so its name can
  // still be shown.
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

// Counts a message only when it may be sent; a refused one changes neither the counters nor the
// remembered text. The same-text count starts at 1, so with a limit of 3 three equal messages in a
// row pass and the fourth is refused, until a different text sets it back to 1.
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
  // The window limit is tested first, so its notice is the one shown when both limits are reached.
  // It holds only while the timer runs.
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
  // The window runs from its first message; later ones do not extend it.
  if (!is_playing()) start_timer(chat_enum::SPAM_RESET_TIME);
}

bool chat_spam_prevention_time_mgr::show_spam_notice_time() const {
  // Rounded up so the player never reads a wait of 0: 2.3 seconds left shows 3, and 0.2 shows 1.
  const int sec = static_cast<int>(std::ceil(cooltime_remain_sec()));
  if (sec <= 0) return false;
  return ns_notice::notice_mgr::instance().show_error_notice_using_str(
      core_text::replace_all(text_of(chat_text::CHAT_SPAM_NOTICE), "{0}", util_mgr_format::instance().str_num(sec)));
}

bool chat_spam_prevention_time_mgr::show_spam_notice_same() const {
  return ns_notice::notice_mgr::instance().show_error_notice_using_str(text_of(chat_text::CHAT_SPAM_NOTICE_SAME));
}

// Ends the window early. The last text and its repeat count stay, here as in onComplete, so the
// same-text limit outlives the window.
void chat_spam_prevention_time_mgr::reset() {
  stop_timer();
  send_count_ = 0;
}

}  // namespace ns_chat
