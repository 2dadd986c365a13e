/*
 * Sends the maze ranking's requests over the cache channel and turns the answers into
 * ranking_data_normal rows. A request puts its items in a data_list and goes out through send,
 * which ties the answer to a member of ranking_connect_mgr. The answer handlers check the status
 * field, let util_packet_retrieve read the rows and hand them to ranking_mgr, whose events carry
 * them on. Paging hangs on one shared flag, is_ranking_get_end_: an answer without rows sets it,
 * and it blocks further pages until a request comes with in_is_reset.
 */
#include "game/social/ranking/ranking_connect_mgr.h"

#include "game/core/game_info_mgr.h"
#include "game/core/log_mgr.h"
#include "game/core/network/util_network.h"
#include "game/core/trace/event_trace.h"
#include "game/core/util_convert.h"
#include "game/net_save/network/http_connect_mgr.h"
#include "game/social/ranking/ranking_mgr.h"

namespace ns_ranking {

namespace {

int to_int(const std::vector<std::string>& in_row, int in_index) {
  return util_convert::instance().convert_to_int(in_row, in_index, -1);
}

std::string to_text(const std::vector<std::string>& in_row, int in_index) {
  // The sign is tested before the cast, since a negative index would become a huge size_t.
  return in_index >= 0 && static_cast<std::size_t>(in_index) < in_row.size() ? in_row[static_cast<std::size_t>(in_index)]
                                                                             : std::string();
}

bool send(const char* in_packet, std::shared_ptr<lib_network::data_list> in_data,
          void (ranking_connect_mgr::*in_answer)(const std::vector<std::string>*)) {
  // With no in_answer the callback stays empty and nothing here hears of the answer. Otherwise it
  // captures only the member pointer and looks the singleton up when the answer comes; the handler
  // gets a raw pointer into the shared fields and must not keep it after returning.
  lib_network::network_enum::callback_with_obj callback;
  if (in_answer)
    callback = [in_answer](const std::shared_ptr<const std::vector<std::string>>& in_fields) {
      (ranking_connect_mgr::instance().*in_answer)(in_fields.get());
    };
  return lib_network::http_connect_mgr::instance().send_redis(in_packet, std::move(in_data), std::move(callback), true,
                                                             true);
}

}  // namespace

// --- reader ---------------------------------------------------------------------------------

std::optional<std::string> util_packet_retrieve::member_name(const std::string& in_member) {
  if (in_member.empty()) return std::nullopt;
  // "7,Ann" has its comma at 1 and gives "Ann"; "Ann" and "7,Ann,x" give none. "7," gives an empty
  // name, which still lets the row count.
  const auto comma = in_member.find(',');
  if (comma == std::string::npos || in_member.find(',', comma + 1) != std::string::npos) return std::nullopt;
  return in_member.substr(comma + 1);
}

std::optional<ranking_rows> util_packet_retrieve::ranking_maze_retrieve(const fields* in_fields,
                                                                          int& in_out_index) const {
  if (!in_fields) return std::nullopt;
  auto rows = util_network::instance().retrieve_packet(in_fields, PAGE_ROW_SIZE, in_out_index);
  ranking_rows out;
  if (!rows) return out;
  for (const auto& row : *rows) {
    if (static_cast<int>(row.size()) != PAGE_ROW_SIZE) continue;
    const auto name = member_name(row[4]);
    if (!name) continue;
    // The constructor's order differs from the row's: a row u7, 0, 1, 35, "x,Ann" becomes index 0,
    // uid u7, name Ann, rank 1, value 35.
    out.push_back(std::make_shared<ranking_data_normal>(to_int(row, 1), to_text(row, 0), *name, to_int(row, 2),
                                                        to_int(row, 3)));
  }
  return out;
}

ranking_row util_packet_retrieve::ranking_maze_my_record_retrieve(const fields* in_fields, int& in_out_index) const {
  if (!in_fields) return nullptr;
  auto rows = util_network::instance().retrieve_packet(in_fields, MY_RECORD_ROW_SIZE, in_out_index);
  if (!rows) return nullptr;
  auto& info = game_info_mgr::instance();
  for (const auto& row : *rows) {
    // The member text is checked only for its form here and its name is not used. The first row
    // that passes is returned, the rest are ignored.
    if (static_cast<int>(row.size()) != MY_RECORD_ROW_SIZE || !member_name(row[2])) continue;
    // The own line shows the nickname of this device, not the server's copy.
    return std::make_shared<ranking_data_normal>(-1, info.uid(), info.nickname(), to_int(row, 0), to_int(row, 1));
  }
  return nullptr;
}

// --- requests -----------------------------------------------------------------------------------

ranking_connect_mgr& ranking_connect_mgr::instance() {
  static ranking_connect_mgr inst;
  if (!inst.util_retrieve_) inst.init();
  return inst;
}

void ranking_connect_mgr::init() { util_retrieve_ = std::make_unique<util_packet_retrieve>(); }

bool ranking_connect_mgr::ranking_maze_get(int in_start_index, bool in_is_reset) {
  if (in_start_index < 0) return false;
  // The reset comes before the end test, so a first page goes out even after an earlier list ran
  // to its end. The flag stays cleared when the send fails.
  if (in_is_reset) is_ranking_get_end_ = false;
  if (is_ranking_get_end_) return false;
  auto data = std::make_shared<lib_network::data_list>();
  data->add_item("start_index", std::to_string(in_start_index));
  data->add_item("count", std::to_string(PAGE_COUNT));
  data->add_item("redis_type", REDIS_TYPE);
  const bool sent = send(PACKET_GET, std::move(data), &ranking_connect_mgr::on_ranking_maze_get_ans);
  if (sent)
    ns_trace::emit("ranking_page", [&] { return engine::json::ordered{{"start_index", in_start_index}}; });
  return sent;
}

bool ranking_connect_mgr::ranking_maze_my_record_get() {
  auto data = std::make_shared<lib_network::data_list>();
  data->add_item("uid", game_info_mgr::instance().uid());
  data->add_item("redis_type", REDIS_TYPE);
  const bool sent = send(PACKET_MY_RECORD_GET, std::move(data), &ranking_connect_mgr::on_ranking_maze_my_record_get_ans);
  if (sent) ns_trace::emit("ranking_my_record");
  return sent;
}

bool ranking_connect_mgr::ranking_maze_set_redis(int in_stage) {
  if (in_stage <= 0) return false;
  auto& info = game_info_mgr::instance();
  auto data = std::make_shared<lib_network::data_list>();
  data->add_item("redis_type", REDIS_TYPE);
  data->add_item("uid", info.uid());
  data->add_item("value", std::to_string(in_stage));
  data->add_item("name", info.nickname());
  // No handler is given: true means only that the channel took the update, not that the server
  // stored it.
  const bool sent = send(PACKET_SET, std::move(data), nullptr);
  if (sent) ns_trace::ranking_request(in_stage);
  return sent;
}

// --- answers -------------------------------------------------------------------------------------

std::optional<ranking_rows> ranking_connect_mgr::ranking_maze_retrieve(const std::vector<std::string>* in_fields,
                                                                         int& in_out_index) const {
  if (!util_retrieve_) return std::nullopt;
  return util_retrieve_->ranking_maze_retrieve(in_fields, in_out_index);
}

bool ranking_connect_mgr::ranking_maze_my_record_retrieve(const std::vector<std::string>* in_fields,
                                                          int& in_out_index) const {
  if (!util_retrieve_) return false;
  auto row = util_retrieve_->ranking_maze_my_record_retrieve(in_fields, in_out_index);
  // True needs both a readable row and a listener on the event.
  return row && ranking_mgr::instance().dispatch_maze_my_record_refresh(row);
}

void ranking_connect_mgr::on_ranking_maze_get_ans(const std::vector<std::string>* in_fields) {
  // Field 1 must be 1 for the answer to count. On anything else the end flag stays as it was, so
  // the same page can be asked for again.
  if (!in_fields || to_int(*in_fields, 1) != 1) return;
  int index = 1;
  auto rows = ranking_maze_retrieve(in_fields, index);
  if (!rows || rows->empty()) {
    is_ranking_get_end_ = true;
    return;
  }
  ranking_mgr::instance().dispatch_maze_ranking_refresh(*rows);
}

void ranking_connect_mgr::on_ranking_maze_my_record_get_ans(const std::vector<std::string>* in_fields) {
  if (!in_fields || to_int(*in_fields, 1) != 1) return;
  int index = 1;
  ranking_maze_my_record_retrieve(in_fields, index);
}

}  // namespace ns_ranking

namespace ns_ranking {
// Decided by uid alone, so another player with the same nickname is not taken for this one.
bool ranking_data_abstract::is_me() const { return game_info_mgr::instance().is_me(uid_); }
}  // namespace ns_ranking
