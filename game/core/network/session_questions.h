// What the core asks of the session and the platform services, which sit
// with the saved data above it: whether the game is online, whether a session
// reset is under way, the session's reset on relogin, the player's database
// index, whether the player is a tester (a maintenance master), and the
// platform the player signed in with. The saved data answers in its install;
// unanswered (a game without sessions), the game is offline, nothing resets,
// the index is empty and the platform is the PC without a name.
#pragma once

#include <string>

namespace ns_network {

class session_questions {
 public:
  virtual ~session_questions() = default;
  virtual bool is_online(bool /*in_is_redis*/) const { return false; }
  virtual bool is_session_reset_ing() const { return false; }
  virtual void reset_session() {}
  virtual std::string str_db_index() const { return {}; }
  virtual bool is_master() const { return false; }
  // The platform services: a mobile store, and the signed-in platform's name.
  virtual bool is_platform_mobile() const { return false; }
  virtual std::string str_current_platform_name() const { return {}; }
};

}  // namespace ns_network
