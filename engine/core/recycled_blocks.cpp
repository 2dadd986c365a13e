#include "engine/core/recycled_blocks.h"

#include <array>

namespace engine::recycled_blocks {

namespace {

constexpr std::size_t k_lists = k_largest / k_step;

struct free_block {
  free_block* next;
};

// The lists of one thread. Its blocks go back to the heap with the thread;
// a block freed after that (a static destructor at exit) goes straight back.
struct lists {
  std::array<free_block*, k_lists> heads{};
  std::array<std::size_t, k_lists> counts{};
  ~lists() {
    gone = true;
    for (free_block* b : heads)
      while (b) {
        free_block* next = b->next;
        ::operator delete(b);
        b = next;
      }
  }
  static inline thread_local bool gone = false;
};

lists* mine() {
  if (lists::gone) return nullptr;
  thread_local lists l;
  return &l;
}

std::size_t index_of(std::size_t bytes) { return bytes == 0 ? 0 : (bytes - 1) / k_step; }

}  // namespace

void* take(std::size_t bytes) {
  const std::size_t i = index_of(bytes);
  if (lists* l = mine(); l && l->heads[i]) {
    free_block* b = l->heads[i];
    l->heads[i] = b->next;
    --l->counts[i];
    return b;
  }
  // Every block of a list has the list's full size, whichever record asked.
  return ::operator new((i + 1) * k_step);
}

void give(void* block, std::size_t bytes) noexcept {
  if (!block) return;
  lists* l = mine();
  if (!l) {
    ::operator delete(block);
    return;
  }
  const std::size_t i = index_of(bytes);
  auto* b = static_cast<free_block*>(block);
  b->next = l->heads[i];
  l->heads[i] = b;
  ++l->counts[i];
}

std::size_t spare(std::size_t bytes) {
  lists* l = mine();
  return l ? l->counts[index_of(bytes)] : 0;
}

}  // namespace engine::recycled_blocks
