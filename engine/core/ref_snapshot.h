// Handles to the objects of a list taken before callbacks run over them.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

// Handles to the objects of an owning list (of unique pointers), taken
// before callbacks that may add to, remove from or destroy what is in it.
// Up to N are held in place (taking them allocates nothing); more go to a
// vector.
template <class T, std::size_t N = 8>
class ref_snapshot {
 public:
  template <class Owned>
  explicit ref_snapshot(const std::vector<Owned>& items) : n_(items.size()) {
    if (n_ > N) {
      more_.reserve(n_);
      for (const auto& p : items) more_.emplace_back(p.get());
    } else {
      for (std::size_t i = 0; i < n_; ++i) in_place_[i] = ref<T>(items[i].get());
    }
  }
  ref<T>* begin() { return n_ > N ? more_.data() : in_place_.data(); }
  ref<T>* end() { return begin() + n_; }

 private:
  std::size_t n_;
  std::array<ref<T>, N> in_place_;
  std::vector<ref<T>> more_;
};

}  // namespace engine
