/*
 * Compares the client version with two stored server versions and acts on the outcome. The setters
 * only store text; refresh() works out the state from it and asks the session for a popup or the
 * error state. is_update_need() therefore answers from the last refresh, not from versions set
 * since.
 */
#include "game/net_save/version/version_mgr.h"

#include "game/core/conf.h"
#include "game/core/lang/lang_mgr.h"
#include "game/core/network/util_network.h"
#include "game/net_save/session/session.h"

namespace ns_version {

version_mgr& version_mgr::instance() {
  static version_mgr inst;
  return inst;
}

std::string version_mgr::version_client() const { return conf::CLIENT_VERSION(); }

std::string version_mgr::str_version_client() const {
  std::string text = lang_mgr::instance().get_text("UPDATE_DESC_VERSION");
  // Replaces the first "{0}", three characters long; a text without one is returned unchanged.
  if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, version_client());
  return text;
}

std::string version_mgr::url() const { return url_.empty() ? logic::enums::URL_KEL_VARN() : url_; }

bool version_mgr::is_update_need() const {
  return version_state_ == VERSION_STATE::NEED_MAJOR_UPDATE || version_state_ == VERSION_STATE::NEED_MINOR_UPDATE;
}

bool version_mgr::need_update(const std::string& in_server_version) const {
  // An empty version demands nothing, so with neither server version set calc_state() gives SAME.
  if (in_server_version.empty()) return false;
  const auto s = util_network::instance().check_version(in_server_version, version_client());
  return s == VERSION_STATE::NEED_MAJOR_UPDATE || s == VERSION_STATE::NEED_MINOR_UPDATE;
}

version_mgr::VERSION_STATE version_mgr::calc_state() const {
  // The major version is tested first, so a client behind both gets the forced update and not the
  // offer.
  if (need_update(version_server_update_major_)) return VERSION_STATE::NEED_MAJOR_UPDATE;
  if (need_update(version_server_update_minor_)) return VERSION_STATE::NEED_MINOR_UPDATE;
  return VERSION_STATE::SAME;
}

bool version_mgr::refresh() {
  version_state_ = calc_state();
  auto& s = ns_network::session::instance();
  if (version_state_ == VERSION_STATE::NEED_MINOR_UPDATE) {
    if (!did_show_update_minor_) {
      // Later refreshes keep the minor state but skip the popup until reset() clears this flag.
      // The major branch has no such flag and asks on every refresh.
      did_show_update_minor_ = true;
      s.show_update_minor_popup(version_server_update_minor_);
    }
  } else if (version_state_ == VERSION_STATE::NEED_MAJOR_UPDATE) {
    s.set_error();
    s.show_update_popup(version_server_update_major_, false);
  }
  return true;
}

void version_mgr::reset() {
  version_state_ = VERSION_STATE::INVALID;
  version_server_update_major_.clear();
  version_server_update_minor_.clear();
  url_.clear();
  did_show_update_minor_ = false;
}

}  // namespace ns_version
