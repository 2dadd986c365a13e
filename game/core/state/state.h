// The generic state framework of every state machine in the game: the state
// interface, the machine with its current, previous and global state, and
// the helper that owns one state per integer state type and guards changes.
//
// An owner (a scene, a unit, a brain) makes one state_helper, registers its
// states once, changes state by type from its event handlers and steps the
// helper every frame with the frame time it chooses.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/core/data_struct.h"
#include "game/core/trace/event_trace.h"

template <class T>
class state {
 public:
  virtual ~state() = default;
  // The state becomes current.
  virtual void enter(T* owner) = 0;
  // One step while current.
  virtual void execute(T* owner, float in_time_elapsed) = 0;
  // The state stops being current.
  virtual void exit(T* owner) = 0;
  // Releases what the state holds; called when the helper is disposed.
  virtual void dispose() {}
};

template <class T>
class state_machine {
 public:
  explicit state_machine(T* owner) : owner_(owner) {}

  // The global state first, then the current state.
  void update(float in_time_elapsed) {
    if (global_state_) global_state_->execute(owner_, in_time_elapsed);
    if (current_state_) current_state_->execute(owner_, in_time_elapsed);
  }

  // Leaves the current state (remembered as previous) and enters the new
  // one. False, calling nothing, when the new state is already current. The
  // current state is set before enter runs, so an enter that asks for a
  // further change is judged against the new state.
  bool change_state(state<T>* new_state) {
    if (new_state == current_state_) return false;
    if (current_state_) {
      prev_state_ = current_state_;
      current_state_->exit(owner_);
    }
    current_state_ = new_state;
    if (new_state) new_state->enter(owner_);
    return true;
  }

  // Back to the previous state; false when there is none.
  bool revert_to_prev_state() {
    if (!prev_state_) return false;
    return change_state(prev_state_);
  }

  bool is_in_state(const state<T>* in_state) const { return in_state != nullptr && in_state == current_state_; }

  // Forgets all three states without calling exit.
  bool reset() {
    current_state_ = nullptr;
    prev_state_ = nullptr;
    global_state_ = nullptr;
    return true;
  }

  T* owner() const { return owner_; }
  state<T>* current_state() const { return current_state_; }
  void set_current_state(state<T>* s) { current_state_ = s; }
  state<T>* prev_state() const { return prev_state_; }
  void set_prev_state(state<T>* s) { prev_state_ = s; }
  state<T>* global_state() const { return global_state_; }
  void set_global_state(state<T>* s) { global_state_ = s; }

 private:
  T* owner_;
  state<T>* current_state_ = nullptr;
  state<T>* prev_state_ = nullptr;
  state<T>* global_state_ = nullptr;
};

template <class T>
class state_helper {
 public:
  explicit state_helper(T* owner) : state_machine_(std::make_unique<state_machine<T>>(owner)) {}
  virtual ~state_helper() = default;
  state_helper(const state_helper&) = delete;
  state_helper& operator=(const state_helper&) = delete;

  // Names this machine in the event trace: every change it accepts writes a
  // "state" line with the machine's name, the new type and the name
  // in_state_name gives that type (the number when it gives none):
  //   brain.set_trace("battle", [](int t) { return state_type_name(static_cast<state_type>(t)); });
  // Without a name the machine is not traced.
  void set_trace(std::string in_machine, const char* (*in_state_name)(int) = nullptr) {
    trace_machine_ = std::move(in_machine);
    trace_state_name_ = in_state_name;
  }
  const std::string& trace_machine() const { return trace_machine_; }

  // Registers the state under its type. False for a negative type, a missing
  // state, a type that already has a state, or after dispose.
  bool add_state(int in_type, std::unique_ptr<state<T>> in_state) {
    if (in_type < 0 || !in_state || !items_ || items_->has_item(in_type)) return false;
    return items_->add(in_type, std::shared_ptr<state<T>>(std::move(in_state)));
  }

  state<T>* get_state(int in_type) const { return items_ ? items_->get_item(in_type).get() : nullptr; }

  // Refused for a negative type, the current type, when a required current
  // type (0 or more) is not the current one, and for an unregistered type.
  // Callers pass -1 to allow the change from any state.
  bool change_state(int in_type, int in_check_current_type = -1) {
    if (in_type < 0) return false;
    if (in_type == current_type_) return false;
    if (in_check_current_type >= 0 && in_check_current_type != current_type_) return false;
    state<T>* s = get_state(in_type);
    if (!s || !state_machine_) return false;
    current_type_ = in_type;
    trace_change(in_type);
    return state_machine_->change_state(s);
  }

  // Changes to a registered state object, without the type guards.
  bool change_state_using_state(state<T>* in_state) {
    const int type = find_type(in_state);
    if (type < 0 || !state_machine_) return false;
    if (in_state == state_machine_->current_state()) return false;
    current_type_ = type;
    trace_change(type);
    return state_machine_->change_state(in_state);
  }

  bool update(float in_time_elapsed) {
    if (state_machine_) state_machine_->update(in_time_elapsed);
    return true;
  }

  // No current state again, without calling any exit.
  bool reset() {
    if (state_machine_) state_machine_->reset();
    current_type_ = -1;
    return true;
  }

  virtual void dispose() {
    if (items_) {
      for (int type : items_->index_list())
        if (auto s = items_->get_item(type)) s->dispose();
    }
    items_.reset();
    if (state_machine_) state_machine_->reset();
    state_machine_.reset();
    current_type_ = -1;
  }

  state_machine<T>* get_state_machine() const { return state_machine_.get(); }
  int current_type() const { return current_type_; }
  int prev_type() const { return state_machine_ ? find_type(state_machine_->prev_state()) : -1; }
  state<T>* current_state() const { return state_machine_ ? state_machine_->current_state() : nullptr; }
  state<T>* prev_state() const { return state_machine_ ? state_machine_->prev_state() : nullptr; }

 private:
  int find_type(const state<T>* in_state) const {
    if (!in_state || !items_) return -1;
    for (int type : items_->index_list())
      if (items_->get_item(type).get() == in_state) return type;
    return -1;
  }

  // Written before the new state's enter, so a change that enter asks for
  // follows it in the trace.
  void trace_change(int in_type) const {
    if (trace_machine_.empty() || !ns_trace::on()) return;
    const char* name = trace_state_name_ ? trace_state_name_(in_type) : nullptr;
    ns_trace::state_changed(trace_machine_, in_type, name && *name ? std::string(name) : std::to_string(in_type));
  }

  std::unique_ptr<state_machine<T>> state_machine_;
  std::unique_ptr<data_struct<int, std::shared_ptr<state<T>>>> items_ =
      std::make_unique<data_struct<int, std::shared_ptr<state<T>>>>();
  int current_type_ = -1;
  std::string trace_machine_;
  const char* (*trace_state_name_)(int) = nullptr;
};
