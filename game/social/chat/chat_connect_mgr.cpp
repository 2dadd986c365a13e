/*
 * Builds the chat's requests, checks whether they may go out, and turns the answers into stored
 * messages, cached ranks, notices and screen refreshes. A request passes its checks, is packed as
 * named text values and goes to http_connect_mgr together with the member function that will take
 * the answer. Message answers go through util_packet_retrieve into chat_info_mgr, then to chat_mgr
 * for display, and end by asking for the ranks of senders not yet cached. The singleton carries
 * three things from request to later steps: the time of the last message request, the flag for a
 * FIRST request under way, and the uids of the last rank request.
 */
#include "game/social/chat/chat_connect_mgr.h"

#include <algorithm>
#include <set>

#include "engine/core/runtime.h"
#include "game/battle/battle_mgr.h"
#include "game/collection/trainer/trainer_info.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/lang/lang_forbidden.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/network/util_network.h"
#include "game/core/text/util_mgr_format.h"
#include "game/core/trace/event_trace.h"
#include "game/core/util_convert.h"
#include "game/net_save/network/http_connect_mgr.h"
#include "game/net_save/session/session.h"
#include "game/scenes/core/scene_mgr.h"
#include "game/social/chat/chat_block.h"
#include "game/social/chat/chat_mgr.h"
#include "game/social/chat/chat_text.h"
#include "game/ui/notice/notice.h"
#include "game/ui/popup/popup_mgr.h"

