// The event pattern of every manager: an ordered list of listeners that
// join and leave, and a raise that calls each listener in the order of
// joining.
//
// A listener is identified by its target object and its method. The same
// listener may join more than once and is then called as often; leaving
// removes its last entry. A listener that joins while the event is being
// raised is called from the next raising; one that leaves is not called
// again, not even later in the same raising (its object may be gone right
// after it left). A listener whose target is an engine object (a scene
// component or any other object with a life token) is skipped and dropped
// once that object is gone, so a destroyed listener is never called.
#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/lent_vector.h"

namespace ns_event {

template <class... Args>
class event {
 public:
  using delegate = std::function<void(Args...)>;

  // Joins with a method of a target object.
  template <class C, class M>
    requires std::is_member_function_pointer_v<M>
  void add(C* in_target, M in_method) {
    if (!in_target) return;
    auto e = std::make_shared<entry>();
    e->target = static_cast<const void*>(in_target);
    set_method(*e, in_method);
    e->fn = [in_target, in_method](Args... args) { (in_target->*in_method)(args...); };
    if constexpr (std::is_base_of_v<engine::object_base, C>) e->life = in_target->life();
    items_.push_back(std::move(e));
  }
  template <class C, class M>
    requires std::is_member_function_pointer_v<M>
  void remove(C* in_target, M in_method) {
    entry probe;
    probe.target = static_cast<const void*>(in_target);
    set_method(probe, in_method);
    remove_matching(probe);
  }

  // Joins with a callable under a key of the caller's choosing (leaving
  // uses the same key). With a life token, the entry ends with that object.
  void add(const void* in_key, delegate in_fn, std::shared_ptr<const engine::life_token> in_life = nullptr) {
    if (!in_key || !in_fn) return;
    auto e = std::make_shared<entry>();
    e->target = in_key;
    e->fn = std::move(in_fn);
    e->life = std::move(in_life);
    items_.push_back(std::move(e));
  }
  void remove(const void* in_key) {
    entry probe;
    probe.target = in_key;
    remove_matching(probe);
  }

  // Whether any live listener has joined.
  bool has_listener() {
    prune();
    return !items_.empty();
  }
  int count() {
    prune();
    return static_cast<int>(items_.size());
  }

  // Calls every live listener with the arguments, in joining order; false,
  // calling nobody, when there is none.
  bool raise(Args... args) {
    prune();
    if (items_.empty()) return false;
    // The entries as they stand: a listener may make others join, leave or
    // die while it is called; each entry is checked again before its call.
    // The copy holds every entry, so a listener that makes its own entry
    // leave while it runs keeps its callable (an entry's callable never
    // changes once it joined).
    engine::lent_vector<std::shared_ptr<entry>> snapshot;
    snapshot->assign(items_.begin(), items_.end());
    for (const auto& e : *snapshot) {
      if (e->removed || (e->life && !e->life->alive)) continue;
      e->fn(args...);
    }
    return true;
  }

  void clear() {
    for (const auto& e : items_) e->removed = true;
    items_.clear();
  }

 private:
  struct entry {
    const void* target = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method{};
    std::size_t method_size = 0;
    delegate fn;
    std::shared_ptr<const engine::life_token> life;
    bool removed = false;
  };

  template <class M>
  static void set_method(entry& e, M in_method) {
    static_assert(sizeof(M) <= sizeof(e.method), "member function pointer too large");
    std::memcpy(e.method.data(), &in_method, sizeof(M));
    e.method_size = sizeof(M);
  }

  static bool same(const entry& a, const entry& b) {
    return a.target == b.target && a.method_size == b.method_size &&
           std::memcmp(a.method.data(), b.method.data(), a.method_size) == 0;
  }

  void remove_matching(const entry& probe) {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
      if (same(**it, probe)) {
        (*it)->removed = true;
        items_.erase(std::next(it).base());
        return;
      }
    }
  }

  void prune() {
    std::erase_if(items_, [](const std::shared_ptr<entry>& e) { return e->life && !e->life->alive; });
  }

  std::vector<std::shared_ptr<entry>> items_;
};

}  // namespace ns_event
