// The event refresh: asked on every refresh of the GAME scene, its only
// effect is a fresh mail badge count.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace ns_event {

struct event_enum {};

// Reads nothing of the refresh answer.
class util_packet_retrieve {};

class event_mgr {
 public:
  static constexpr const char* TAG = "ns_event.event_mgr";
  static event_mgr& instance();
  void init() {}

 private:
  event_mgr() = default;
};

class event_connect_mgr {
 public:
  static constexpr const char* TAG = "ns_event.event_connect_mgr";
  static constexpr const char* PACKET_REFRESH = "event_refresh_req";
  static event_connect_mgr& instance();

  // Only in the GAME scene.
  bool event_refresh();
  // The answer asks for the badge count while the GAME scene still runs.
  void on_event_refresh_ans(const std::vector<std::string>* in_fields);

 private:
  event_connect_mgr() : util_retrieve_(std::make_unique<util_packet_retrieve>()) {}
  std::unique_ptr<util_packet_retrieve> util_retrieve_;
};

}  // namespace ns_event
