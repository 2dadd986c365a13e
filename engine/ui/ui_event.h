// A listener list for widget events (clicks, value changes).
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine::ui {

template <class... Args>
class ui_event {
 public:
  using listener = std::function<void(Args...)>;

  // Returns an id for remove_listener.
  int add_listener(listener fn) {
    listeners_.push_back({++next_id_, std::move(fn)});
    return next_id_;
  }
  void remove_listener(int id) {
    for (auto& l : listeners_)
      if (l.first == id) l.second = nullptr;
    compact();
  }
  void remove_all_listeners() {
    for (auto& l : listeners_) l.second = nullptr;
    compact();
  }
  std::size_t listener_count() const {
    std::size_t n = 0;
    for (const auto& l : listeners_)
      if (l.second) ++n;
    return n;
  }
  // Calls every listener present when the call began; a listener may add or
  // remove listeners (removed ones that did not run yet are skipped).
  void invoke(Args... args) {
    ++depth_;
    const std::size_t n = listeners_.size();
    for (std::size_t i = 0; i < n && i < listeners_.size(); ++i) {
      if (!listeners_[i].second) continue;
      auto fn = listeners_[i].second;  // survives its own removal
      fn(args...);
    }
    --depth_;
    compact();
  }

 private:
  void compact() {
    if (depth_ > 0) return;
    std::erase_if(listeners_, [](const auto& l) { return !l.second; });
  }
  std::vector<std::pair<int, listener>> listeners_;
  int next_id_ = 0;
  int depth_ = 0;
};

}  // namespace engine::ui