namespace ns_chat {

namespace {

using fields_t = std::vector<std::string>;
using answer_fn = void (chat_connect_mgr::*)(const fields_t*);

// The fallback of -1 is what the callers rely on: a result must equal 1, a rank must be above 0,
// and a time or id must not be negative, so a number that falls back fails each of those checks.
int to_int(const fields_t& in_row, int in_index) { return util_convert::instance().convert_to_int(in_row, in_index, -1); }

// An index outside the row gives an empty text instead of reading past its end; notice_report_succ
// then shows nothing for an empty name.
std::string to_text(const fields_t& in_row, int in_index) {
  return in_index >= 0 && static_cast<std::size_t>(in_index) < in_row.size() ? in_row[static_cast<std::size_t>(in_index)]
                                                                             : std::string();
}

// The callback keeps only the member pointer and looks the singleton up when the answer arrives.
// The handler gets a raw pointer, null when there are no fields, which is valid only during the
// call, so a handler must copy what it wants to keep.
lib_network::network_enum::callback_with_obj to_answer(answer_fn in_answer) {
  return [in_answer](const std::shared_ptr<const fields_t>& in_fields) {
    (chat_connect_mgr::instance().*in_answer)(in_fields.get());
  };
}

// Message posts and message requests pass in_is_unique as false, the rank lookup passes true; the
// last argument is the same for all of them.
bool send_cache(const char* in_packet, std::shared_ptr<lib_network::data_list> in_data, answer_fn in_answer,
                bool in_is_unique) {
  return lib_network::http_connect_mgr::instance().send_redis(in_packet, std::move(in_data), to_answer(in_answer),
                                                             in_is_unique, true);
}

bool send_main(const char* in_packet, std::shared_ptr<lib_network::data_list> in_data, answer_fn in_answer) {
  return lib_network::http_connect_mgr::instance().send(in_packet, std::move(in_data), to_answer(in_answer), true, true);
}

std::string str_int(int v) { return std::to_string(v); }

// The parts of a message field; empty parts are kept, so a field with a
// missing value still counts its parts.
fields_t split_parts(const std::string& in_text) {
  // Starting with one part makes the count one more than the number of commas: "a,,b" gives three
  // parts with an empty middle one, and an empty text gives one empty part. A message field
  // therefore needs exactly seven commas to reach MSG_PART_COUNT.
  fields_t out(1);
  for (char c : in_text) {
    if (c == ',')
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}

bool is_sleep_ing() { return ns_battle::battle_mgr::instance().is_sleep_ing(); }

}  // namespace

double chat_connect_mgr::realtime_now() { return game_mgr::instance().realtime_since_startup(); }

// --- reader ------------------------------------------------------------------------------------

std::optional<chat_info_list> util_packet_retrieve::get_msg_retrieve(const fields* in_fields, int& in_out_index,
                                                                      chat_enum::type in_type,
                                                                      chat_enum::add_type in_add_type) const {
  if (!in_fields) return std::nullopt;
  // Reads rows of one field each. in_out_index comes in as the index of the last field already
  // consumed, so the rows start just after it.
  auto rows = util_network::instance().retrieve_packet(in_fields, 1, in_out_index);
  if (!rows) return std::nullopt;
  auto& store = chat_info_mgr::instance();
  chat_info_list out;
  for (const auto& row : *rows) {
    if (row.size() != 1 || row[0].empty()) continue;
    const fields parts = split_parts(row[0]);
    if (static_cast<int>(parts.size()) != MSG_PART_COUNT) continue;
    // The uid, the name and the text must be present. Level and picture are not checked here and
    // may come through as -1, while time and id are required below.
    if (parts[0].empty() || parts[1].empty() || parts[2].empty()) continue;
    const int time = to_int(parts, 6);
    const int id = to_int(parts, 7);
    if (time < 0 || id < 0) continue;
    const auto msg_type = static_cast<chat_enum::msg_type>(to_int(parts, 3));
    // Announcements of the game are switched off: their text comes out
    // empty, so the record is not valid.
    std::string msg = msg_type == chat_enum::msg_type::SYSTEM ? chat_mgr::instance().make_system_msg(parts[1], parts[2])
                                                               : parts[2];
    // The order of the parts is fixed by the answer: 0 uid, 1 name, 2 text, 3 kind, 4 level, 5
    // picture, 6 time, 7 id. A change in that order has to be made here and in the checks above
    // together.
    auto info = std::make_shared<chat_info>(msg_type, parts[0], parts[1], std::move(msg), to_int(parts, 4),
                                            to_int(parts, 5), time, id);
    if (!info->is_valid()) continue;
    // A row the store holds is not stored twice. The chat line's newest row
    // is offered even so: after the popup closed, the store holds the room
    // the player saw, and the line must still move on to its newest row.
    if (in_add_type != chat_enum::add_type::BRIEF && in_type == chat_enum::type::NORMAL &&
        store.is_exist_item(in_type, info.get()))
      continue;
    out.push_back(std::move(info));
  }
  // An answer whose rows were all dropped counts as none, so the caller refreshes nothing and asks
  // for no ranks.
  if (out.empty()) return std::nullopt;
  // The condition matches the duplicate check in the loop: only public room messages that are not
  // BRIEF reach the store. Storing after the loop hands the store the whole batch at once, with
  // the add type that came with it.
  if (in_add_type != chat_enum::add_type::BRIEF && in_type == chat_enum::type::NORMAL)
    store.add_item(in_type, out, in_add_type);
  return out;
}

// A row with a rank of 0 or below is skipped without failing the rest. Its uid gets no cache entry
// from this answer, so onGetRankingRedisAns can still record it as unranked.
bool util_packet_retrieve::get_ranking_retrieve(const fields* in_fields, int& in_out_index) const {
  if (!in_fields) return false;
  auto rows = util_network::instance().retrieve_packet(in_fields, 2, in_out_index);
  if (!rows) return false;
  bool any = false;
  for (const auto& row : *rows) {
    if (row.size() != 2 || row[0].empty()) continue;
    const int rank = to_int(row, 1);
    if (rank <= 0) continue;
    chat_ranking_info_mgr::instance().add_item(std::make_shared<chat_ranking_info>(row[0], rank));
    any = true;
  }
  return any;
}

// --- requests -------------------------------------------------------------------------------------

chat_connect_mgr& chat_connect_mgr::instance() {
  static chat_connect_mgr inst;
  // The reader is made on the first call, so the retrieve methods, which answer none or false
  // without a reader, find one for anyone coming through here.
  if (!inst.util_retrieve_) inst.init();
  return inst;
}

void chat_connect_mgr::init() { util_retrieve_ = std::make_unique<util_packet_retrieve>(); }

// The order of the checks matters. The ban is tested before check_send because check_send counts
// an accepted text, so a banned player's attempt does not use up the send window. check_send also
// sees the raw text, and the word filter runs only afterwards.
bool chat_connect_mgr::add_msg_normal(chat_enum::type in_type, const std::string& in_msg) {
  if (is_sleep_ing()) return false;
  if (chat_block_info_mgr::instance().check_block_me()) return false;
  if (!chat_spam_prevention_time_mgr::instance().check_send(in_msg)) return false;
  const std::string text = ns_lang_forbidden::lang_forbidden_mgr::instance().check_str(in_msg);
  return add_msg_internal(in_type, chat_enum::msg_type::NORMAL, text, game_info_mgr::instance().chat_channel());
}

// Refuses an empty text or a missing channel before anything is packed. Only a NORMAL message
// carries the player's level; other kinds send -1, and the picture is sent as -1 for every kind.
// True means the request was handed over, and the result itself comes to onAddMsgRedisAns.
bool chat_connect_mgr::add_msg_internal(chat_enum::type in_type, chat_enum::msg_type in_msg_type,
                                        const std::string& in_msg, chat_enum::channel in_channel) {
  if (in_channel == chat_enum::channel::NONE || in_msg.empty()) return false;
  auto& info = game_info_mgr::instance();
  auto data = std::make_shared<lib_network::data_list>();
  data->add_item("redis_type", REDIS_TYPE);
  data->add_item("type", str_int(static_cast<int>(in_type)));
  data->add_item("index", str_int(static_cast<int>(in_channel)));
  data->add_item("uid", info.uid());
  data->add_item("name", info.nickname());
  data->add_item("msg", in_msg);
  data->add_item("msg_type", str_int(static_cast<int>(in_msg_type)));
  data->add_item("lv", str_int(in_msg_type == chat_enum::msg_type::NORMAL ? ns_trainer::trainer_info_mgr_my::instance().lv()
                                                                          : -1));
  data->add_item("profile", "-1");
  const bool sent = send_cache(PACKET_ADD, std::move(data), &chat_connect_mgr::onAddMsgRedisAns, false);
  if (sent) ns_trace::emit("chat_send");
  return sent;
}

bool chat_connect_mgr::is_send_get_enable(chat_enum::add_type in_add_type, bool in_is_auto, bool in_is_auto_direct,
                                          bool in_is_auto_fast) const {
  auto& info = game_info_mgr::instance();
  if (info.is_chat_hidden() || info.is_error()) return false;
  // Without a scene manager this check is skipped, so its absence does not block the request.
  if (auto* sm = ns_scene::scene_mgr::instance(); sm && sm->is_changing()) return false;
  if (game_mgr::instance().did_quit()) return false;
  if (ns_network::session::instance().is_reset_ing()) return false;
  if (is_sleep_ing()) return false;
  bool is_fast = true;
  if (in_add_type == chat_enum::add_type::BRIEF) {
    // While the chat popup is open, the BRIEF request is held back.
    if (ns_popup::popup_mgr::instance().is_show(ns_popup::popup_enum::index::CHAT_POPUP)) return false;
    is_fast = false;
  } else if (in_add_type == chat_enum::add_type::FIRST && is_get_msg_first_sending_) {
    // Only one FIRST request may be under way; the flag falls with the next message answer or
    // through reset_get_msg_first_sending.
    return false;
  }
  // A request that is not automatic, or is marked direct, skips the interval but not the refusals
  // above.
  if (in_is_auto_direct || !in_is_auto) return true;
  // BRIEF uses the slow interval unless the fast one is asked for; the other add types are always
  // fast. With the last request at 100.0, an automatic BRIEF at 105.0 is refused, since 5.0 is
  // below 9.5, while an automatic LAST passes, since 5.0 is at least 2.5.
  const double interval = is_fast || in_is_auto_fast ? GET_INTERVAL_FAST : GET_INTERVAL_SLOW;
  return realtime_now() - get_msg_send_time_ >= interval;
}

bool chat_connect_mgr::get_msg(chat_enum::type in_type, int in_time, int in_id, int in_count,
                               chat_enum::add_type in_add_type, bool in_is_auto, bool in_is_auto_direct,
                               bool in_is_auto_fast) {
  if (!is_send_get_enable(in_add_type, in_is_auto, in_is_auto_direct, in_is_auto_fast)) return false;
  auto& store = chat_info_mgr::instance();
  const auto first = store.get_first_item(in_type);
  const auto last = store.get_last_item(in_type);
  if (in_add_type == chat_enum::add_type::FIRST) is_get_msg_first_sending_ = true;
  // Stamped before the send and whatever its outcome, so a request that could not go out also
  // starts the interval, and automatic requests do not retry at once while offline.
  get_msg_send_time_ = realtime_now();
  auto data = std::make_shared<lib_network::data_list>();
  data->add_item("redis_type", REDIS_TYPE);
  data->add_item("type", str_int(static_cast<int>(in_type)));
  data->add_item("index", str_int(static_cast<int>(game_info_mgr::instance().chat_channel())));
  data->add_item("time", str_int(in_time));
  data->add_item("id", str_int(in_id));
  data->add_item("count", str_int(in_count));
  data->add_item("add_type", str_int(static_cast<int>(in_add_type)));
  // The first and last messages held by the store go along with the request, with -1 for time and
  // id when the store has none for this room.
  data->add_item("first_time", str_int(first ? first->time() : -1));
  data->add_item("first_id", str_int(first ? first->id() : -1));
  data->add_item("last_time", str_int(last ? last->time() : -1));
  data->add_item("last_id", str_int(last ? last->id() : -1));
  const bool sent = send_cache(PACKET_GET, std::move(data), &chat_connect_mgr::onGetMsgRedisAns, false);
  // Also when it could not go out (no connection), so that a player's
  // offline screen can be seen asking.
  ns_trace::emit("chat_get", [&] {
    return engine::json::ordered{{"add_type", static_cast<int>(in_add_type)}, {"sent", sent}};
  });
  return sent;
}

// Collects each uid once and leaves out senders who already have a cached rank. For senders a, b,
// a with b cached, the request carries just "a". A uid recorded as unranked is not left out here.
bool chat_connect_mgr::get_ranking(const chat_info_list* in_list) {
  if (!in_list || in_list->empty()) return false;
  auto& ranks = chat_ranking_info_mgr::instance();
  std::vector<std::string> uids;
  std::set<std::string> seen;
  for (const auto& m : *in_list) {
    if (!m || m->uid().empty() || ranks.get_item(m->uid()) || !seen.insert(m->uid()).second) continue;
    uids.push_back(m->uid());
  }
  if (uids.empty()) return false;
  std::string joined;
  for (const auto& u : uids) joined += (joined.empty() ? "" : ",") + u;
  auto data = std::make_shared<lib_network::data_list>();
  data->add_item("redis_type", REDIS_TYPE);
  data->add_item("uid_list", joined);
  if (!send_cache(PACKET_RANKING_GET, std::move(data), &chat_connect_mgr::onGetRankingRedisAns, true)) return false;
  // Kept only after the send was accepted, so a refused one leaves the list of an earlier request
  // in place. The answer handler needs it to tell which uids came back without a rank.
  ranking_uids_asked_ = std::move(uids);
  return true;
}

bool chat_connect_mgr::block_get() {
  if (is_sleep_ing()) return false;
  auto data = std::make_shared<lib_network::data_list>();
  data->add_item("uid", game_info_mgr::instance().uid());
  return send_main(PACKET_BLOCK_GET, std::move(data), &chat_connect_mgr::onBlockGetAns);
}

// A reason of 0 passes and only a negative one is refused. The reason travels under the key
// "type", and the reported message's text and sender name are sent with it.
bool chat_connect_mgr::report(const chat_info* in_info, int in_reason) {
  if (!in_info || in_reason < 0 || is_sleep_ing()) return false;
  auto data = std::make_shared<lib_network::data_list>();
  data->add_item("type", str_int(in_reason));
  data->add_item("from_uid", game_info_mgr::instance().uid());
  data->add_item("report_uid", in_info->uid());
  data->add_item("msg", in_info->msg());
  data->add_item("name", in_info->name());
  return send_main(PACKET_REPORT, std::move(data), &chat_connect_mgr::onReportAns);
}

// --- answers ---------------------------------------------------------------------------------------

std::optional<chat_info_list> chat_connect_mgr::get_msg_retrieve(const std::vector<std::string>* in_fields,
                                                                  int& in_out_index, chat_enum::type in_type,
                                                                  chat_enum::add_type in_add_type) const {
  if (!util_retrieve_) return std::nullopt;
  return util_retrieve_->get_msg_retrieve(in_fields, in_out_index, in_type, in_add_type);
}

bool chat_connect_mgr::get_ranking_retrieve(const std::vector<std::string>* in_fields, int& in_out_index) const {
  return util_retrieve_ && util_retrieve_->get_ranking_retrieve(in_fields, in_out_index);
}

void chat_connect_mgr::onAddMsgRedisAns(const std::vector<std::string>* in_fields) {
  if (in_fields && to_int(*in_fields, 1) == 1) {
    ns_trace::emit("chat_added");
    chat_mgr::instance().dispatch_add();
    return;
  }
  ns_notice::notice_mgr::instance().show_error_notice("");
}

void chat_connect_mgr::onGetMsgRedisAns(const std::vector<std::string>* in_fields) {
  // Cleared before the result is looked at, so a failed or empty answer also lets the next FIRST
  // request go.
  is_get_msg_first_sending_ = false;
  if (!in_fields || to_int(*in_fields, 1) != 1) return;
  const auto type = static_cast<chat_enum::type>(to_int(*in_fields, 2));
  const auto add_type = static_cast<chat_enum::add_type>(to_int(*in_fields, 3));
  // Field 3, the add type, is the last one read here, so the message rows begin at field 4.
  int index = 3;
  auto list = get_msg_retrieve(in_fields, index, type, add_type);
  if (!list) return;
  auto& mgr = chat_mgr::instance();
  // LAST updates both the chat line and the message list, BRIEF only the line, and the remaining
  // add types only the list.
  if (add_type == chat_enum::add_type::LAST || add_type == chat_enum::add_type::BRIEF) mgr.dispatch_brief_refresh(&*list);
  if (add_type != chat_enum::add_type::BRIEF) {
    // Works on a copy because only the list wants the FIRST batch in descending order; the trace
    // and the rank lookup below use the batch as it was read.
    chat_info_list shown = *list;
    if (add_type == chat_enum::add_type::FIRST) shown = mgr.sort_chat_list_desc(&*list).value_or(chat_info_list{});
    mgr.dispatch_refresh(shown, add_type);
  }
  ns_trace::emit("chat_answer", [&] {
    return engine::json::ordered{{"add_type", static_cast<int>(add_type)}, {"count", static_cast<int>(list->size())}};
  });
  get_ranking(&*list);
}

void chat_connect_mgr::onGetRankingRedisAns(const std::vector<std::string>* in_fields) {
  // Taken over and emptied before the result check, so a failed answer marks nobody as unranked
  // and leaves no uids behind for a later one. The clear is needed because a moved-from vector has
  // no guaranteed content.
  const std::vector<std::string> asked = std::move(ranking_uids_asked_);
  ranking_uids_asked_.clear();
  if (!in_fields || to_int(*in_fields, 1) != 1) return;
  int index = 1;
  const bool any_rank = get_ranking_retrieve(in_fields, index);
  // The server names only the senders with a place; the others it was asked
  // about have none, and their names stop waiting for one.
  auto& ranks = chat_ranking_info_mgr::instance();
  // Turns true only for a uid newly recorded as unranked, so an answer that brings neither a rank
  // nor a new unranked sender causes no refresh.
  bool any_unranked = false;
  for (const auto& uid : asked)
    if (!ranks.get_item(uid) && !ranks.is_unranked(uid)) {
      ranks.add_unranked(uid);
      any_unranked = true;
    }
  if (any_rank || any_unranked) chat_mgr::instance().dispatch_ranking_refresh();
}

void chat_connect_mgr::onBlockGetAns(const std::vector<std::string>* in_fields) {
  if (!in_fields || to_int(*in_fields, 1) != 1) return;
  auto& blocks = chat_block_info_mgr::instance();
  // The remaining time must be stored first, because check_block_me decides from the stored state
  // whether to ask for the ban popup.
  blocks.set_block_remain_time(to_int(*in_fields, 2));
  blocks.check_block_me();
}

// The success notice takes the reported player's name from field 2 of the answer; a missing answer
// or any result other than 1 shows the error notice.
void chat_connect_mgr::onReportAns(const std::vector<std::string>* in_fields) {
  if (in_fields && to_int(*in_fields, 1) == 1) {
    notice_report_succ(to_text(*in_fields, 2));
    return;
  }
  ns_notice::notice_mgr::instance().show_error_notice("");
}

bool chat_connect_mgr::notice_report_succ(const std::string& in_name) {
  if (in_name.empty()) return false;
  return ns_notice::notice_mgr::instance().show_notice(str_with_name(chat_text::REPORT_SUCC_NOTICE, in_name, NAME_ON_DARK));
}

}  // namespace ns_chat
