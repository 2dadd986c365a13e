/*
 * Fetches the game notices, keeps them by type and tells the notice screens when they can draw.
 * notice_get empties the store and asks for the list, whose answer fills it with types and image
 * addresses; detail_get then asks for one notice, whose answer adds text and link to the stored
 * entry. The list therefore has to be there before a detail can be accepted. Two address checks
 * decide separately which links may be opened and which banners may be downloaded.
 */
#include "game/social/notice/notice_game.h"

#include <charconv>

#include "engine/core/url_rules.h"
#include "engine/net/url.h"
#include "game/core/game_info_mgr.h"
#include "game/core/network/util_network.h"
#include "game/core/trace/event_trace.h"
#include "game/net_save/network/data_list.h"
#include "game/net_save/network/http_connect_mgr.h"
#include "game/net_save/network/packet_enum.h"
#include "game/net_save/session/session.h"
#include "game/social/review/link_setting.h"
#include "game/ui/notice/notice.h"
#include "game/ui/popup/popup_mgr.h"

namespace ns_notice_game {

namespace {

using ns_popup::popup_enum;

// A whole decimal number, or none.
std::optional<int> read_int(const std::string& in_text) {
  int v = 0;
  const char* end = in_text.data() + in_text.size();
  const auto [p, ec] = std::from_chars(in_text.data(), end, v);
  // The whole text must be used up: "12" gives 12, while "12a" stops at the "a" and gives none.
  // "-1" is a valid number here, so callers that need a type check the sign themselves.
  if (in_text.empty() || ec != std::errc() || p != end) return std::nullopt;
  return v;
}

// A missing field reads as an empty string, which read_int turns into none; a short answer thus
// counts as failed instead of reading past the end.
std::string field(const std::vector<std::string>& in_fields, std::size_t in_index) {
  return in_index < in_fields.size() ? in_fields[in_index] : std::string();
}

bool send(const char* in_packet, std::shared_ptr<lib_network::data_list> in_data,
          void (notice_game_connect_mgr::*in_answer)(const std::vector<std::string>*)) {
  // The answer handler gets a plain pointer into fields owned by the shared pointer, so it has to
  // copy what it wants to keep and must expect null.
  lib_network::network_enum::callback_with_obj callback = [in_answer](const std::shared_ptr<const std::vector<std::string>>& in_fields) {
    (notice_game_connect_mgr::instance().*in_answer)(in_fields.get());
  };
  return lib_network::http_connect_mgr::instance().send(in_packet, std::move(in_data), std::move(callback), true, true);
}

std::string str_lang_type() { return std::to_string(static_cast<int>(game_info_mgr::instance().lang_type())); }

}  // namespace

// --- the store ------------------------------------------------------------------------------------------------

notice_game_info_mgr& notice_game_info_mgr::instance() {
  static notice_game_info_mgr inst;
  return inst;
}

bool notice_game_info_mgr::add_item(int in_type, std::string in_url_img) {
  // The first entry of a type wins; a later one does not change its image.
  if (in_type < 0 || items_.has_item(in_type)) return false;
  return items_.add(in_type, std::make_shared<notice_game_info>(in_type, std::move(in_url_img)));
}

notice_game_info_ptr notice_game_info_mgr::get_item(int in_type) const {
  if (in_type < 0 || !items_.has_item(in_type)) return nullptr;
  return items_.get_item(in_type);
}

int util_packet_retrieve::notice_retrieve(const std::vector<std::string>* in_fields, int& in_out_index) const {
  auto& store = notice_game_info_mgr::instance();
  // Emptied before the fields are looked at, so an unusable answer leaves no notices from an
  // earlier list behind.
  store.reset();
  if (!in_fields) return 0;
  const auto rows = util_network::instance().retrieve_packet(in_fields, 2, in_out_index);
  if (!rows) return 0;
  int added = 0;
  for (const auto& row : *rows) {
    if (row.size() != 2) continue;
    const auto type = read_int(row[0]);
    // Counts the notices stored, not the rows received: rows of type "3", "3" and "x" give 1,
    // since the second 3 is a duplicate and "x" is no number.
    if (type && *type >= 0 && store.add_item(*type, row[1])) ++added;
  }
  return added;
}

// --- requests -------------------------------------------------------------------------------------------------

notice_game_connect_mgr& notice_game_connect_mgr::instance() {
  static notice_game_connect_mgr inst;
  return inst;
}

void notice_game_connect_mgr::init() { util_retrieve_ = std::make_unique<util_packet_retrieve>(); }

bool notice_game_connect_mgr::notice_get() {
  // The old list goes even when the session is offline or the send fails, so a false result leaves
  // an empty store.
  notice_game_info_mgr::instance().reset();
  auto& session = ns_network::session::instance();
  if (!session.is_online(false)) return false;
  auto data = std::make_shared<lib_network::data_list>();
  data->add_item("lang_type", str_lang_type());
  if (!send(ns_network::packet_enum::NOTICE_GET_REQ, std::move(data), &notice_game_connect_mgr::onNoticeGetAns))
    return false;
  // Shown only once the request is accepted, because onNoticeGetAns is what hides it again.
  session.show_loading(true, false);
  return true;
}

// Whether the notice is listed is not checked here; onDetailGetAns looks it up when the answer
// arrives.
bool notice_game_connect_mgr::detail_get(int in_type) {
  if (in_type < 0) return false;
  auto data = std::make_shared<lib_network::data_list>();
  data->add_item("type", std::to_string(in_type));
  data->add_item("lang_type", str_lang_type());
  return send(ns_network::packet_enum::NOTICE_DETAIL_GET_REQ, std::move(data), &notice_game_connect_mgr::onDetailGetAns);
}

int notice_game_connect_mgr::notice_retrieve(const std::vector<std::string>* in_fields, int& in_out_index) const {
  return util_retrieve_ ? util_retrieve_->notice_retrieve(in_fields, in_out_index) : 0;
}

void notice_game_connect_mgr::onNoticeGetAns(const std::vector<std::string>* in_fields) {
  // Comes before the checks so that an empty or failed answer also takes the loading display away.
  ns_network::session::instance().hide_loading(false);
  if (!in_fields || in_fields->empty()) return;
  // Field 1 holds the result and only 1 is success. A missing or unreadable value becomes -1 and
  // closes the list popup like a refusal.
  if (read_int(field(*in_fields, 1)).value_or(-1) != 1) {
    ns_popup::popup_mgr::instance().hide(popup_enum::index::NOTICE_GAME_MANAGE, true, false);
    return;
  }
  int index = 1;
  const int count = notice_retrieve(in_fields, index);
  ns_trace::emit("notice_list", [&] { return engine::json::ordered{{"count", count}}; });
  notice_game_mgr::instance().dispatch_refresh();
}

void notice_game_connect_mgr::onDetailGetAns(const std::vector<std::string>* in_fields) {
  // Four fields are enough: the link in field 4 may be absent and is then stored as empty. A
  // shorter answer is dropped without closing the popup.
  if (!in_fields || in_fields->size() < 4) return;
  const auto type = read_int(field(*in_fields, 2));
  const auto notice = type ? notice_game_info_mgr::instance().get_item(*type) : nullptr;
  // The notice must still be in the store. If notice_get emptied it meanwhile, even a successful
  // answer ends in the error notice below.
  if (read_int(field(*in_fields, 1)).value_or(-1) == 1 && notice) {
    // Both values are set before the event is raised, so its listeners read the new text and link.
    notice->set_str(field(*in_fields, 3));
    notice->set_url(field(*in_fields, 4));
    notice_game_mgr::instance().dispatch_detail_refresh(notice->type());
    return;
  }
  ns_popup::popup_mgr::instance().hide(popup_enum::index::NOTICE_GAME_DETAIL, true, false);
  ns_notice::notice_mgr::instance().show_error_notice("");
}

// --- the front ------------------------------------------------------------------------------------------------

notice_game_mgr& notice_game_mgr::instance() {
  static notice_game_mgr inst;
  return inst;
}

bool notice_game_mgr::dispatch_detail_refresh(int in_type) {
  if (in_type < 0) return false;
  return detail_refesh.raise(in_type);
}

bool notice_game_mgr::show_manage(bool in_need_send_packet) {
  return ns_popup::popup_mgr::instance().show_using_params(popup_enum::index::NOTICE_GAME_MANAGE,
                                                          {obj(in_need_send_packet)});
}

bool notice_game_mgr::show_detail(int in_type) {
  if (in_type < 0) return false;
  return ns_popup::popup_mgr::instance().show_using_params(popup_enum::index::NOTICE_GAME_DETAIL, {obj(in_type)});
}

// A link needs https, a host and no user name; unlike for banners, there is no exception for the
// local machine.
bool notice_game_mgr::is_link_openable(std::string_view in_url) {
  if (!ns_review::link_setting::is_https(in_url)) return false;
  const auto parts = engine::net::parse_url(in_url);
  return parts && parts->scheme == "https" && !parts->host.empty() && !parts->has_user_info;
}

bool notice_game_mgr::is_banner_address_allowed(std::string_view in_url, std::string* out_why) {
  // Returns false in each case, so a refusal can store its reason and return in one statement.
  // Callers that want no reason pass null.
  auto why = [&](const char* in_reason) {
    if (out_why) *out_why = in_reason;
    return false;
  };
  if (!engine::url_rules::is_openable(in_url, out_why)) return false;
  const auto parts = engine::net::parse_url(in_url, out_why);
  if (!parts) return false;
  // Tested before the scheme, so the loopback exception below does not admit an address with a
  // user name either.
  if (parts->has_user_info) return why("the banner address holds a user name");
  if (parts->host.empty()) return why("the banner address has no host");
  if (parts->scheme == "https") return true;
  // Plain http is accepted only when the host is the device itself; another http host falls
  // through to the refusal.
  if (parts->scheme == "http" && engine::net::is_loopback_host(parts->host)) return true;
  return why("a banner is downloaded from https addresses only");
}

}  // namespace ns_notice_game
