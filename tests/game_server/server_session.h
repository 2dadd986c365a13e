// The test game server set as the game's server for one test: started and
// named in the server setting on construction, taken away again on
// destruction. And stepping frames until a condition holds, for answers that
// arrive from the server's thread.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "game/net_save/network/ip_info_mgr.h"
#include "game/net_save/network/server_setting.h"
#include "game_test_server.h"

namespace cm_test {

class server_session {
 public:
  // Whether the server started and the game took its address.
  bool start() {
    if (!server_.start()) return false;
    ns_network::server_setting::set_override(server_.base_address());
    return lib_network::ip_info_mgr::instance().setup_from_setting();
  }
  void stop() {
    server_.stop();
    ns_network::server_setting::set_override("");
    lib_network::ip_info_mgr::instance().reset();
  }
  game_test_server& server() { return server_; }

 private:
  game_test_server server_;
};

// Steps frames until the condition holds, at most 30 real seconds: the
// loopback server answers on its own thread, which a loaded machine (a
// sanitizer build beside other builds) can hold back for seconds.
inline bool steps_until(const std::function<void()>& in_step, const std::function<bool()>& in_cond,
                        double in_real_seconds = 30.0) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(in_real_seconds);
  while (std::chrono::steady_clock::now() < end) {
    if (in_cond()) return true;
    in_step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return in_cond();
}

}  // namespace cm_test
