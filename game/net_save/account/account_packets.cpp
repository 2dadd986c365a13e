/*
 * Sends the account requests to the server and acts on the answers, from finding a uid through
 * registration, login and nicknames to reset, deletion and ban. A sender builds a form and passes
 * it to send_main with an answer method bound by to; that method reads the fields by index, where
 * 1 in field 1 usually means success. A good answer is stored in game_info_mgr or the session and
 * then raises a session event or sends the next request. An answer that breaks the rules ends in
 * bad_answer, which disconnects the session. The utility objects are reached through
 * account_utils, which lives for the whole run.
 */
#include "game/core/scene/scene_questions.h"
#include "game/core/seam/seam.h"
#include "game/net_save/account/account_packets.h"

#include <array>

#include "engine/codec/crypto.h"
#include "engine/core/log.h"
#include "game/core/chat/chat_questions.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/log_mgr.h"
#include "game/core/network/util_network.h"
#include "game/core/timer/timer_helper.h"
#include "game/net_save/network/answer_fields.h"
#include "game/net_save/network/http_connect_mgr.h"
#include "game/net_save/nickname/nickname_mgr.h"
#include "game/net_save/save_data/save_data_auto_mgr.h"
#include "game/net_save/session/session.h"
#include "game/net_save/user/user_info_mgr.h"
#include "game/net_save/version/version_mgr.h"
#include "game/ui/notice/notice.h"
#include "game/ui/popup/popup_mgr.h"

CM_DECLARE_SEAM(ns_network::account_progress_questions)

