// The one capsule on the field and the factory that makes it, with the
// capsule's three events: the count changed, the capsule closed, and the
// capture animation ended (held or not).
#pragma once

#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "game/core/event/event.h"

namespace ns_capsule {

class capsule;

class capsule_factory {
 public:
  static constexpr const char* TAG = "ns_capsule.capsule_factory";
  static constexpr const char* PATH = "prefab/capsule/";

  // Every capsule looks the same for now.
  static std::string get_filename(int /*in_index*/) { return "normal"; }
  // A capsule under the battle contents, its object named "capsule_" plus
  // the index; null for a negative index or a missing template or component.
  capsule* make(int in_index);
  bool set_fail_log(const std::string& /*in_reason*/) const { return false; }
};

class capsule_mgr {
 public:
  static constexpr const char* TAG = "ns_capsule.capsule_mgr";
  static constexpr const char* KEY_DISPOSE_CURRENT_CAPSULE = "dispose_current_capsule";
  static capsule_mgr& instance();

  bool init();

  ns_event::event<> event_refresh;
  ns_event::event<> event_capsule_closed;
  ns_event::event<bool> event_ani_end_capture;

  capsule* current_capsule() const { return current_capsule_.get(); }
  capsule_factory* factory() const { return factory_.get(); }

  capsule* make_capsule() { return make_capsule(0, true); }
  // The current capsule when it has this index (every step of a capture
  // gets the same object); otherwise a new one, which with in_is_set_current
  // replaces the current one (destroyed at once).
  capsule* make_capsule(int in_index, bool in_is_set_current);
  // Destroys the current capsule at once, or one frame later (a repeated
  // request restarts the wait); false without one.
  bool dispose_current_capsule(bool in_is_direct);

  bool dispatch_refresh() { return event_refresh.has_listener() && event_refresh.raise(); }
  bool dispatch_capsule_closed() { return event_capsule_closed.has_listener() && event_capsule_closed.raise(); }
  bool dispatch_ani_end_capture(bool in_is_succ) {
    return event_ani_end_capture.has_listener() && event_ani_end_capture.raise(in_is_succ);
  }

 private:
  capsule_mgr() { init(); }
  void destroy_current();

  engine::ref<capsule> current_capsule_;
  std::unique_ptr<capsule_factory> factory_;
};

}  // namespace ns_capsule
