// Counts the program's calls of operator new (every form that reaches the
// plain one: new[], std::allocator, std::function, shared pointers), so a
// benchmark can report the allocations of what it times. The replacement
// functions are defined here: include this header in one source file of a
// benchmark binary only. Allocations of C libraries (malloc straight from
// SDL or pixman) are not counted.
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

namespace cm_bench {
inline std::atomic<long long> g_allocations{0};
// Calls of operator new so far in the process.
inline long long allocations() { return g_allocations.load(std::memory_order_relaxed); }
}  // namespace cm_bench

// The counting allocation functions stay out of line: a delete folded into
// its caller would hand free() what a call of operator new returned.
[[gnu::noinline]] void* operator new(std::size_t n) {
  cm_bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