namespace ns_network {

namespace {

using lib_network::answer_int;
using lib_network::answer_text;
using popup_index = ns_popup::popup_enum::index;
constexpr int PLATFORM_PLAY_STORE = 1;
constexpr int PLATFORM_ONE_STORE = 3;

session& sess() { return session::instance(); }
game_info_mgr& info() { return game_info_mgr::instance(); }
account_utils& utils() { return account_utils::instance(); }

// The common way out for an answer that cannot be used. The void answer methods drop the result,
// so they have to return by themselves right after calling it.
bool bad_answer(const char* in_reason) { return sess().disconnect(in_reason, true, false, ""); }

std::shared_ptr<lib_network::data_list> form(std::initializer_list<std::pair<const char*, std::string>> in_fields) {
  auto d = std::make_shared<lib_network::data_list>();
  for (const auto& [k, v] : in_fields) d->add_item(k, v);
  return d;
}

// An answer callback that hands the fields (none for an empty answer) to a
// method of a utility object, which lives as long as the process.
template <class T>
lib_network::network_enum::callback_with_obj to(T* in_target, void (T::*in_method)(const answer_fields&)) {
  // Keeps a bare pointer to the target, so bind only objects that outlive any pending request,
  // such as the members of account_utils.
  return [in_target, in_method](const std::shared_ptr<const answer_fields>& in_fields) {
    // One shared empty object stands in for a missing answer, so answer methods need no null test
    // and see it as an answer with no fields.
    static const answer_fields none;
    (in_target->*in_method)(in_fields ? *in_fields : none);
  };
}

bool send_main(const char* in_packet, std::shared_ptr<lib_network::data_list> in_data,
               lib_network::network_enum::callback_with_obj in_callback, bool in_is_unique, bool in_is_resend) {
  return lib_network::http_connect_mgr::instance().send(in_packet, std::move(in_data), std::move(in_callback),
                                                        in_is_unique, in_is_resend);
}

std::string text(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }

void hide_popup(popup_index in_index) { ns_popup::popup_mgr::instance().hide(in_index, true, false); }

// A value of an answer that breaks its rules: the reason is logged (the
// value escaped and cut; an account id only by its first characters) and
// the answer is taken as a bad one.
bool refuse(const char* in_where, std::string_view in_what, std::string_view in_value, const std::string& in_why) {
  // The uid is shortened before it is escaped, so the full account id never reaches this log line:
  // "1234567890" is logged as "1234…".
  const std::string shown = in_what == "uid" ? uid_for_log(in_value) : std::string(in_value);
  log_mgr::instance().log_error(util_account::TAG, std::string(in_where) + " : " + std::string(in_what) + " \"" +
                                                       engine::log::outside(shown) + "\" refused (" + in_why + ")");
  return bad_answer(in_where);
}

}  // namespace

// Returns an empty string for a good name and otherwise the reason for the log. An empty name also
// counts as a failure, so callers that accept "no name yet" must test for that themselves.
std::string check_server_nickname(std::string_view in_nickname) {
  using R = ns_nickname::nickname_enum::CHECK_RESULT;
  switch (ns_nickname::check_nickname(in_nickname)) {
    case R::SUCC: return {};
    case R::ERROR_EMPTY: return "empty";
    case R::ERROR_FORBIDDEN: return "holds a forbidden word";
    case R::ERROR_SPACE: return "holds a space";
    case R::ERROR_LENGTH: return "too long";
    case R::ERROR_SPECIAL_CHARACTER: return "holds a character that is no letter or digit";
  }
  // Reached only if check_nickname gives a value that no case above names; the name is then
  // refused rather than let through.
  return "not a name";
}

std::string check_server_uid(std::string_view in_uid) {
  if (in_uid.empty()) return "empty";
  // Only an upper bound: a shorter id made of digits passes. The same check serves ids from
  // registration, reset, platform lookup and nickname lookup.
  if (in_uid.size() > static_cast<std::size_t>(util_account::UID_LENGTH)) return "longer than an account id";
  if (in_uid.find_first_not_of("0123456789") != std::string_view::npos) return "not all digits";
  return {};
}


account_utils& account_utils::instance() {
  static account_utils inst;
  return inst;
}

// Cuts after four characters; an id of four or fewer is returned whole and without the ellipsis.
std::string uid_for_log(std::string_view in_uid) {
  return in_uid.size() <= 4 ? std::string(in_uid) : std::string(in_uid.substr(0, 4)) + "…";
}

// --- session side ---------------------------------------------------------------------

std::string session::make_uid(bool in_is_offline) { return util_account::make_uid(in_is_offline); }
bool session::is_offline_uid(std::string_view in_uid) { return util_account::is_offline_uid(in_uid); }

// Switches this device to another account. The nickname is emptied because it belongs to the
// previous uid; on_login_ans fills it again from the server. The last step then goes on as after
// any platform login.
bool session::set_new_user(const std::string& in_uid) {
  if (in_uid.empty()) return false;
  info().set_uid(in_uid);
  info().set_nickname("");
  return utils().platform.platform_login_succ();
}

// --- account ----------------------------------------------------------------------------

std::string util_account::make_uid(bool in_is_offline) {
  // Builds the id digit by digit from secure random bytes, after the offline tag if one is asked
  // for. The tag counts towards UID_LENGTH, so both kinds come out equally long.
  std::string out;
  out.reserve(UID_LENGTH);
  if (in_is_offline) out += UID_OFFLINE_TAG;
  std::array<std::uint8_t, 32> pool{};
  while (out.size() < static_cast<std::size_t>(UID_LENGTH)) {
    // Without random bytes there is no id at all, not a partly filled one; register_account tests
    // for the empty result and sends nothing.
    if (!engine::crypto::random_bytes(pool)) return {};
    for (std::uint8_t b : pool) {
      // 250 = 25 * 10: the bytes below it give each digit the same chance.
      if (b >= 250) continue;
      // Byte 137 gives the digit 7, while 253 was skipped above. Without the skip, 250 to 255
      // would make the digits 0 to 5 slightly more frequent.
      out += static_cast<char>('0' + b % 10);
      // A pool usually holds more bytes than are still needed, so the loop stops at the exact
      // length; skipped bytes may also force another pool.
      if (out.size() == static_cast<std::size_t>(UID_LENGTH)) break;
    }
  }
  return out;
}

util_account::reset_type util_account::current_reset_type() const {
  return static_cast<reset_type>(sess().current_reset_type());
}

// Guards reset and delete_account against each other as well as against themselves: while either
// is under way, both return false.
bool util_account::is_reset_ing() const {
  const auto t = current_reset_type();
  return t == reset_type::RESET || t == reset_type::DELETE;
}

// The type is kept in the session as an int, not in this object, so the casts here and in
// current_reset_type must stay a matching pair.
void util_account::set_current_reset_type(reset_type in_type) { sess().set_current_reset_type(static_cast<int>(in_type)); }

bool util_account::reset_current_reset_type() {
  set_current_reset_type(reset_type::NONE);
  return true;
}

// Pass true for a fresh registration, which zeroes the try count and reuses the stored uid, and
// false for a retry, which keeps the count and leaves uid empty so that a new id is drawn.
bool util_account::register_account(bool in_need_reset_try_count) {
  std::string uid;
  if (in_need_reset_try_count) {
    try_count_ = 0;
    uid = info().uid();
  }
  // An offline id is never registered with the server; a newly drawn online one takes its place.
  if (uid.empty() || is_offline_uid(uid)) uid = make_uid(false);
  if (uid.empty()) return false;
  return send_main("account_register_req", form({{"uid", uid}}), to(this, &util_account::on_register_ans), true, false);
}

void util_account::on_register_ans(const answer_fields& in_fields) {
  const std::string uid = answer_text(in_fields, 2);
  if (answer_int(in_fields, 1) == 1 && !uid.empty()) {
    if (auto why = check_server_uid(uid); !why.empty()) {
      refuse("account register ans", "uid", uid, why);
      return;
    }
    // The id in the answer is the one stored, even if it differs from the one sent, and it is
    // stored before the event so that listeners already see it.
    info().set_uid(uid);
    sess().dispatch_account_make_succ();
    return;
  }
  // Counts failed answers. If REGISTER_TRY_MAX were 3, the first two failures would each start a
  // retry and the third would fall through to the disconnect.
  ++try_count_;
  if (try_count_ < REGISTER_TRY_MAX) {
    const int started = ns_timer::timer_helper::instance().start_using_frame(
        ns_timer::timer_enum::type::ACCOUNT_TRY_DELAY, 1,
        [](const obj_list&) { utils().account.register_account(false); }, nullptr, true);
    // A non-zero value means the delayed retry is scheduled. If the timer did not start, nothing
    // would try again, so the code goes on to disconnect.
    if (started != 0) return;
  }
  bad_answer("account register fail");
}

// The reset runs in steps: this request, then on_reset_ans keeps the new uid, then the chat data
// is removed, and only after that answer does after_redis_removed log in again.
bool util_account::reset() {
  if (is_reset_ing()) return false;
  set_current_reset_type(reset_type::RESET);
  // Forgets the id of any earlier reset, so the new login can only use one from this answer.
  uid_new_after_reset_.clear();
  sess().show_loading(false, false);
  const bool sent = send_main(
      "account_reset_req",
      form({{"uid", info().uid()},
            {"version", ns_version::version_mgr::instance().version_client()},
            {"server_type", std::to_string(static_cast<int>(game_mgr::instance().server_type()))}}),
      to(this, &util_account::on_reset_ans), true, true);
  // A request that never left must not leave the reset under way (it would
  // refuse every click for the rest of the run).
  if (!sent) {
    reset_current_reset_type();
    sess().hide_loading(true);
  }
  return sent;
}

void util_account::on_reset_ans(const answer_fields& in_fields) {
  if (answer_int(in_fields, 1) != 1) {
    bad_answer("account_reset ans");
    return;
  }
  const std::string uid = answer_text(in_fields, 2);
  if (uid.empty()) {
    bad_answer("account_reset ans uid");
    return;
  }
  if (auto why = check_server_uid(uid); !why.empty()) {
    refuse("account_reset ans uid", "uid", uid, why);
    return;
  }
  // Kept aside and not yet written to game_info_mgr, because the chat removal that follows must
  // still name the old uid.
  uid_new_after_reset_ = uid;
  chat_remove_redis();
}

// Follows the same path as reset, but carries the database index and expects no new uid; the type
// set here later picks the deletion branch in after_redis_removed.
bool util_account::delete_account() {
  if (is_reset_ing()) return false;
  set_current_reset_type(reset_type::DELETE);
  sess().show_loading(false, false);
  const bool sent = send_main("account_delete_req",
                              form({{"uid", info().uid()}, {"db_idx", sess().str_db_index()}}),
                              to(this, &util_account::on_delete_ans), true, true);
  if (!sent) {
    reset_current_reset_type();
    sess().hide_loading(true);
  }
  return sent;
}

void util_account::on_delete_ans(const answer_fields& in_fields) {
  if (answer_int(in_fields, 1) != 1) {
    bad_answer("account_delete ans");
    return;
  }
  chat_remove_redis();
}

bool util_account::chat_remove_redis() {
  const bool sent = lib_network::http_connect_mgr::instance().send_redis(
      "chat_remove_redis_req", form({{"redis_type", "b"}, {"uid", info().uid()}}),
      to(this, &util_account::on_chat_remove_redis_ans), true, true);
  // Only requests that really went out are counted, since only those bring an answer that lowers
  // the count again.
  if (sent) ++redis_remove_send_count_;
  return sent;
}

void util_account::on_chat_remove_redis_ans(const answer_fields&) {
  --redis_remove_send_count_;
  // With several removals pending, for example one from ban_add and one from a reset, the
  // follow-up waits for the last answer: a count of 2 drops to 1 and returns, then to 0 and goes
  // on.
  if (redis_remove_send_count_ > 0) return;
  redis_remove_send_count_ = 0;
  after_redis_removed();
  // Cleared only after the call above, which hands this uid to relogin.
  uid_new_after_reset_.clear();
}

void util_account::after_redis_removed() {
  const auto t = current_reset_type();
  // A removal sent by ban_add alone also ends up here; with no reset or deletion under way there
  // is nothing more to do.
  if (t != reset_type::RESET && t != reset_type::DELETE) return;
  sess().hide_loading(false);
  if (t == reset_type::RESET) {
    game_mgr::instance().relogin(true, uid_new_after_reset_);
    return;
  }
  // After a deletion the local state is cleared first and the popup comes last, since its confirm
  // callback quits the game.
  info().set_is_error(false);
  lib_network::http_connect_mgr::instance().reset(false);
  game_mgr::instance().reset_save_data("");
  auto& chat = ns_seam::ask<ns_chat::chat_questions>();
  chat.reset_chat();
  chat.reset_chat_ranking();
  ns_popup::popup_mgr::instance().show_common_popup(
      text("OPTION_DELETE"), text("ACCOUNT_DELETE_SUCC"), [](const obj_list&) { game_mgr::instance().quit(); },
      nullptr, nullptr, nullptr, false, false);
}

// The chat removal is sent separately and its result is not looked at; the return value speaks
// only for the ban request.
bool util_account::ban_add(const std::string& in_reason) {
  chat_remove_redis();
  return send_main("ban_add_req", form({{"uid", info().uid()}, {"reason", in_reason}}),
                   to(this, &util_account::on_ban_add_ans), true, true);
}

void util_account::on_ban_add_ans(const answer_fields& in_fields) {
  if (answer_int(in_fields, 1) != 1) return;
  sess().server_exception(session::exception_type::BAN, text("REMAIN_TIME") + " : " + text("BAN_FOREVER"));
}

bool util_account::ban_end() {
  // The answer carries nothing that is used, so an empty callback takes it.
  return send_main("ban_end_req", form({{"uid", info().uid()}}),
                   [](const std::shared_ptr<const answer_fields>&) {}, true, true);
}

// --- platform ---------------------------------------------------------------------------

bool util_platform::uid_get(const std::string& in_platform_id) {
  if (in_platform_id.empty()) return false;
  return send_main("uid_get_req", form({{"type", "1"}, {"platform_id", in_platform_id}}),
                   to(this, &util_platform::on_uid_get_ans), false, false);
}

void util_platform::on_uid_get_ans(const answer_fields& in_fields) {
  std::string server = answer_text(in_fields, 1);
  // The server answers "-1" when it knows no uid for the platform id; from here on that is the
  // same as empty.
  if (server == "-1") server.clear();
  // The check reports an empty id as a fault, so the extra emptiness test is what lets "no
  // account" through to the branches below.
  if (auto why = check_server_uid(server); !server.empty() && !why.empty()) {
    refuse("uid_get ans", "uid", server, why);
    return;
  }
  const std::string local = info().uid();
  // Four cases: no local uid takes over the server's, if there is one; a local uid unknown to the
  // server marks a guest to be linked after login; equal uids just go on; two different uids need
  // the nickname lookup to decide.
  if (local.empty()) {
    if (!server.empty()) info().set_uid(server);
    platform_login_succ();
  } else if (server.empty()) {
    sess().set_is_new_user_from_guest(true);
    platform_login_succ();
  } else if (local == server) {
    platform_login_succ();
  } else {
    utils().user_account.nickname_get(server);
  }
}

bool util_platform::platform_add(int in_platform_type, const std::string& in_platform_id) {
  if (in_platform_id.empty() || in_platform_type < 0 || info().uid().empty()) return false;
  // Both stores share one type on the server: 3 goes out as 1, while 0 and 1 stay as they are.
  const int type = in_platform_type == PLATFORM_ONE_STORE ? 1 : in_platform_type;
  return send_main("platform_add_req",
                   form({{"type", std::to_string(type)}, {"platform_id", in_platform_id}, {"uid", info().uid()}}),
                   to(this, &util_platform::on_platform_add_ans), false, false);
}

void util_platform::on_platform_add_ans(const answer_fields& in_fields) {
  if (answer_int(in_fields, 1) != 1) {
    bad_answer("onPlatformAddAns");
    return;
  }
  // In the login scene this answer is the last step of signing in, so it raises the event that
  // on_login_ans and util_register held back. Elsewhere the player gets a notice and the options
  // popup closes.
  if (ns_seam::ask<ns_scene::scene_questions>().scene_index_current() == ns_scene::scene_enum::index::LOGIN_M) {
    sess().dispatch_login_succ();
    return;
  }
  if (answer_text(in_fields, 2).empty()) {
    bad_answer("onPlatformAddAns. id");
    return;
  }
  ns_notice::notice_mgr::instance().show_notice(text("CONNECTED"));
  hide_popup(popup_index::OPTION);
}

bool util_platform::platform_update_name(int in_platform_type, const std::string& in_platform_id,
                                         const std::string& in_name_new) {
  // Only platform type 0 is accepted, which is why the form can send a fixed "0".
  if (in_platform_type != 0 || in_platform_id.empty() || in_name_new.empty() || info().uid().empty()) return false;
  return send_main("platform_update_name_req",
                   form({{"type", "0"}, {"platform_id", in_platform_id}, {"new_name", in_name_new}}),
                   to(this, &util_platform::on_platform_update_name_ans), false, false);
}

void util_platform::on_platform_update_name_ans(const answer_fields& in_fields) {
  if (answer_int(in_fields, 1) == 1) {
    game_mgr::instance().relogin(false, "");
  } else {
    ns_notice::notice_mgr::instance().show_error_notice_using_str("onPlatformAddAns fail");
  }
}

bool util_platform::platform_login_succ() {
  // The id of the new platform login becomes the current one before the event, because the login
  // steps that follow read platform_id to link the account.
  info().set_platform_id(info().platform_id_new());
  return sess().dispatch_platform_login_succ();
}

// --- service terms ----------------------------------------------------------------------

bool util_service_terms::version_get() {
  // With no uid there is nothing to ask, and that counts as success, unlike in version_set below.
  if (info().uid().empty()) return true;
  return send_main("service_terms_get_req", form({{"uid", info().uid()}}), to(this, &util_service_terms::on_get_ans),
                   true, false);
}

void util_service_terms::on_get_ans(const answer_fields& in_fields) {
  if (in_fields.size() >= 3) sess().dispatch_service_terms_succ();
}

bool util_service_terms::version_set() {
  if (info().uid().empty()) return false;
  return send_main("service_terms_set_req", form({{"uid", info().uid()}}), nullptr, true, false);
}

// --- login ------------------------------------------------------------------------------

bool util_login::login_count_add() {
  // Pairs with receive_basic_info, which runs once the server has confirmed the login count.
  sess().send_basic_info();
  return send_main("login_count_add_req", form({{"uid", info().uid()}, {"db_idx", sess().str_db_index()}}),
                   to(this, &util_login::on_login_count_add_ans), true, true);
}

void util_login::on_login_count_add_ans(const answer_fields& in_fields) {
  if (answer_int(in_fields, 1) != 1) {
    bad_answer("onLoginCountAddAns error.");
    return;
  }
  sess().receive_basic_info();
}

bool util_login::version_set(const std::string& in_version) {
  if (in_version.empty()) return false;
  return send_main("version_set_req", form({{"uid", info().uid()}, {"version", in_version}}), nullptr, true, false);
}

void util_login::on_login_ans(const answer_fields& in_fields) {
  // Fields up to index 5 are read below, so at least six must be present.
  if (in_fields.size() < 6) {
    bad_answer("onLoginAns obj_list");
    return;
  }
  const int result = answer_int(in_fields, 1);
  // 0 means the server has no such account: registration is asked for and this login ends here.
  // Anything other than 0 or 1 is an error.
  if (result == 0) {
    sess().dispatch_account_make();
    return;
  }
  if (result != 1) {
    bad_answer("onLoginAns. db error");
    return;
  }
  const int db = answer_int(in_fields, 2);
  if (db < 0) {
    bad_answer("onLoginAns db idx");
    return;
  }
  sess().set_db_index(db);
  const std::string nickname = answer_text(in_fields, 3);
  // "-1" and an empty text both mean that no name has been chosen yet, so they skip the check;
  // "-1" is then stored as an empty name.
  if (auto why = check_server_nickname(nickname); nickname != "-1" && !nickname.empty() && !why.empty()) {
    refuse("onLoginAns nickname", "nickname", nickname, why);
    return;
  }
  info().set_nickname(nickname == "-1" ? std::string() : nickname);
  info().set_login_count_from_server(answer_int(in_fields, 4));
  const std::string version_server = answer_text(in_fields, 5);
  const std::string version_client = ns_version::version_mgr::instance().version_client();
  using vs = logic::enums::VERSION_STATE;
  switch (util_network::instance().check_version(version_server, version_client)) {
    // A client newer than the server's record reports its own version and carries on; an outdated
    // client stops at the popup and never reaches the login event.
    case vs::CLIENT_NEW: version_set(version_client); break;
    case vs::NEED_MAJOR_UPDATE:
    case vs::NEED_MINOR_UPDATE:
      sess().set_error();
      sess().show_update_popup(version_server, true);
      return;
    default: break;
  }
  if (sess().is_new_user_from_guest()) {
    // Cleared before the request, so the link made for a former guest is tried once. If it is
    // sent, on_platform_add_ans finishes the login; if not, the event below does.
    sess().set_is_new_user_from_guest(false);
    if (utils().platform.platform_add(PLATFORM_PLAY_STORE, info().platform_id())) return;
  }
  sess().dispatch_login_succ();
}

void util_register::on_register_ans(const answer_fields& in_fields) {
  if (in_fields.size() <= 3) return;
  if (answer_int(in_fields, 1) != 1) {
    bad_answer("onRegisterAns");
    return;
  }
  const int db = answer_int(in_fields, 2);
  if (db < 0) {
    bad_answer("onResisterAns. db idx");
    return;
  }
  sess().set_db_index(db);
  info().set_login_count_from_server(answer_int(in_fields, 3));
  // Same hand-over as in on_login_ans: once the link request is out, its answer raises the login
  // event, so raising it here too would do so twice.
  if (!info().platform_id().empty() && utils().platform.platform_add(PLATFORM_PLAY_STORE, info().platform_id())) return;
  sess().dispatch_login_succ();
}

// --- nickname ---------------------------------------------------------------------------

bool util_user_account::nickname_exist(const std::string& in_nickname) {
  if (in_nickname.empty()) return false;
  return send_main("nickname_exist_req", form({{"nickname", in_nickname}}),
                   to(this, &util_user_account::on_nickname_exist_ans), true, false);
}

void util_user_account::on_nickname_exist_ans(const answer_fields& in_fields) {
  if (in_fields.size() < 2) {
    bad_answer("onNicknameExistAns obj_list");
    return;
  }
  sess().dispatch_nickname_exist(answer_int(in_fields, 1) == 1);
}

bool util_user_account::nickname_set(const std::string& in_nickname) {
  if (in_nickname.empty()) return false;
  return send_main("nickname_set_req", form({{"uid", info().uid()}, {"nickname", in_nickname}}),
                   to(this, &util_user_account::on_nickname_set_ans), true, false);
}

void util_user_account::on_nickname_set_ans(const answer_fields& in_fields) {
  if (in_fields.size() <= 2) {
    bad_answer("nickname_set_ans");
    return;
  }
  if (answer_int(in_fields, 1) != 1) {
    // A refused name is an ordinary outcome and not a bad answer: the click state is reset, a
    // notice is shown and the popup stays open for another try.
    game_event_mgr::instance().dispatch_click_reset();
    ns_notice::notice_mgr::instance().show_error_notice("EMAIL_EXIST");
    return;
  }
  hide_popup(popup_index::NICKNAME_MAKE);
  const std::string nickname = answer_text(in_fields, 2);
  if (nickname.empty()) {
    bad_answer("nickname_set_ans. nickname");
    return;
  }
  if (auto why = check_server_nickname(nickname); !why.empty()) {
    refuse("nickname_set_ans. nickname", "nickname", nickname, why);
    return;
  }
  info().set_nickname(nickname);
  sess().dispatch_nickname_set_succ();
}

bool util_user_account::nickname_change(const std::string& in_nickname) {
  if (in_nickname.empty()) return false;
  return send_main("nickname_change_req",
                   form({{"uid", info().uid()}, {"nickname", in_nickname}, {"db_idx", sess().str_db_index()}}),
                   to(this, &util_user_account::on_nickname_change_ans), true, false);
}

void util_user_account::on_nickname_change_ans(const answer_fields& in_fields) {
  if (answer_int(in_fields, 1) != 1) {
    game_event_mgr::instance().dispatch_click_reset();
    ns_notice::notice_mgr::instance().show_error_notice("EMAIL_EXIST");
    return;
  }
  const std::string nickname = answer_text(in_fields, 2);
  if (nickname.empty()) {
    bad_answer("nickname_change_ans. nickname");
    return;
  }
  if (auto why = check_server_nickname(nickname); !why.empty()) {
    refuse("nickname_change_ans. nickname", "nickname", nickname, why);
    return;
  }
  // The price is taken only after the server has accepted the name and the name has passed the
  // check, so a refusal costs nothing. If the rubies cannot be taken, the session disconnects and
  // the local name stays unchanged.
  if (!ns_user::user_info_mgr::instance().sub_goods(ns_user::goods_type::RUBY,
                                                    NICKNAME_CHANGE_COST, true, false, "nickname_change", false)) {
    bad_answer("nickname_change_ans. shortage");
    return;
  }
  info().set_nickname(nickname);
  ns_seam::ask<account_progress_questions>().nickname_changed();
  // Asked for after the charge and the new name are in place, so the save does not run ahead of
  // them.
  ns_save_data::save_data_auto_mgr::instance().save_auto(false);
  ns_notice::notice_mgr::instance().show_notice(text("NICKNAME_CHANGE_SUCC"));
  hide_popup(popup_index::NICKNAME_CHANGE);
  hide_popup(popup_index::ACCOUNT_MANAGE);
  hide_popup(popup_index::OPTION);
}

bool util_user_account::nickname_get(const std::string& in_uid) {
  if (in_uid.empty()) return false;
  return send_main("nickname_get_req", form({{"uid", in_uid}}), to(this, &util_user_account::on_nickname_get_ans),
                   true, false);
}

void util_user_account::on_nickname_get_ans(const answer_fields& in_fields) {
  if (in_fields.size() < 3) {
    bad_answer("nickname_get_ans");
    return;
  }
  const std::string nickname_server = answer_text(in_fields, 1);
  const std::string uid_server = answer_text(in_fields, 2);
  if (uid_server.empty()) {
    bad_answer("nickname_get_ans. uid");
    return;
  }
  if (auto why = check_server_uid(uid_server); !why.empty()) {
    refuse("nickname_get_ans. uid", "uid", uid_server, why);
    return;
  }
  // The other account may have no name yet, so an empty one is allowed; the uid has no such
  // exception.
  if (auto why = check_server_nickname(nickname_server); !nickname_server.empty() && !why.empty()) {
    refuse("nickname_get_ans. nickname", "nickname", nickname_server, why);
    return;
  }
  const std::string& nickname_local = info().nickname();
  // Without a local name, or with the same name on both sides, the device moves to the server's
  // account without asking. With "abc" here and "xyz" there, the player has to choose in the
  // popup.
  if (nickname_local.empty() || nickname_local == nickname_server) {
    sess().set_new_user(uid_server);
  } else {
    uid_change_confirm(nickname_local, nickname_server, uid_server);
  }
}

bool util_user_account::uid_change_confirm(const std::string& in_nickname_client, const std::string& in_nickname_server,
                                           const std::string& in_uid_server) {
  // The popup reads its parameters by position: local name, server name, server uid.
  return ns_popup::popup_mgr::instance().show_using_params(popup_index::UID_CHANGE_CONFIRM,
                                                           {in_nickname_client, in_nickname_server, in_uid_server});
}

}  // namespace ns_network
