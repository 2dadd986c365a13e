/*
 * Sends the three purchase requests and turns their answers into purchase counts, offer timers and
 * product reward lists. Each request is queued with a member function as its answer handler, which
 * checks the success field and then walks the flat field list with one shared read index. The
 * readers write into iap_info_mgr, local_iap_data and the offer timers, after which iap_mgr tells
 * its listeners. An offer timer that runs out closes the circle by forcing a new purchase-info
 * request after a random wait.
 */
#include "game/core/game_mgr.h"
#include "game/economy/iap/iap_connect_mgr.h"

#include "engine/core/runtime.h"
#include "game/core/delay_timer/delay_timer.h"
#include "game/core/game_info_mgr.h"
#include "game/core/log_mgr.h"
#include "game/core/timer/timer_helper.h"
#include "game/core/network/util_network.h"
#include "game/core/util_mgr.h"
#include "game/economy/iap/iap_event_cooltime.h"
#include "game/economy/iap/iap_mgr.h"
#include "game/net_save/log/log_connect_mgr.h"
#include "game/net_save/network/data_list.h"
#include "game/net_save/network/http_connect_mgr.h"
#include "game/net_save/session/session.h"

namespace ns_iap {

namespace {

// The fields per row in each answer list. The readers index row[0] up to this size minus one, so a
// changed packet layout means changing the constant and its reader together.
constexpr int OFFER_ROW = 3;
constexpr int PURCHASE_ROW = 2;
constexpr int REWARD_ROW = 4;

// A number of an answer row: -1 for a text that is not a whole number.
int to_int(const std::string& in_text) { return util_mgr::instance().convert_to_int(in_text, -1); }

// The success flag is read at position 1 in the three answers handled here.
bool is_success(const std::vector<std::string>& in_fields) { return util_mgr::instance().convert_to_bool(in_fields, 1); }

double real_time() { return game_mgr::instance().realtime_since_startup(); }

ns_network::session& session() { return ns_network::session::instance(); }

// Cuts the next list out of the flat fields and moves in_out_index past it, so the following
// reader can go on from there. A null result becomes an empty vector, which lets callers loop
// without a check.
std::vector<str_arr> rows(const std::vector<std::string>& in_fields, int in_row_size, int& in_out_index) {
  auto out = util_network::instance().retrieve_packet(&in_fields, in_row_size, in_out_index);
  return out ? std::move(*out) : std::vector<str_arr>{};
}

void stop_offer_timers() {
  for (int t = 0; t < iap_enum::EVENT_TYPE_COUNT; ++t)
    if (auto* timer = get_event_cooltime(t)) timer->stop_timer();
}

// Queues a packet and routes its answer to a member function of the singleton, so the callback
// holds no object pointer. A null answer is passed on as an empty list, and the handlers therefore
// take a plain reference.
bool send(const char* in_packet, std::shared_ptr<lib_network::data_list> in_data,
          void (iap_connect_mgr::*in_answer)(const std::vector<std::string>&)) {
  return lib_network::http_connect_mgr::instance().send(
      in_packet, std::move(in_data),
      [in_answer](const std::shared_ptr<const std::vector<std::string>>& in_fields) {
        (iap_connect_mgr::instance().*in_answer)(in_fields ? *in_fields : std::vector<std::string>{});
      },
      true, false);
}

}  // namespace

// --- answer readers ----------------------------------------------------------------------

bool util_packet_retrieve::event_retrieve(const fields& in_fields, int& in_out_index) const {
  const auto offers = rows(in_fields, OFFER_ROW, in_out_index);
  for (const auto& row : offers) {
    if (row.size() != OFFER_ROW) continue;
    const int type = to_int(row[0]);
    const int sec_start = to_int(row[1]);
    const int sec_end = to_int(row[2]);
    log_mgr::instance().log(TAG, "type " + std::to_string(type) + " / sec_start " + std::to_string(sec_start) +
                                     " / sec_end " + std::to_string(sec_end));
    // A type outside 0 to 3, including the -1 of an unreadable number, has no timer and its row is
    // skipped.
    auto* timer = get_event_cooltime(type);
    if (!timer) continue;
    // An offer is open when its start has passed and its end has not. A row 0, 0, 3600 runs timer
    // 0 for 3600 seconds; 0, 120, 3600 has yet to start and 0, 0, 0 is over, so both stop it.
    if (sec_start > 0 || sec_end <= 0)
      timer->stop_timer();
    else
      timer->start_timer(static_cast<float>(sec_end));
  }
  return !offers.empty();
}

bool util_packet_retrieve::purchase_goods_retrieve(const fields& in_fields, int& in_out_index) const {
  auto& counts = iap_info_mgr::instance();
  // The old counts go before the rows are read, so an answer with an empty list leaves every
  // product at zero purchases.
  counts.reset();
  const auto purchases = rows(in_fields, PURCHASE_ROW, in_out_index);
  // A count that is not a number becomes -1, which add_item refuses, so such a row adds nothing.
  for (const auto& row : purchases)
    if (row.size() == PURCHASE_ROW) counts.add_item(row[0], to_int(row[1]));
  return !purchases.empty();
}

bool util_packet_retrieve::purchase_reward_retrieve(const fields& in_fields, int& in_out_index) const {
  auto& table = local_iap_data::instance();
  table.reset_reward();
  // The flag drops together with the lists. If no row follows it stays down, and
  // purchase_reward_get may ask again.
  iap_mgr::instance().set_did_reward_set(false);
  const auto rewards = rows(in_fields, REWARD_ROW, in_out_index);
  if (rewards.empty()) return false;
  for (const auto& row : rewards) {
    if (row.size() != REWARD_ROW || row[0].empty()) continue;
    // Products missing from the local table are passed over, as are rows without a product id. A
    // product may have several rows, each adding one reward.
    auto product = table.get_data(row[0]);
    if (!product) continue;
    const ns_reward::reward_data reward(static_cast<ns_reward::reward_enum::type>(to_int(row[1])), to_int(row[2]),
                                        to_int(row[3]));
    if (reward.is_valid()) product->add_reward(&reward);
  }
  // Raised once the list held at least one row, even if some rows were skipped. did_init_all waits
  // for this flag.
  iap_mgr::instance().set_did_reward_set(true);
  return true;
}

// --- requests ------------------------------------------------------------------------------

iap_connect_mgr& iap_connect_mgr::instance() {
  static iap_connect_mgr inst;
  return inst;
}

void iap_connect_mgr::init() { util_retrieve_ = std::make_unique<util_packet_retrieve>(); }

bool iap_connect_mgr::purchase_info_get(bool in_is_force) {
  // One time is taken for both the throttle check and the stamp below. With the last request at
  // 100 s, an unforced call at 105 s is refused and one at 110 s goes through.
  const double now = real_time();
  // A throttled request sends nothing and changes nothing: the open offers
  // keep counting down, and no basic-info request is counted that no
  // answer would ever close.
  if (!in_is_force && now - purchase_info_get_time_ < PURCHASE_INFO_GET_TIME_MAX) return false;
  stop_offer_timers();
  auto data = std::make_shared<lib_network::data_list>();
  data->add_item("uid", game_info_mgr::instance().uid());
  data->add_item("db_idx", session().str_db_index());
  if (!send(PACKET_PURCHASE_INFO_GET, data, &iap_connect_mgr::onPurchaseInfoGetAns)) return false;
  // Counted after the packet is queued, because the answer handler takes the count back with
  // receive_basic_info. The time stamp waits for the same reason: a request that was not queued
  // does not throttle the next one.
  session().send_basic_info();
  purchase_info_get_time_ = now;
  return true;
}

bool iap_connect_mgr::purchase_info_get_after_delay() {
  const float wait = util_mgr::instance().random_value(PURCHASE_INFO_DELAY_MIN, PURCHASE_INFO_DELAY_MAX);
  // The delayed call is unforced, so it is throttled like a direct one and may send nothing if
  // another request went out during the wait.
  return ns_delay_timer::delay_timer_helper::instance().start_using_sec(
      DELAY_ID_PURCHASE_INFO_GET, wait, true, [](const obj_list&) { iap_connect_mgr::instance().purchase_info_get(false); },
      nullptr, true);
}

bool iap_connect_mgr::purchase_free(int in_index, bool in_is_force) {
  auto product = iap_mgr::instance().get_data(in_index);
  return product && purchase_free(product->product_id(), in_is_force);
}

bool iap_connect_mgr::purchase_free(const std::string& in_product_id, bool in_is_force) {
  // An unforced claim must be for a free product. The force flag skips this check and travels with
  // the request, and the answer handler reads a flag of its own before deciding whether to repeat
  // the check.
  if (!in_is_force && !iap_mgr::instance().is_free(in_product_id)) return false;
  auto data = std::make_shared<lib_network::data_list>();
  data->add_item("uid", game_info_mgr::instance().uid());
  data->add_item("product_id", in_product_id);
  data->add_item("is_force", in_is_force ? "1" : "0");
  data->add_item("db_idx", session().str_db_index());
  // Taken down again by onPurchaseFreeAns, whether the claim succeeded or not.
  session().show_loading(true, true);
  return send(PACKET_PURCHASE_FREE, data, &iap_connect_mgr::onPurchaseFreeAns);
}

bool iap_connect_mgr::purchase_reward_get() {
  // The reward lists are fetched until one answer has filled them; after that, calls send nothing.
  if (iap_mgr::instance().did_reward_set()) return false;
  auto data = std::make_shared<lib_network::data_list>();
  data->add_item("db_idx", session().str_db_index());
  return send(PACKET_PURCHASE_REWARD_GET, data, &iap_connect_mgr::onPurchaseRewardGetAns);
}

bool iap_connect_mgr::event_retrieve(const std::vector<std::string>& in_fields, int& in_out_index) const {
  return util_retrieve_ && util_retrieve_->event_retrieve(in_fields, in_out_index);
}

bool iap_connect_mgr::purchase_goods_retrieve(const std::vector<std::string>& in_fields, int& in_out_index) const {
  return util_retrieve_ && util_retrieve_->purchase_goods_retrieve(in_fields, in_out_index);
}

bool iap_connect_mgr::purchase_reward_retrieve(const std::vector<std::string>& in_fields, int& in_out_index) const {
  return util_retrieve_ && util_retrieve_->purchase_reward_retrieve(in_fields, in_out_index);
}

// --- answers -----------------------------------------------------------------------------------

void iap_connect_mgr::onPurchaseInfoGetAns(const std::vector<std::string>& in_fields) {
  // Comes before the success check so that a failed answer also closes the request counted when it
  // was sent.
  session().receive_basic_info();
  if (!is_success(in_fields)) {
    session().disconnect("onPurchaseInfoGetAns", true, false, "");
    return;
  }
  // Position 1 is the success flag and the lists start behind it. Both readers advance the same
  // index, so the offers must be read before the purchases, in the order of the packet.
  int at = 1;
  event_retrieve(in_fields, at);
  purchase_goods_retrieve(in_fields, at);
  // Comes last and asks for the delayed refresh, so listeners see the new timers and counts
  // together.
  iap_mgr::instance().dispatch_refresh(false);
}

void iap_connect_mgr::onPurchaseFreeAns(const std::vector<std::string>& in_fields) {
  session().hide_loading(false);
  if (!is_success(in_fields)) {
    session().disconnect("onPurchaseFreeAns", true, false, "");
    return;
  }
  const std::string product_id = in_fields.size() > 2 ? in_fields[2] : std::string();
  const bool is_force = util_mgr::instance().convert_to_bool(in_fields, 3);
  // The product is checked again when the answer arrives, since the first check was made before
  // sending. A missing id reads as an empty string.
  if (!is_force && !iap_mgr::instance().is_free(product_id)) {
    session().disconnect("onPurchaseFreeAns. not free id : " + product_id, true, false, "");
    return;
  }
  // The claim ends in the same buy_complete as a purchase, which shows the rewards and raises the
  // count.
  if (auto* buy = iap_mgr::instance().get_util_buy()) buy->buy_complete(product_id);
}

void iap_connect_mgr::onPurchaseRewardGetAns(const std::vector<std::string>& in_fields) {
  if (!is_success(in_fields)) {
    // Unlike the other two handlers, a failure here is logged and the session stays connected.
    ns_log::log_connect_mgr::instance().debug_log("onPurchaseRewardGetAns. result fail");
    return;
  }
  int at = 1;
  purchase_reward_retrieve(in_fields, at);
  local_iap_data::instance().reset_str();
  iap_mgr::instance().dispatch_reward_get_succ();
}

// --- offer timers ---------------------------------------------------------------------------------

void iap_event_cooltime_abstract::onComplete(timer_type /*in_type*/) {
  // The random wait, between 1 and 10 seconds, spreads the requests of players whose offers end at
  // the same moment. The four timers share one delay type.
  const float wait = util_mgr::instance().random_value(REFRESH_DELAY_MIN, REFRESH_DELAY_MAX);
  ns_timer::timer_helper::instance().start_using_sec(
      timer_type::DELAY_REFRESH_PURCHASE_INFO, wait, true,
      [](const obj_list&) {
        ns_timer::timer_helper::instance().remove_items(timer_type::DELAY_REFRESH_PURCHASE_INFO);
        // Forced, because an ordinary request could be throttled if another went out less than ten
        // seconds earlier, and the ended offer would go without fresh data.
        iap_connect_mgr::instance().purchase_info_get(true);
      },
      nullptr, true);
}

iap_event_type_0_cooltime_mgr& iap_event_type_0_cooltime_mgr::instance() {
  static iap_event_type_0_cooltime_mgr inst;
  return inst;
}
iap_event_type_1_cooltime_mgr& iap_event_type_1_cooltime_mgr::instance() {
  static iap_event_type_1_cooltime_mgr inst;
  return inst;
}
iap_event_type_2_cooltime_mgr& iap_event_type_2_cooltime_mgr::instance() {
  static iap_event_type_2_cooltime_mgr inst;
  return inst;
}
iap_event_type_3_cooltime_mgr& iap_event_type_3_cooltime_mgr::instance() {
  static iap_event_type_3_cooltime_mgr inst;
  return inst;
}

bool iap_event_type_3_cooltime_mgr::is_playing() const {
  // When is_ios_judge_version is true the offer counts as open without a running countdown. The
  // remaining seconds are not overridden, so they still come from the timer itself.
  return game_info_mgr::instance().is_ios_judge_version() || iap_event_cooltime_abstract::is_playing();
}

// The one mapping from offer type to timer. The pointers refer to static objects and must not be
// deleted; callers have to check for null. A fifth offer needs a case here and a higher
// EVENT_TYPE_COUNT, or stop_offer_timers would miss it.
ns_cooltime::cooltime_abstract* get_event_cooltime(int in_event_type) {
  switch (in_event_type) {
    case 0: return &iap_event_type_0_cooltime_mgr::instance();
    case 1: return &iap_event_type_1_cooltime_mgr::instance();
    case 2: return &iap_event_type_2_cooltime_mgr::instance();
    case 3: return &iap_event_type_3_cooltime_mgr::instance();
    default: return nullptr;
  }
}

}  // namespace ns_iap
