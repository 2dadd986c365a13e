// A vector lent for one pass and kept for the next.
#pragma once

#include <utility>
#include <vector>

namespace engine {

// A pass that walks a copy of a list (what it calls may change the list)
// copies it into a lent vector: the storage comes from a pool of this
// thread and goes back to it at the end of the pass, so a steady pass
// allocates nothing. A pass inside a pass borrows a vector of its own.
template <class T>
class lent_vector {
 public:
  lent_vector() {
    auto& p = pool();
    if (!p.empty()) {
      items_ = std::move(p.back());
      p.pop_back();
    }
  }
  ~lent_vector() {
    items_.clear();  // the items' destructors run before the pool is touched
    pool().push_back(std::move(items_));
  }
  lent_vector(const lent_vector&) = delete;
  lent_vector& operator=(const lent_vector&) = delete;

  std::vector<T>& operator*() { return items_; }
  std::vector<T>* operator->() { return &items_; }

 private:
  // Never destroyed: a pass may still run while the thread's objects go.
  static std::vector<std::vector<T>>& pool() {
    thread_local auto* p = new std::vector<std::vector<T>>();
    return *p;
  }

  std::vector<T> items_;
};

}  // namespace engine
