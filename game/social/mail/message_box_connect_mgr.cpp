/*
 * Exchanges the player's mail with the server: it builds the form of each request, sends it
 * through http_connect_mgr and reads the answer into the mail, record and text stores. The answer
 * methods look for result 1 in field 1, let util_packet_retrieve move the rows into the stores and
 * then have message_box_mgr tell the screens. A mail list answer can start a second request, for
 * the texts of mail types that still lack them. A take is guarded further: its request object
 * travels with the callback, one runs at a time, and a failed one disconnects the session.
 */
#include "game/social/mail/message_box_connect_mgr.h"

#include <algorithm>
#include <cmath>

#include "game/core/game_info_mgr.h"
#include "game/core/log_mgr.h"
#include "game/core/network/util_network.h"
#include "game/core/text/text_form.h"
#include "game/core/time/time_mgr.h"
#include "game/core/trace/event_trace.h"
#include "game/core/util_convert.h"
#include "game/net_save/log/log_connect_mgr.h"
#include "game/net_save/network/http_connect_mgr.h"
#include "game/net_save/session/session.h"
#include "game/social/mail/message_box_text_info_mgr.h"

namespace ns_message_box {

namespace {

using fields_t = std::vector<std::string>;
using ns_reward::reward_enum;

// A field read as a number; -1 when it is missing or not a number.
int to_int(const fields_t& in_row, int in_index) {
  // The sign is checked before the cast, since a negative index would become a huge unsigned one.
  // Callers cannot tell a missing field from a real -1.
  if (in_index < 0 || static_cast<std::size_t>(in_index) >= in_row.size()) return -1;
  return util_convert::instance().convert_to_int(std::string_view(in_row[static_cast<std::size_t>(in_index)]), -1);
}
std::int64_t to_long(const fields_t& in_row, int in_index) {
  // Follows the same rule as to_int, for values that need 64 bits.
  if (in_index < 0 || static_cast<std::size_t>(in_index) >= in_row.size()) return -1;
  return util_convert::instance().convert_to_long(std::string_view(in_row[static_cast<std::size_t>(in_index)]), -1);
}
std::string to_text(const fields_t& in_row, int in_index) {
  // An index out of range gives an empty string, so a missing text looks the same as an empty one.
  return in_index >= 0 && static_cast<std::size_t>(in_index) < in_row.size() ? in_row[static_cast<std::size_t>(in_index)]
                                                                             : std::string();
}

// Negative numbers are left out without leaving a stray comma: {3, -1, 7} gives "3,7". When none
// remain the result is empty, which message_text_get takes as a reason not to send.
std::string join(const std::vector<int>& in_numbers) {
  std::string out;
  for (const int n : in_numbers) {
    if (n < 0) continue;
    if (!out.empty()) out += ",";
    out += std::to_string(n);
  }
  return out;
}

// Starts the form that most requests share; the caller adds db_idx and its own fields.
// message_text_get builds its form without it.
std::shared_ptr<lib_network::data_list> form_of_uid() {
  auto data = std::make_shared<lib_network::data_list>();
  data->add_item("uid", game_info_mgr::instance().uid());
  return data;
}

std::string db_idx() { return ns_network::session::instance().str_db_index(); }

using answer_fn = void (message_box_connect_mgr::*)(const fields_t*);

bool send(const char* in_packet, std::shared_ptr<lib_network::data_list> in_data, answer_fn in_answer,
          bool in_is_unique) {
  // The wrapped member function is called on the singleton when the answer arrives. It gets a null
  // pointer when there are no fields, so every answer method has to check for that. A null
  // in_answer leaves the callback empty, as set_read wants.
  lib_network::network_enum::callback_with_obj callback;
  if (in_answer)
    callback = [in_answer](const std::shared_ptr<const fields_t>& in_fields) {
      (message_box_connect_mgr::instance().*in_answer)(in_fields.get());
    };
  return lib_network::http_connect_mgr::instance().send(in_packet, std::move(in_data), std::move(callback),
                                                        in_is_unique, true);
}

}  // namespace

// --- readers --------------------------------------------------------------------------------------

bool util_packet_retrieve::count_retrieve(const fields* in_fields, int& in_out_index) const {
  // Only the first row counts. On false the alarm count keeps its old value.
  auto rows = util_network::instance().retrieve_packet(in_fields, COUNT_ROW_SIZE, in_out_index);
  if (!rows || rows->empty()) return false;
  const auto& row = rows->front();
  if (static_cast<int>(row.size()) != COUNT_ROW_SIZE) return false;
  message_box_info_mgr::instance().set_alarm_count(to_int(row, 0));
  return true;
}

std::optional<std::vector<int>> util_packet_retrieve::message_retrieve(const fields* in_fields,
                                                                       int& in_out_index) const {
  // nullopt stands for a null field list only; an answer without rows gives an empty vector. The
  // mails are added to the list as they are read, without clearing it, so the caller resets it
  // first. What is returned are the mail types whose texts are still to be asked for.
  if (!in_fields) return std::nullopt;
  std::vector<int> text_types;
  auto rows = util_network::instance().retrieve_packet(in_fields, MESSAGE_ROW_SIZE, in_out_index);
  if (!rows) return text_types;
  auto& list = message_box_info_mgr::instance();
  auto& texts = message_box_text_info_mgr::instance();
  for (const auto& row : *rows) {
    if (static_cast<int>(row.size()) != MESSAGE_ROW_SIZE) continue;
    const int no = to_int(row, 0);
    const int type = to_int(row, 1);
    const int reward_type = to_int(row, 2);
    int reward_index = -1;
    int reward_sub_index = -1;
    // Has to come before add_item, which takes both parts of the index. When nothing can be
    // converted both stay -1 and the mail is added all the same.
    convert_reward_index(reward_type, to_int(row, 3), reward_index, reward_sub_index);
    auto mail = list.add_item(no, type, reward_type, reward_index, reward_sub_index, to_long(row, 4), to_int(row, 5),
                              to_text(row, 8), to_text(row, 9), to_text(row, 10), false);
    if (!mail) continue;
    mail->set_use_expire(to_int(row, 6) == 1);
    mail->set_expire_remain_sec(to_int(row, 7));
    // A type is listed once however many mails share it: mails of types 3, 3 and 5 that all need
    // texts give {3, 5}.
    if (texts.check_get_from_server(type) && std::find(text_types.begin(), text_types.end(), type) == text_types.end())
      text_types.push_back(type);
  }
  return text_types;
}

std::optional<std::vector<int>> util_packet_retrieve::message_record_retrieve(const fields*, int&) const {
  return std::nullopt;
}

bool util_packet_retrieve::message_record_pick_key_retrieve(const fields* in_fields, int& in_out_index) const {
  auto rows = util_network::instance().retrieve_packet(in_fields, RECORD_PICK_KEY_ROW_SIZE, in_out_index);
  if (!rows || rows->empty()) return false;
  auto& records = message_box_record_info_mgr::instance();
  for (const auto& row : *rows) {
    if (static_cast<int>(row.size()) != RECORD_PICK_KEY_ROW_SIZE) continue;
    const int index = to_int(row, 0);
    if (index < 0) continue;
    const int amount = to_int(row, 1);
    // Rows with a positive amount are passed over and the others are stored with the sign turned,
    // so -5 becomes 5. The cast to 64 bits comes before the minus, so even the smallest int can be
    // negated.
    if (amount > 0) continue;
    records.add_item(std::make_shared<ns_reward::reward_data>(reward_enum::type::PICK_KEY, index,
                                                              -static_cast<std::int64_t>(amount)),
                     to_text(row, 2), to_long(row, 3));
  }
  // True says that rows came, not that one of them was stored.
  return true;
}

bool util_packet_retrieve::message_text_retrieve(const fields* in_fields, int& in_out_index) const {
  auto rows = util_network::instance().retrieve_packet(in_fields, TEXT_ROW_SIZE, in_out_index);
  if (!rows || rows->empty()) return false;
  auto& texts = message_box_text_info_mgr::instance();
  for (const auto& row : *rows) {
    if (static_cast<int>(row.size()) != TEXT_ROW_SIZE) continue;
    const int type = to_int(row, 0);
    // A negative type is dropped; that includes the -1 to_int gives for a field that is not a
    // number.
    if (type >= 0) texts.add_item(type, to_text(row, 1), to_text(row, 2));
  }
  return true;
}

bool util_packet_retrieve::convert_reward_index(int in_reward_type, int in_server_index, int& out_index,
                                                int& out_sub_index) const {
  // Both outputs are set first, so a refused conversion never leaves the caller's old values in
  // them.
  out_index = -1;
  out_sub_index = -1;
  if (in_reward_type == -1 || in_server_index < 0) return false;
  // For a soldier skin the server packs index and sub index into one number. Every other type uses
  // the number as it is and keeps -1 as sub index.
  if (in_reward_type == static_cast<int>(reward_enum::type::SOLDIER_SKIN))
    return calc_reward_sub_index_soldier_skin(in_server_index, out_index, out_sub_index);
  out_index = in_server_index;
  return true;
}

bool util_packet_retrieve::calc_reward_sub_index_soldier_skin(int in_server_index, int& out_index,
                                                              int& out_sub_index) const {
  out_index = -1;
  out_sub_index = -1;
  if (in_server_index < 0) return false;
  // The full hundreds are the index and the rest is the sub index: 1203 gives 1200 and 3, and 99
  // gives 0 and 99.
  out_index = static_cast<int>(std::floor(static_cast<float>(in_server_index) / 100.0f)) * 100;
  out_sub_index = in_server_index % 100;
  return true;
}

// --- requests -------------------------------------------------------------------------------------

message_box_connect_mgr& message_box_connect_mgr::instance() {
  static message_box_connect_mgr inst;
  // The reader is made on the first call. Answers come in through instance() too, so it exists
  // before any of them is read.
  if (!inst.util_retrieve_) inst.init();
  return inst;
}

void message_box_connect_mgr::init() { util_retrieve_ = std::make_unique<util_packet_retrieve>(); }

bool message_box_connect_mgr::count_get() {
  auto data = form_of_uid();
  data->add_item("db_idx", db_idx());
  return send(PACKET_COUNT_GET, std::move(data), &message_box_connect_mgr::on_count_get_ans, true);
}

bool message_box_connect_mgr::message_get() {
  // The list is emptied before the request goes out, so whoever reads it must be ready to find no
  // mails until the answer is in.
  message_box_info_mgr::instance().reset();
  auto data = form_of_uid();
  data->add_item("db_idx", db_idx());
  return send(PACKET_GET, std::move(data), &message_box_connect_mgr::on_message_get_ans, true);
}

bool message_box_connect_mgr::message_text_get(const std::vector<int>* in_type_list) {
  // Sends nothing and returns false for a null or empty list, a negative language, or a list that
  // holds only negative types. The form carries just the language and the types, as the texts do
  // not depend on the player.
  if (!in_type_list || in_type_list->empty()) return false;
  const int lang = static_cast<int>(game_info_mgr::instance().lang_type());
  if (lang < 0) return false;
  const std::string types = join(*in_type_list);
  if (types.empty()) return false;
  auto data = std::make_shared<lib_network::data_list>();
  data->add_item("lang_type", std::to_string(lang));
  data->add_item("msg_list", types);
  return send(PACKET_TEXT_GET, std::move(data), &message_box_connect_mgr::on_message_text_get_ans, true);
}

bool message_box_connect_mgr::message_record_get() {
  message_box_record_info_mgr::instance().reset();
  auto data = form_of_uid();
  data->add_item("db_idx", db_idx());
  data->add_item("utc", std::to_string(ns_time::time_mgr::instance().utc_offset()));
  return send(PACKET_RECORD_GET, std::move(data), &message_box_connect_mgr::on_message_record_get_ans, true);
}

bool message_box_connect_mgr::take(const std::vector<int>& in_msg_list) {
  // The mails are looked up now and kept beside their numbers, one entry for each, because
  // message_get can clear the list before the answer comes. Negative numbers are skipped in both.
  auto request = std::make_shared<take_request>();
  const auto& list = message_box_info_mgr::instance();
  for (const int no : in_msg_list) {
    if (no < 0) continue;
    request->numbers.push_back(no);
    request->mails.push_back(list.get_item_using_no(no));
  }
  if (request->numbers.empty()) return false;
  request->str_msg_list = join(request->numbers);
  // One take at a time: a second one is refused before it can touch the
  // request the coming answer belongs to.
  auto& http = lib_network::http_connect_mgr::instance();
  if (http.is_exist(PACKET_TAKE)) return false;
  auto data = form_of_uid();
  data->add_item("msg_list", request->str_msg_list);
  data->add_item("db_idx", db_idx());
  // The callback shares ownership of the request, so the answer meets the very request it was sent
  // for, whatever take_request_ holds by then.
  auto callback = [request](const std::shared_ptr<const fields_t>& in_fields) {
    message_box_connect_mgr::instance().on_take_ans(request, in_fields.get());
  };
  if (!http.send(PACKET_TAKE, std::move(data), std::move(callback), true, true)) return false;
  // Everything from here on happens only once the request is accepted, so a refused take leaves no
  // loading screen and no stored request behind.
  take_request_ = request;
  str_take_msg_list_backup_ = request->str_msg_list;
  ns_network::session::instance().show_loading(true, false);
  ns_trace::emit("mail_take_request", [&] { return engine::json::ordered{{"msg_list", request->str_msg_list}}; });
  return true;
}

bool message_box_connect_mgr::set_read(int in_no) {
  if (in_no < 0) return false;
  auto data = form_of_uid();
  data->add_item("no", std::to_string(in_no));
  data->add_item("db_idx", db_idx());
  // There is no answer method, so true means only that the request was accepted. The mail in the
  // local list is not changed here.
  return send(PACKET_READ, std::move(data), nullptr, false);
}

bool message_box_connect_mgr::message_add(int in_type, const ns_reward::reward_data_list* in_list,
                                          int in_expire_hour) {
  if (in_type == -1) return false;
  // One add at a time, because str_add_reward_backup_ is a single string and on_message_add_ans
  // logs it as the rewards of the request that failed.
  if (lib_network::http_connect_mgr::instance().is_exist(PACKET_ADD)) return false;
  const std::string rewards = make_str_reward(in_list);
  if (rewards.empty()) return false;
  auto data = form_of_uid();
  data->add_item("type", std::to_string(in_type));
  data->add_item("reward_list", rewards);
  data->add_item("expire_hour", std::to_string(in_expire_hour));
  data->add_item("db_idx", db_idx());
  if (!send(PACKET_ADD, std::move(data), &message_box_connect_mgr::on_message_add_ans, true)) return false;
  str_add_reward_backup_ = rewards;
  ns_network::session::instance().show_loading(false, true);
  return true;
}

bool message_box_connect_mgr::message_remove(int in_reward_type, int in_reward_index) {
  if (in_reward_type == -1 || in_reward_index < 0) return false;
  auto data = form_of_uid();
  // The field "type" holds a reward type here, while message_add fills the field of the same name
  // with a mail type. The mail is named by its reward, not by its number.
  data->add_item("type", std::to_string(in_reward_type));
  data->add_item("idx", std::to_string(in_reward_index));
  data->add_item("db_idx", db_idx());
  return send(PACKET_REMOVE, std::move(data), &message_box_connect_mgr::on_message_remove_ans, false);
}

bool message_box_connect_mgr::is_message_get_send() const {
  // Either list request counts, mail or record; count, text and take requests do not.
  const auto& http = lib_network::http_connect_mgr::instance();
  return http.is_exist(PACKET_GET) || http.is_exist(PACKET_RECORD_GET);
}

std::string message_box_connect_mgr::make_str_reward(const ns_reward::reward_data_list* in_list) {
  // Writes each reward as type|index|value and joins them with commas: type 2, index 5, value 100
  // followed by type 1, index 0, value 30 gives 2|5|100,1|0|30. A null, empty or invalid list
  // gives an empty string, on which message_add refuses to send.
  if (!in_list || in_list->count() <= 0 || !in_list->is_valid()) return {};
  std::string out;
  for (const auto& item : in_list->items()) {
    if (!item || !item->is_valid()) continue;
    if (!out.empty()) out += ",";
    // The amount goes with the kind and index: a mail without it would
    // arrive with a reward of nothing.
    out += std::to_string(static_cast<int>(item->type())) + "|" + std::to_string(item->index()) + "|" +
           std::to_string(item->value());
  }
  return out;
}

// --- reader fronts ---------------------------------------------------------------------------------

bool message_box_connect_mgr::count_retrieve(const fields_t* in_fields, int& in_out_index) const {
  // These fronts only pass the call on. Without a reader they give false or nullopt, as if nothing
  // had been read.
  return util_retrieve_ && util_retrieve_->count_retrieve(in_fields, in_out_index);
}
std::optional<std::vector<int>> message_box_connect_mgr::message_retrieve(const fields_t* in_fields,
                                                                          int& in_out_index) const {
  if (!util_retrieve_) return std::nullopt;
  return util_retrieve_->message_retrieve(in_fields, in_out_index);
}
std::optional<std::vector<int>> message_box_connect_mgr::message_record_retrieve(const fields_t* in_fields,
                                                                                 int& in_out_index) const {
  if (!util_retrieve_) return std::nullopt;
  return util_retrieve_->message_record_retrieve(in_fields, in_out_index);
}
bool message_box_connect_mgr::message_record_pick_key_retrieve(const fields_t* in_fields, int& in_out_index) const {
  return util_retrieve_ && util_retrieve_->message_record_pick_key_retrieve(in_fields, in_out_index);
}
bool message_box_connect_mgr::message_text_retrieve(const fields_t* in_fields, int& in_out_index) const {
  return util_retrieve_ && util_retrieve_->message_text_retrieve(in_fields, in_out_index);
}

// --- answers ----------------------------------------------------------------------------------------

void message_box_connect_mgr::on_count_get_ans(const fields_t* in_fields) {
  if (!in_fields || in_fields->empty()) return;
  // Any result but 1 sets the alarm count to 0, while an answer without fields leaves it as it
  // was.
  if (to_int(*in_fields, 1) != 1) {
    message_box_info_mgr::instance().set_alarm_count(0);
    return;
  }
  int index = 1;
  count_retrieve(in_fields, index);
}

void message_box_connect_mgr::on_message_get_ans(const fields_t* in_fields) {
  auto& list = message_box_info_mgr::instance();
  // message_get cleared the list when it sent the request, but mails may have been added since.
  // message_retrieve only adds, so they would otherwise stay among the new ones.
  list.reset();
  if (!in_fields || to_int(*in_fields, 1) != 1) return;
  int index = 1;
  const auto text_types = message_retrieve(in_fields, index);
  auto& mgr = message_box_mgr::instance();
  mgr.dispatch_count_refresh();
  mgr.dispatch_refresh();
  ns_trace::emit("mail_list", [&] { return engine::json::ordered{{"count", list.count()}}; });
  // Asked for last: the screens have been told about the mails by now, and on_message_text_get_ans
  // tells them again once the texts are in.
  if (text_types && !text_types->empty()) message_text_get(&*text_types);
}

void message_box_connect_mgr::on_message_text_get_ans(const fields_t* in_fields) {
  if (!in_fields || in_fields->empty() || to_int(*in_fields, 1) != 1) return;
  int index = 1;
  message_text_retrieve(in_fields, index);
  message_box_mgr::instance().dispatch_text_refresh();
}

void message_box_connect_mgr::on_message_record_get_ans(const fields_t* in_fields) {
  auto& records = message_box_record_info_mgr::instance();
  records.reset();
  if (!in_fields || to_int(*in_fields, 1) != 1) return;
  int index = 1;
  message_record_pick_key_retrieve(in_fields, index);
  // Sorted before the event goes out, so that the record rows are built in their final order.
  records.sort();
  message_box_mgr::instance().dispatch_record_refresh();
  ns_trace::emit("mail_records", [&] { return engine::json::ordered{{"count", records.count()}}; });
}

void message_box_connect_mgr::on_take_ans(const std::shared_ptr<take_request>& in_request, const fields_t* in_fields) {
  auto& session = ns_network::session::instance();
  // Takes down the loading screen that take() put up. It stands before the checks so that a
  // repeated or failed answer removes it too.
  session.hide_loading(false);
  if (!in_request || in_request->is_answered) {
    // The same answer again: its mails were completed once already.
    log_mgr::instance().log(TAG, "a take answer came again; nothing more is granted");
    return;
  }
  // Set before the result is read and before any mail is processed, so that this request cannot be
  // completed a second time, whether it succeeded or failed.
  in_request->is_answered = true;
  // Only this request is let go; if take_request_ already holds another one, it stays.
  if (take_request_ == in_request) take_request_.reset();
  // An answer without fields gives -1 and so takes the same path as a refusal.
  const int result = in_fields ? to_int(*in_fields, 1) : -1;
  if (result != 1) {
    ns_trace::emit("mail_take_fail", [&] { return engine::json::ordered{{"result", result}}; });
    const std::string reason =
        core_text::format("msg_box_take result {0} / {1}", {std::to_string(result), in_request->str_msg_list});
    session.disconnect(reason, true, false, reason);
    return;
  }
  // The rewards are handled from the mails saved in the request. The server has already confirmed
  // the take at this point, so when the client cannot follow, the session is disconnected as for a
  // failed take.
  if (!message_box_mgr::instance().do_process_take(in_request.get()))
    session.disconnect("msg_box_take. do_after", true, false, "msg_box_take. do_after");
}

void message_box_connect_mgr::on_message_add_ans(const fields_t* in_fields) {
  ns_network::session::instance().hide_loading(false);
  const int result = in_fields ? to_int(*in_fields, 1) : -1;
  // A failed add is only logged with the rewards it carried; unlike a failed take it does not
  // disconnect.
  if (result != 1) {
    ns_log::log_connect_mgr::instance().debug_log(
        core_text::format("msg_box_add result {0} / {1}", {std::to_string(result), str_add_reward_backup_}));
    return;
  }
  // Raises the alarm at once, without asking the server for the real count. in_fields cannot be
  // null from here on, as result would then be -1.
  message_box_info_mgr::instance().set_alarm_count(1);
  const int type = to_int(*in_fields, 2);
  if (type != -1) message_box_mgr::instance().dispatch_add_succ(type);
}

void message_box_connect_mgr::on_message_remove_ans(const fields_t* in_fields) {
  // The removal named a reward and not a mail number, so the new count is fetched from the server
  // instead of being worked out here.
  if (in_fields && to_int(*in_fields, 1) == 1) count_get();
}

}  // namespace ns_message_box
