// Bases that make every listener join and leave its events exactly once.
//
// An override of add_event first calls the base and joins its own events only
// when the base returned true, then returns the base's result; an override
// of remove_event first calls the base and leaves its own events only when
// the base returned true. Joining and leaving then stay idempotent however
// often the hooks run.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace ns_custom::callback {

// The base of plain objects that listen. It carries a life token, so events
// skip a listener of this kind once it is destroyed.
class CustomCallback : public engine::object_base {
 public:
  ~CustomCallback() override = default;

  virtual void init() = 0;
  virtual bool add_event();
  virtual bool remove_event();
  virtual void dispose();

  bool did_add_event() const { return did_add_event_; }

 protected:
  // A base constructor cannot reach the derived init, so a derived class
  // finishes its construction with complete_construction(), which runs init
  // when the object was made with in_is_init true.
  explicit CustomCallback(bool in_is_init = true) : is_init_on_construct_(in_is_init) {}
  void complete_construction() {
    if (is_init_on_construct_) init();
  }

 private:
  bool did_add_event_ = false;
  bool is_init_on_construct_ = true;
};

// The base of scene components that listen: they join when enabled, leave
// when disabled (unless told not to) or destroyed, and leave at the bus's
// sweep when their scene object has been destroyed.
class SceneObjectCustomCallback : public engine::component {
 public:
  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

  virtual bool add_event();
  virtual bool remove_event();
  virtual void dispose();

  // Keep listening while disabled; there is no way back.
  void set_dont_remove_when_disable() { dont_remove_event_when_disable_ = true; }

  bool did_add_event() const { return did_add_event_; }
  bool dont_remove_event_when_disable() const { return dont_remove_event_when_disable_; }

 private:
  // Joined to the bus's remove_event_check.
  void check_remove_event();

  bool did_add_event_ = false;
  bool dont_remove_event_when_disable_ = false;
};

}  // namespace ns_custom::callback
