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
    if (auto* p = pool(); p && !p->empty()) {
      items_ = std::move(p->back());
      p->pop_back();
    }
  }
  ~lent_vector() {
    items_.clear();  // the items' destructors run before the pool is touched
    if (auto* p = pool()) p->push_back(std::move(items_));
  }
  lent_vector(const lent_vector&) = delete;
  lent_vector& operator=(const lent_vector&) = delete;

  std::vector<T>& operator*() { return items_; }
  std::vector<T>* operator->() { return &items_; }

 private:
  // The thread's pool goes with the thread; a pass that still runs while
  // the thread's objects go (a static destructor at exit) borrows nothing.
  static std::vector<std::vector<T>>* pool() {
    if (pool_gone) return nullptr;
    thread_local pool_holder holder;
    return &holder.items;
  }
  struct pool_holder {
    std::vector<std::vector<T>> items;
    ~pool_holder() { pool_gone = true; }
  };
  static inline thread_local bool pool_gone = false;

  std::vector<T> items_;
};

}  // namespace engine
