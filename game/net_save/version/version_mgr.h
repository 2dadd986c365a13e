// The client's version against the lowest versions the server accepts: a
// client behind the major version must update (play stops), one behind only
// the minor version is offered the update once per run.
#pragma once

#include <string>

#include "game/core/logic_enums.h"

namespace ns_version {

class version_mgr {
 public:
  static constexpr const char* TAG = "ns_version.version_mgr";
  using VERSION_STATE = logic::enums::VERSION_STATE;
  static version_mgr& instance();

  // The client version text.
  std::string version_client() const;
  // "UPDATE_DESC_VERSION" with the client version.
  std::string str_version_client() const;
  // The stored update link, or the default store link when none is stored.
  std::string url() const;
  void set_url(const std::string& v) { url_ = v; }

  VERSION_STATE version_state() const { return version_state_; }
  const std::string& version_server_update_major() const { return version_server_update_major_; }
  void set_version_server_update_major(const std::string& v) { version_server_update_major_ = v; }
  const std::string& version_server_update_minor() const { return version_server_update_minor_; }
  void set_version_server_update_minor(const std::string& v) { version_server_update_minor_ = v; }
  bool did_show_update_minor() const { return did_show_update_minor_; }

  bool is_update_need() const;
  // Whether the client is older than the given server version (false for an
  // empty or malformed version).
  bool need_update(const std::string& in_server_version) const;
  VERSION_STATE calc_state() const;
  // Takes the state and acts on it: a major update puts the game into its
  // error state and asks for the update popup; a minor one asks once per run
  // for the minor-update popup.
  bool refresh();
  // Back to the start values (tests; a new run).
  void reset();

 private:
  version_mgr() = default;
  VERSION_STATE version_state_ = VERSION_STATE::INVALID;
  std::string version_server_update_major_;
  std::string version_server_update_minor_;
  std::string url_;
  bool did_show_update_minor_ = false;
};

}  // namespace ns_version
