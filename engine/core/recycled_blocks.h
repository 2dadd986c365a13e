// Storage for small records that are made and dropped all the time (tweens,
// animation entries, delay records): a freed block goes on a free list of
// its size and the next record of that size takes it, so a steady stream of
// such records stops asking the heap once the largest number alive at once
// has been reached. The records are constructed afresh in the block each
// time; only the memory is reused.
//
//   auto t = engine::make_recycled<my_tween>(args...);   // a shared_ptr
//
// The lists belong to the thread that frees a block (no locks); a block may
// be freed on another thread than the one that took it. Blocks above
// k_largest bytes, or aligned beyond the default, come from the heap as usual.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace engine {

namespace recycled_blocks {

inline constexpr std::size_t k_step = 64;
inline constexpr std::size_t k_largest = 1024;

// A block of at least `bytes` (a kept one when there is one).
void* take(std::size_t bytes);
// Puts a block taken for `bytes` back on its list.
void give(void* block, std::size_t bytes) noexcept;
// Blocks of this thread waiting on the list of `bytes`' size.
std::size_t spare(std::size_t bytes);

}  // namespace recycled_blocks

template <class T>
struct recycling_allocator {
  using value_type = T;
  recycling_allocator() = default;
  template <class U>
  recycling_allocator(const recycling_allocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    if (n == 1 && fits) return static_cast<T*>(recycled_blocks::take(sizeof(T)));
    return static_cast<T*>(::operator new(n * sizeof(T)));
  }
  void deallocate(T* p, std::size_t n) noexcept {
    if (n == 1 && fits)
      recycled_blocks::give(p, sizeof(T));
    else
      ::operator delete(p);
  }
  template <class U>
  bool operator==(const recycling_allocator<U>&) const noexcept {
    return true;
  }

 private:
  static constexpr bool fits =
      sizeof(T) <= recycled_blocks::k_largest && alignof(T) <= alignof(std::max_align_t);
};

// A shared record of T (and its count) in recycled storage.
template <class T, class... Args>
std::shared_ptr<T> make_recycled(Args&&... args) {
  return std::allocate_shared<T>(recycling_allocator<T>{}, std::forward<Args>(args)...);
}

}  // namespace engine
