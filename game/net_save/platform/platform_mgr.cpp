/*
 * Runs the sign-in from the platform login event to the session. The event reaches the manager,
 * which calls login on its current type; the type obtains an id and hands it back through
 * login_complete, or goes to guest_login when it has none. Both routes end in the session, either
 * with a request for the user id or with the report that the platform login succeeded. A type must
 * be in place before the event arrives, or the login stops with a logged error.
 */
#include "game/net_save/platform/platform_mgr.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/platform/services.h"
#include "game/core/event/game_event_mgr.h"
#include "game/core/game_info_mgr.h"
#include "game/core/game_mgr.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/log_mgr.h"
#include "game/net_save/session/session.h"

namespace ns_platform {

namespace {

// The platform's player service: the runtime's, or a stand-in when the
// runtime has none.
engine::platform::services& player_service() {
  engine::runtime* rt = engine::runtime::current_or_null();
  if (auto* s = rt ? rt->service<engine::platform::services>() : nullptr) return *s;
  static engine::platform::services fallback;
  return fallback;
}

}  // namespace

// --- types ------------------------------------------------------------------------------

bool type_abstract::init() {
  if (did_init_) return false;
  did_init_ = true;
  return true;
}

// The shared logout is a relogin by the game manager; a type that overrides it can still finish
// here.
bool type_abstract::logout() { return game_mgr::instance().relogin(true, ""); }

bool type_abstract::platform_sign_in() {
  init();
  auto& mgr = platform_mgr::instance();
  bool handled = false;
  bool result = false;
  try {
    // The callback has to run before sign_in returns: it writes to local variables by reference,
    // and handled is read right afterwards.
    player_service().sign_in([&](const engine::platform::sign_in_result& r) {
      handled = true;
      // A sign-in that succeeds with an id the type rejects is treated like a failed one.
      if (r.signed_in && accept_id(r.player_id)) {
        result = mgr.login_complete(r.player_id);
      } else {
        result = mgr.guest_login();
      }
    });
  } catch (const std::exception&) {
    // Also undoes an answer whose handling threw, for example inside login_complete, so the guest
    // login below still runs.
    handled = false;
  }
  // Covers a service that threw or never called back. When the callback did run, it has already
  // chosen a route, and a second login must not start.
  if (!handled) result = mgr.guest_login();
  return result;
}

bool type_play_store::logout() {
  (void)player_service().signed_in();
  return type_abstract::logout();
}

bool type_play_store::achievement_show() { return true; }
std::string type_play_store::platform_login_name() const { return lang_mgr::instance().get_text("GOOGLE_PLAY"); }
std::string type_play_store::connect_name() const { return lang_mgr::instance().get_text("CONNECT_GOOGLE"); }

bool type_app_store::achievement_show() { return true; }
std::string type_app_store::platform_login_name() const { return lang_mgr::instance().get_text("GAME_CENTER"); }
std::string type_app_store::connect_name() const { return lang_mgr::instance().get_text("CONNECT_APPLE"); }

bool type_app_store::is_id_usable(const std::string& in_id) {
  if (in_id.empty()) return false;
  std::string lower = in_id;
  // Lowers ASCII letters only and leaves other bytes alone, so "UnknownID" and "UNKNOWNID" are
  // both caught below whatever the locale.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
  return lower.find("unavailable") == std::string::npos && lower.find("unknownid") == std::string::npos;
}

bool type_none::login() {
  init();
  std::string id = game_info_mgr::instance().platform_id();
  // A new id is made only when none is stored, so a returning player keeps the same one.
  if (id.empty()) id = ns_network::session::make_uid(false);
  return platform_mgr::instance().login_complete(id);
}

// --- manager ----------------------------------------------------------------------------

platform_mgr& platform_mgr::instance() {
  static platform_mgr inst;
  return inst;
}

platform_mgr::platform_mgr() : CustomCallback(true) {
  complete_construction();
  add_event();
}

bool platform_mgr::init_type() {
  // Replaces and destroys any type already set, including one given through set_type; check_init
  // is the call that keeps it.
  type_ = std::make_unique<type_play_store>();
  return true;
}

bool platform_mgr::check_init() {
  if (!type_) init();
  return true;
}

bool platform_mgr::add_event() {
  // The base class decides whether registration may go ahead; when it refuses, the handler is not
  // added. remove_event mirrors this with the same object and method.
  if (!CustomCallback::add_event()) return false;
  game_event_mgr::instance().event_platform_login.add(this, &platform_mgr::on_platform_login);
  return true;
}

bool platform_mgr::remove_event() {
  if (!CustomCallback::remove_event()) return false;
  game_event_mgr::instance().event_platform_login.remove(this, &platform_mgr::on_platform_login);
  return true;
}

void platform_mgr::on_platform_login() {
  // Reached when init has not run yet or set_type was given null.
  if (!type_) {
    log_mgr::instance().log_error(TAG, "onPlatformLogin Error. type null");
    return;
  }
  type_->login();
}

bool platform_mgr::login_complete(const std::string& in_platform_id) {
  auto& info = game_info_mgr::instance();
  auto& s = ns_network::session::instance();
  if (in_platform_id.empty()) {
    // An empty id clears both the stored and the new id, so none from an earlier sign-in remains,
    // and the login still counts as complete.
    info.set_platform_id("");
    info.set_platform_id_new("");
    return s.dispatch_platform_login_succ();
  }
  // Only the new id is set here; the stored platform id stays as it was.
  info.set_platform_id_new(in_platform_id);
  // With a server in play, the id is first exchanged for a user id; a client-only game has nobody
  // to ask and reports success at once.
  if (!game_mgr::instance().is_client_only()) return ns_network::session::instance().uid_get(in_platform_id);
  return s.dispatch_platform_login_succ();
}

bool platform_mgr::guest_login() {
  auto& info = game_info_mgr::instance();
  // A player who already has a platform account does not become a guest because one sign-in
  // failed: the stored id is used again.
  if (!info.is_guest()) return login_complete(info.platform_id());
  // Limited to new users, since a fresh uid would replace the one an existing guest plays under.
  if (info.is_new_user()) info.set_uid(ns_network::session::make_uid(false));
  return ns_network::session::instance().dispatch_platform_login_succ();
}

bool platform_mgr::logout() {
  if (!type_) {
    log_mgr::instance().log_error(TAG, "logout Error. type null");
    return false;
  }
  return type_->logout();
}

// Without a type the answer is false, and the first test keeps the null pointer from being
// followed.
bool platform_mgr::achievement_show() { return type_ && type_->achievement_show(); }
bool platform_mgr::achievement_report(const std::string& in_id) { return type_ && type_->achievement_report(in_id); }

bool platform_mgr::is_mobile() const { return game_mgr::instance().is_mobile(); }
std::string platform_mgr::str_current_platform_name() const { return type_ ? type_->platform_name() : std::string(); }
std::string platform_mgr::str_current_platform_login_name() const {
  return type_ ? type_->platform_login_name() : std::string();
}
std::string platform_mgr::str_current_connect_name() const { return type_ ? type_->connect_name() : std::string(); }

}  // namespace ns_platform
